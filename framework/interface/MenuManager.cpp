#include "framework/interface/MenuManager.h"

namespace Ovix
{

void MenuManager::Describe(TypeBuilder<MenuManager>&) {}
ENGINE_REGISTER(MenuManager);

} // namespace Ovix
