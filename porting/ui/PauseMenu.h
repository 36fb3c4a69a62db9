#pragma once

#include "porting/ui/OvixMenu.h"
#include "porting/ui/OvixMenuComponentBase.h"

namespace Kestrum
{

/// The pause menu over a game: its options, achievements and quit buttons lead to those screens; resume is the
/// menu element's own action.
class PauseMenu final : public OvixMenuComponentBase
{
public:
    std::string_view OvixMenuName() const override { return OvixMenu::Pause::Name; }

    static void Describe(TypeBuilder<PauseMenu>& type);

protected:
    void OnOwnElementClick(const std::shared_ptr<Ovix::Menu>& menu, std::string_view title) override;
};

} // namespace Kestrum
