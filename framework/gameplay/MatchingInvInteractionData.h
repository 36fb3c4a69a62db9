#pragma once

#include "framework/gameplay/Button.h"

#include <memory>
#include <vector>

namespace Ovix
{

class Hotspot;
class InvItem;

/// The inventory interactions that the player can offer right now, in three parallel lists: the carried instance,
/// the position of the interaction it answers (in the hotspot's inventory buttons, or the item's combine list), and
/// its mode.
class MatchingInvInteractionData
{
public:
    MatchingInvInteractionData() = default;
    /// For each enabled inventory button in order, the first valid carried instance of its item.
    MatchingInvInteractionData(const Hotspot& hotspot, const std::vector<std::shared_ptr<InvInstance>>& carried);
    /// For each position of the item's combine list, the first valid carried instance of that item, in mode Use.
    MatchingInvInteractionData(const std::vector<int>& combineIDs,
                               const std::vector<std::shared_ptr<InvInstance>>& carried);

    const std::vector<std::shared_ptr<InvInstance>>& InvInstances() const { return invInstances; }
    int NumMatchingInteractions() const { return static_cast<int>(invInstances.size()); }
    /// −1 outside the list.
    int GetInvInteractionIndex(int index) const;
    /// Gives the matching instance the recorded mode; ignored outside the list.
    void SetSelectItemMode(int index);

private:
    std::vector<std::shared_ptr<InvInstance>> invInstances;
    std::vector<int> invInteractionIndices;
    std::vector<SelectItemMode> selectItemModes;
};

} // namespace Ovix
