/*
 * Describes the style's fields by name, so that a skin can hold whole styles as fields. A member
 * added to the struct is not described until it gets a line here.
 */
#include "engine/gui/GuiStyle.h"

namespace Engine
{

void GuiStyle::Describe(TypeBuilder<GuiStyle>& type)
{
    type.Field("font", &GuiStyle::font)
        .Field("fontSize", &GuiStyle::fontSize)
        .Field("textColor", &GuiStyle::textColor)
        .Field("alignment", &GuiStyle::alignment)
        .Field("wordWrap", &GuiStyle::wordWrap)
        .Field("clipping", &GuiStyle::clipping)
        .Field("background", &GuiStyle::background)
        .Field("backgroundColor", &GuiStyle::backgroundColor)
        .Field("lineSpacing", &GuiStyle::lineSpacing)
        .Field("richText", &GuiStyle::richText);
}

} // namespace Engine
