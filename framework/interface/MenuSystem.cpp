#include "framework/interface/MenuSystem.h"

namespace Ovix
{

void MenuSystem::Describe(TypeBuilder<MenuSystem>&) {}
ENGINE_REGISTER(MenuSystem);

} // namespace Ovix
