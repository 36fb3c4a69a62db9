#include "porting/ui/QuitFromPauseMenu.h"

#include "framework/interface/MenuElement.h"

namespace Kestrum
{

using Elements = OvixMenu::QuitFromPause::Elements;

void QuitFromPauseMenu::OnMenuElementClick(std::shared_ptr<Ovix::Menu>, std::shared_ptr<Ovix::MenuElement> element, int,
                                           int, bool isMine)
{
    if (!isMine)
        return;
    if (element->title == Elements::BackButton::Name)
        TurnOffTo(std::string(OvixMenu::Pause::Name), true, -1);
}

void QuitFromPauseMenu::Describe(TypeBuilder<QuitFromPauseMenu>& type)
{
    type.Base<OvixMenuComponentBase>();
}
ENGINE_REGISTER(QuitFromPauseMenu);

} // namespace Kestrum
