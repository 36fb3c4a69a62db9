/*
 * Hands over from the quit confirmation to the title menu, with a cross-fade, when the stay button
 * is clicked; other titles are ignored.
 */
#include "porting/ui/QuitMenu.h"

namespace Kestrum
{

using Elements = OvixMenu::Quit::Elements;

void QuitMenu::OnOwnElementClick(const std::shared_ptr<Ovix::Menu>&, std::string_view title)
{
    if (title == Elements::StayButton::Name)
        TurnOffTo(std::string(OvixMenu::Title::Name), true, -1);
}

void QuitMenu::Describe(TypeBuilder<QuitMenu>& type)
{
    type.Base<OvixMenuComponentBase>();
}
ENGINE_REGISTER(QuitMenu);

} // namespace Kestrum
