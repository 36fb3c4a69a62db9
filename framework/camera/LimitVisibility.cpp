#include "framework/camera/LimitVisibility.h"

namespace Ovix
{

void LimitVisibility::Describe(TypeBuilder<LimitVisibility>&) {}
ENGINE_REGISTER(LimitVisibility);

} // namespace Ovix
