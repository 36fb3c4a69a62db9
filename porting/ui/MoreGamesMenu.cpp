#include "porting/ui/MoreGamesMenu.h"

#include "framework/interface/MenuElement.h"
#include "porting/ui/ScreenSwitch.h"

namespace Kestrum
{

using Elements = OvixMenu::MoreGames::Elements;

void MoreGamesMenu::OnMenuElementClick(std::shared_ptr<Ovix::Menu>, std::shared_ptr<Ovix::MenuElement> element, int,
                                       int, bool isMine)
{
    if (!isMine)
        return;
    if (element->title == Elements::BackButton::Name)
        ScreenSwitch::Back(*this);
}

void MoreGamesMenu::Describe(TypeBuilder<MoreGamesMenu>& type)
{
    type.Base<OvixMenuComponentBase>();
}
ENGINE_REGISTER(MoreGamesMenu);

} // namespace Kestrum
