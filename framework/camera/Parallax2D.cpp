#include "framework/camera/Parallax2D.h"

namespace Ovix
{

void Parallax2D::Describe(TypeBuilder<Parallax2D>&) {}
ENGINE_REGISTER(Parallax2D);

} // namespace Ovix
