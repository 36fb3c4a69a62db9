/*
 * Registers the skin asset and describes its three styles as named fields.
 */
#include "engine/gui/GuiSkin.h"

namespace Engine
{

void GuiSkin::Describe(TypeBuilder<GuiSkin>& type)
{
    type.Field("window", &GuiSkin::window).Field("title", &GuiSkin::title).Field("label", &GuiSkin::label);
}
ENGINE_REGISTER(GuiSkin);

} // namespace Engine
