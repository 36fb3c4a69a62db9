#include "framework/camera/BackgroundImage.h"

namespace Ovix
{

void BackgroundImage::Describe(TypeBuilder<BackgroundImage>&) {}
ENGINE_REGISTER(BackgroundImage);

} // namespace Ovix
