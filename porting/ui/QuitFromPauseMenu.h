#pragma once

#include "porting/ui/OvixMenu.h"
#include "porting/ui/OvixMenuComponentBase.h"

namespace Kestrum
{

/// The pause menu's quit confirmation; going back returns to the pause menu. Quitting is the menu element's own
/// action.
class QuitFromPauseMenu final : public OvixMenuComponentBase
{
public:
    std::string_view OvixMenuName() const override { return OvixMenu::QuitFromPause::Name; }

    static void Describe(TypeBuilder<QuitFromPauseMenu>& type);

protected:
    void OnOwnElementClick(const std::shared_ptr<Ovix::Menu>& menu, std::string_view title) override;
};

} // namespace Kestrum
