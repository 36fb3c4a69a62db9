#include "porting/ui/OptionsMenu.h"

#include "framework/interface/MenuElement.h"
#include "porting/ui/ScreenSwitch.h"

namespace Kestrum
{

using Elements = OvixMenu::Options::Elements;

void OptionsMenu::OnMenuElementClick(std::shared_ptr<Ovix::Menu>, std::shared_ptr<Ovix::MenuElement> element, int, int,
                                     bool isMine)
{
    if (!isMine)
        return;
    if (element->title == Elements::BackButton::Name)
        ScreenSwitch::Back(*this);
}

void OptionsMenu::Describe(TypeBuilder<OptionsMenu>& type)
{
    type.Base<OvixMenuComponentBase>();
}
ENGINE_REGISTER(OptionsMenu);

} // namespace Kestrum
