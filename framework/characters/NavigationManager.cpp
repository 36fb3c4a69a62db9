#include "framework/characters/NavigationManager.h"

namespace Ovix
{

void NavigationManager::Describe(TypeBuilder<NavigationManager>&) {}
ENGINE_REGISTER(NavigationManager);

} // namespace Ovix
