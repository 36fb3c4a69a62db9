/*
 * Compares the clicked element's title with the back button's name and passes this component to
 * ScreenSwitch::Back; other titles are ignored here.
 */
#include "porting/ui/MoreGamesMenu.h"

#include "porting/ui/ScreenSwitch.h"

namespace Kestrum
{

using Elements = OvixMenu::MoreGames::Elements;

void MoreGamesMenu::OnOwnElementClick(const std::shared_ptr<Ovix::Menu>&, std::string_view title)
{
    if (title == Elements::BackButton::Name)
        ScreenSwitch::Back(*this);
}

void MoreGamesMenu::Describe(TypeBuilder<MoreGamesMenu>& type)
{
    type.Base<OvixMenuComponentBase>();
}
ENGINE_REGISTER(MoreGamesMenu);

} // namespace Kestrum
