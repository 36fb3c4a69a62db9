/*
 * Describes the mask's one setting and registers the component type.
 */
#include "engine/ui/Mask.h"

namespace Engine
{

void Mask::Describe(TypeBuilder<Mask>& type)
{
    type.Field("showMaskGraphic", &Mask::showMaskGraphic);
}
ENGINE_REGISTER(Mask);

} // namespace Engine
