#pragma once

#include "porting/ui/OvixMenu.h"
#include "porting/ui/OvixMenuComponentBase.h"

namespace Kestrum
{

/// The more-games screen, whose content is designer data; its back button returns whence it came.
class MoreGamesMenu final : public OvixMenuComponentBase
{
public:
    std::string_view OvixMenuName() const override { return OvixMenu::MoreGames::Name; }

    static void Describe(TypeBuilder<MoreGamesMenu>& type);

protected:
    void OnOwnElementClick(const std::shared_ptr<Ovix::Menu>& menu, std::string_view title) override;
};

} // namespace Kestrum
