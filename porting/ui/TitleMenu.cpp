/*
 * Runs the title screen: shows the version, keeps the continue button in step with the saved
 * games, and routes clicks by element title. The button is brought up to date at Start and
 * whenever this menu turns on. Most clicks cross-fade to another menu or call the store services;
 * continuing loads a save directly.
 */
#include "porting/ui/TitleMenu.h"

#include "engine/scene/Application.h"
#include "engine/ui/UiText.h"
#include "framework/interface/Menu.h"
#include "framework/save/SaveSystem.h"
#include "porting/core/utils/OvixMenu.h"
#include "porting/core/utils/SaveGames.h"
#include "porting/services/StoreServices.h"
#include "porting/ui/ScreenSwitch.h"

namespace Kestrum
{

using Elements = OvixMenu::Title::Elements;

void TitleMenu::OnOvixMenuComponentAwake()
{
    // Version "1.2" is shown as "v1.2".
    if (_version)
        _version->text = "v" + Engine::Application::Settings().version;
}

void TitleMenu::Start()
{
    UpdateContinueButton(GetOvixMenu());
}

bool TitleMenu::OnMenuTurnOn(std::shared_ptr<Ovix::Menu> menu, bool, bool isMine)
{
    // Turn-ons of other menus are reported here too and must not touch the button.
    if (isMine)
        UpdateContinueButton(menu);
    return true;
}

void TitleMenu::UpdateContinueButton(const std::shared_ptr<Ovix::Menu>& menu)
{
    Utils::OvixMenu::SetElementInteractableState(menu, Elements::ContinueGameButton::Name,
                                                 Utils::SaveGames::IsAnySavedGameExists());
}

void TitleMenu::OnOwnElementClick(const std::shared_ptr<Ovix::Menu>& menu, std::string_view title)
{
    if (title == Elements::ContinueGameButton::Name)
    {
        // Looked up at the click rather than remembered from when the button was updated, as the
        // saves may have changed since. With none left, the menu stays on.
        const int saveID = Utils::SaveGames::GetLatestSavedGameID();
        if (saveID == Utils::SaveGames::NOT_EXISTS)
            return;
        // The menu is told to turn off before the load is requested.
        menu->TurnOff(false);
        Ovix::SaveSystem::LoadGame(saveID);
    }
    else if (title == Elements::NewGameButton::Name)
        ScreenSwitch::CrossFade(OvixMenu::Chapters::Name);
    else if (title == Elements::OptionsButton::Name)
        ScreenSwitch::CrossFade(OvixMenu::Options::Name);
    else if (title == Elements::AchievementsButton::Name)
        ScreenSwitch::CrossFade(OvixMenu::Achievements::Name);
    else if (title == Elements::MoreGamesButton::Name)
        ScreenSwitch::CrossFade(OvixMenu::MoreGames::Name);
    else if (title == Elements::GooglePlaySignInButton::Name)
        StoreServices::SignIn(true);
    else if (title == Elements::GooglePlaySignOutButton::Name)
        StoreServices::SignOut();
    else if (title == Elements::GooglePlayAchievementsButton::Name ||
             title == Elements::GameCenterAchievementsButton::Name)
        StoreServices::ShowAchievementsUI();
}

void TitleMenu::Describe(TypeBuilder<TitleMenu>& type)
{
    type.Base<OvixMenuComponentBase>().Field("_version", &TitleMenu::_version);
}
ENGINE_REGISTER(TitleMenu);

} // namespace Kestrum
