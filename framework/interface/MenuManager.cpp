#include "framework/interface/MenuManager.h"

namespace Ovix
{

void MenuManager::Describe(TypeBuilder<MenuManager>& type)
{
    type.Field("globalDepth", &MenuManager::globalDepth);
}
ENGINE_REGISTER(MenuManager);

} // namespace Ovix
