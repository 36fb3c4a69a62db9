/*
 * Pairs interactions with the carried instances that can answer them, by item ID. Each constructor
 * walks its source in order and appends to all three lists together, so one index reads the same
 * match in each. An interaction without a match leaves no entry, so an index here can differ from
 * the source position, which is why that position is recorded.
 */
#include "framework/gameplay/MatchingInvInteractionData.h"

#include "framework/gameplay/Hotspot.h"
#include "framework/gameplay/InvInstance.h"

#include <algorithm>

namespace Ovix
{

namespace
{

std::shared_ptr<InvInstance> FirstCarried(const std::vector<std::shared_ptr<InvInstance>>& carried, int itemID)
{
    // Validity is tested first, so ItemID() is never called on an instance that fails the test.
    const auto found = std::find_if(carried.begin(), carried.end(), [&](const auto& instance) {
        return InvInstance::IsValid(instance) && instance->ItemID() == itemID;
    });
    return found == carried.end() ? nullptr : *found;
}

} // namespace

MatchingInvInteractionData::MatchingInvInteractionData(const Hotspot& hotspot,
                                                       const std::vector<std::shared_ptr<InvInstance>>& carried)
{
    for (int position = 0; position < static_cast<int>(hotspot.invButtons.size()); ++position)
    {
        const std::shared_ptr<Button>& button = hotspot.invButtons[position];
        if (!button || button->isDisabled)
            continue;
        if (auto instance = FirstCarried(carried, button->invID))
        {
            invInstances.push_back(std::move(instance));
            // With buttons for items 5, 7 and 9 and no 7 carried, the recorded positions are 0 and
            // 2. Two buttons for one item both get the same instance.
            invInteractionIndices.push_back(position);
            selectItemModes.push_back(button->selectItemMode);
        }
    }
}

MatchingInvInteractionData::MatchingInvInteractionData(const std::vector<int>& combineIDs,
                                                       const std::vector<std::shared_ptr<InvInstance>>& carried)
{
    for (int position = 0; position < static_cast<int>(combineIDs.size()); ++position)
        if (auto instance = FirstCarried(carried, combineIDs[position]))
        {
            invInstances.push_back(std::move(instance));
            invInteractionIndices.push_back(position);
            selectItemModes.push_back(SelectItemMode::Use);
        }
}

int MatchingInvInteractionData::GetInvInteractionIndex(int index) const
{
    if (index < 0 || index >= static_cast<int>(invInteractionIndices.size()))
        return -1;
    return invInteractionIndices[index];
}

void MatchingInvInteractionData::SetSelectItemMode(int index)
{
    if (index < 0 || index >= static_cast<int>(selectItemModes.size()))
        return;
    // The mode is set on the carried instance itself, so if two entries share an instance, the
    // last call decides.
    if (index < static_cast<int>(invInstances.size()) && invInstances[index])
        invInstances[index]->SetSelectItemMode(selectItemModes[index]);
}

} // namespace Ovix
