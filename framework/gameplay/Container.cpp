#include "framework/gameplay/Container.h"

namespace Ovix
{

void Container::Describe(TypeBuilder<Container>&) {}
ENGINE_REGISTER(Container);

} // namespace Ovix
