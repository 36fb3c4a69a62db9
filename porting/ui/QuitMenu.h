#pragma once

#include "porting/ui/OvixMenu.h"
#include "porting/ui/OvixMenuComponentBase.h"

namespace Kestrum
{

/// The title screen's quit confirmation; staying returns to the title. Quitting is the menu element's own action.
class QuitMenu final : public OvixMenuComponentBase
{
public:
    std::string_view OvixMenuName() const override { return OvixMenu::Quit::Name; }

    static void Describe(TypeBuilder<QuitMenu>& type);

protected:
    void OnOwnElementClick(const std::shared_ptr<Ovix::Menu>& menu, std::string_view title) override;
};

} // namespace Kestrum
