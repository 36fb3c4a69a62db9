#include "framework/camera/_Camera.h"

namespace Ovix
{

void _Camera::Describe(TypeBuilder<_Camera>&) {}
ENGINE_REGISTER(_Camera);

} // namespace Ovix
