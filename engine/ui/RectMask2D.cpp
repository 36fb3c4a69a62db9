/*
 * Describes the mask's padding and registers the component type.
 */
#include "engine/ui/RectMask2D.h"

namespace Engine
{

void RectMask2D::Describe(TypeBuilder<RectMask2D>& type)
{
    type.Field("padding", &RectMask2D::padding);
}
ENGINE_REGISTER(RectMask2D);

} // namespace Engine
