/*
 * Turns the pause menu on when the application loses focus, after a chain of checks that can each
 * call it off. Regaining focus does nothing, so the menu stays until something else closes it.
 */
#include "porting/core/PauseFocus.h"

#include "engine/scene/Scenes.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"
#include "porting/core/KSEngine.h"
#include "porting/core/KSSettings.h"

namespace Kestrum
{

namespace
{

constexpr std::string_view pauseMenu = "Pause";

} // namespace

void PauseFocus::OnApplicationFocus(bool hasFocus)
{
    if (hasFocus || !KSEngine::SettingsOrDefaults()->Pause().PauseGameOnFocusLossBuild())
        return;
    const Ref<Engine::Scene> scene = Engine::Scenes::Active();
    // With no active scene there is nothing to pause.
    if (!scene || _ignoredScenes.contains(scene->Name()))
        return;
    // A name that matches no menu is passed over and blocks nothing.
    for (const std::string& name : _ignoredMenus)
        if (const std::shared_ptr<Ovix::Menu> menu = Ovix::PlayerMenus::GetMenuWithName(name);
            menu && menu->IsEnabled())
            return;
    // Only a menu that is fully off is turned on, so repeated focus losses do not reopen it.
    if (const std::shared_ptr<Ovix::Menu> pause = Ovix::PlayerMenus::GetMenuWithName(pauseMenu);
        pause && pause->IsOff())
        pause->TurnOn(false);
}

void PauseFocus::Describe(TypeBuilder<PauseFocus>&) {}
ENGINE_REGISTER(PauseFocus);

} // namespace Kestrum
