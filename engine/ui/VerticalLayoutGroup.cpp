/*
 * Registers the column layout, whose base class does the laying out.
 */
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine
{

void VerticalLayoutGroup::Describe(TypeBuilder<VerticalLayoutGroup>& type)
{
    type.Base<HorizontalOrVerticalLayoutGroup>();
}
ENGINE_REGISTER(VerticalLayoutGroup);

} // namespace Engine
