#include "framework/camera/MainCamera.h"

namespace Ovix
{

void MainCamera::Describe(TypeBuilder<MainCamera>&) {}
ENGINE_REGISTER(MainCamera);

} // namespace Ovix
