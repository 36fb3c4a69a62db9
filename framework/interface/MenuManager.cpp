#include "framework/interface/MenuManager.h"

namespace Ovix
{

void MenuManager::Describe(TypeBuilder<MenuManager>& type)
{
    type.Field("globalDepth", &MenuManager::globalDepth)
        .Field("keyboardControlWhenPaused", &MenuManager::keyboardControlWhenPaused)
        .Field("keyboardControlWhenDialogOptions", &MenuManager::keyboardControlWhenDialogOptions);
}
ENGINE_REGISTER(MenuManager);

} // namespace Ovix
