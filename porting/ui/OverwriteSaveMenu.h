#pragma once

#include "porting/ui/OvixMenu.h"
#include "porting/ui/OvixMenuComponentBase.h"

namespace Ovix
{
class ActionListAsset;
}

namespace Kestrum
{

/// Asks before a new chapter overwrites the game to continue: yes runs the chapter's list, or starts a new game; no
/// goes back.
class OverwriteSaveMenu final : public OvixMenuComponentBase
{
public:
    /// The list that yes runs; it keeps its value until the next chapter start stores another.
    static Ref<Ovix::ActionListAsset>& StartGameActionList();

    std::string_view OvixMenuName() const override { return OvixMenu::OverwriteSave::Name; }

    static void Describe(TypeBuilder<OverwriteSaveMenu>& type);

protected:
    void OnOwnElementClick(const std::shared_ptr<Ovix::Menu>& menu, std::string_view title) override;
};

} // namespace Kestrum
