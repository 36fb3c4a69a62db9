/*
 * Hands LayoutElement's fields to the type builder by name and registers the type; the class's
 * inline getters pick a width or height field by axis, so no layout is worked out here.
 */
#include "engine/ui/LayoutElement.h"

namespace Engine
{

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type)
{
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight)
        .Field("layoutPriority", &LayoutElement::layoutPriority);
}
ENGINE_REGISTER(LayoutElement);

} // namespace Engine
