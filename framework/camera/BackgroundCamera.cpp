#include "framework/camera/BackgroundCamera.h"

namespace Ovix
{

void BackgroundCamera::Describe(TypeBuilder<BackgroundCamera>&) {}
ENGINE_REGISTER(BackgroundCamera);

} // namespace Ovix
