/*
 * Reacts only to the back button, recognised by its element name, and leaves the choice of the
 * screen to return to to ScreenSwitch::Back.
 */
#include "porting/ui/OptionsMenu.h"

#include "porting/ui/ScreenSwitch.h"

namespace Kestrum
{

using Elements = OvixMenu::Options::Elements;

void OptionsMenu::OnOwnElementClick(const std::shared_ptr<Ovix::Menu>&, std::string_view title)
{
    if (title == Elements::BackButton::Name)
        ScreenSwitch::Back(*this);
}

void OptionsMenu::Describe(TypeBuilder<OptionsMenu>& type)
{
    type.Base<OvixMenuComponentBase>();
}
ENGINE_REGISTER(OptionsMenu);

} // namespace Kestrum
