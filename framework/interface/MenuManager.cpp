/*
 * Sets the menu asset's keyboard-control defaults from the game's input method and lists its
 * fields for the engine's type registry. The upgrade mark is among those fields, so data that
 * carries it keeps its own flags.
 */
#include "framework/interface/MenuManager.h"

#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"

namespace Ovix
{

void MenuManager::Upgrade()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // The mark is set only after the settings were found, so a call that comes too early changes
    // nothing and a later one can still do the work.
    if (!settings || hasUpgraded)
        return;
    const bool byKeys = settings->inputMethod == InputMethod::KeyboardOrController;
    keyboardControlWhenPaused = byKeys;
    keyboardControlWhenDialogOptions = byKeys;
    hasUpgraded = true;
}

void MenuManager::Describe(TypeBuilder<MenuManager>& type)
{
    type.Field("eventSystem", &MenuManager::eventSystem)
        .Field("menus", &MenuManager::menus)
        .Field("globalDepth", &MenuManager::globalDepth)
        .Field("pauseTexture", &MenuManager::pauseTexture)
        .Field("scaleTextEffects", &MenuManager::scaleTextEffects)
        .Field("keyboardControlWhenPaused", &MenuManager::keyboardControlWhenPaused)
        .Field("keyboardControlWhenCutscene", &MenuManager::keyboardControlWhenCutscene)
        .Field("keyboardControlWhenDialogOptions", &MenuManager::keyboardControlWhenDialogOptions)
        .Field("autoSelectValidRaycasts", &MenuManager::autoSelectValidRaycasts)
        .Field("horizontalInputAxis", &MenuManager::horizontalInputAxis)
        .Field("verticalInputAxis", &MenuManager::verticalInputAxis)
        .Field("hasUpgraded", &MenuManager::hasUpgraded);
}
ENGINE_REGISTER(MenuManager);

} // namespace Ovix
