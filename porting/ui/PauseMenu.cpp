/*
 * Routes clicks on the pause menu's elements by title: three buttons hand over to another menu
 * through the base's TurnOffTo, while the store button calls the store service and leaves this
 * menu on.
 */
#include "porting/ui/PauseMenu.h"

#include "porting/services/StoreServices.h"

namespace Kestrum
{

using Elements = OvixMenu::Pause::Elements;

void PauseMenu::OnOwnElementClick(const std::shared_ptr<Ovix::Menu>&, std::string_view title)
{
    // The delay of -1 brings the next menu in just before this one has faded out.
    if (title == Elements::OptionsButton::Name)
        TurnOffTo(std::string(OvixMenu::Options::Name), true, -1);
    else if (title == Elements::AchievementsButton::Name)
        TurnOffTo(std::string(OvixMenu::Achievements::Name), true, -1);
    else if (title == Elements::QuitButton::Name)
        TurnOffTo(std::string(OvixMenu::QuitFromPause::Name), true, -1);
    else if (title == Elements::StoreAchievementsButton::Name)
        StoreServices::ShowAchievementsUI();
}

void PauseMenu::Describe(TypeBuilder<PauseMenu>& type)
{
    type.Base<OvixMenuComponentBase>();
}
ENGINE_REGISTER(PauseMenu);

} // namespace Kestrum
