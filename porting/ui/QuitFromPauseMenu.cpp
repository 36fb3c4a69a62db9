/*
 * Hands over from the quit confirmation to the pause menu, with a cross-fade, when the back button
 * is clicked; other titles have no effect here.
 */
#include "porting/ui/QuitFromPauseMenu.h"

namespace Kestrum
{

using Elements = OvixMenu::QuitFromPause::Elements;

void QuitFromPauseMenu::OnOwnElementClick(const std::shared_ptr<Ovix::Menu>&, std::string_view title)
{
    if (title == Elements::BackButton::Name)
        TurnOffTo(std::string(OvixMenu::Pause::Name), true, -1);
}

void QuitFromPauseMenu::Describe(TypeBuilder<QuitFromPauseMenu>& type)
{
    type.Base<OvixMenuComponentBase>();
}
ENGINE_REGISTER(QuitFromPauseMenu);

} // namespace Kestrum
