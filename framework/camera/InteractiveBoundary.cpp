#include "framework/camera/InteractiveBoundary.h"

namespace Ovix
{

void InteractiveBoundary::Describe(TypeBuilder<InteractiveBoundary>&) {}
ENGINE_REGISTER(InteractiveBoundary);

} // namespace Ovix
