#include "porting/ui/QuitMenu.h"

#include "framework/interface/MenuElement.h"

namespace Kestrum
{

using Elements = OvixMenu::Quit::Elements;

void QuitMenu::OnMenuElementClick(std::shared_ptr<Ovix::Menu>, std::shared_ptr<Ovix::MenuElement> element, int, int,
                                  bool isMine)
{
    if (!isMine)
        return;
    if (element->title == Elements::StayButton::Name)
        TurnOffTo(std::string(OvixMenu::Title::Name), true, -1);
}

void QuitMenu::Describe(TypeBuilder<QuitMenu>& type)
{
    type.Base<OvixMenuComponentBase>();
}
ENGINE_REGISTER(QuitMenu);

} // namespace Kestrum
