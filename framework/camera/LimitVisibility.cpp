#include "framework/camera/LimitVisibility.h"

namespace Ovix
{

void LimitVisibility::Describe(TypeBuilder<LimitVisibility>& type)
{
    type.Field("isLockedOff", &LimitVisibility::isLockedOff);
}
ENGINE_REGISTER(LimitVisibility);

} // namespace Ovix
