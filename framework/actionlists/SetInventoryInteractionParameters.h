#pragma once

#include "framework/actionlists/SetParametersBase.h"

#include <memory>

namespace Ovix
{

class InvItem;

/// Which of an item's interactions a parameter set is for.
enum class InventoryInteractionType
{
    Use = 0,
    Examine = 1,
};

/// Gives the parameters of an item interaction's asset when the player chooses that interaction.
class SetInventoryInteractionParameters final : public SetParametersBase
{
public:
    int itemID = 0;
    int cursorIndex = 0;
    InventoryInteractionType interactionType = InventoryInteractionType::Use;

    void OnEnable() override;

    static void Describe(TypeBuilder<SetInventoryInteractionParameters>& type);

private:
    void OnInventoryInteract(std::shared_ptr<InvItem> item, int iconID);
};

} // namespace Ovix
