#pragma once

#include "porting/ui/OvixMenu.h"
#include "porting/ui/OvixMenuComponentBase.h"

namespace Kestrum
{

/// The options screen; its back button returns to the title or to the pause menu, whichever led here. Its other
/// controls are the menu elements' own actions and the cycle buttons.
class OptionsMenu final : public OvixMenuComponentBase
{
public:
    std::string_view OvixMenuName() const override { return OvixMenu::Options::Name; }

    static void Describe(TypeBuilder<OptionsMenu>& type);

protected:
    void OnOwnElementClick(const std::shared_ptr<Ovix::Menu>& menu, std::string_view title) override;
};

} // namespace Kestrum
