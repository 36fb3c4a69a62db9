#pragma once

#include "framework/core/Vocabulary.h"
#include "framework/gameplay/InvCollection.h"

#include <memory>

namespace Ovix
{

enum class SelectItemMode;

/// The player's items while the game runs: what the active player carries and the item selected to use.
class RuntimeInventory final : public Component
{
public:
    /// What the active player carries.
    std::shared_ptr<InvCollection> playerInvCollection = std::make_shared<InvCollection>();

    const std::shared_ptr<InvInstance>& SelectedInstance() const { return selectedInstance; }
    const std::shared_ptr<InvInstance>& LastSelectedInstance() const { return lastSelectedInstance; }
    /// An invalid instance clears the selection.
    void SelectItem(std::shared_ptr<InvInstance> instance, SelectItemMode mode);
    /// −1 clears the selection. With `ignoreInventory` a new instance of the item, else the player's first stack of
    /// it; one that is not carried clears the selection, after a warning.
    void SelectItemByID(int itemID, SelectItemMode mode, bool ignoreInventory = false);
    void SetNull();
    bool IsCarryingItem(int itemID) const { return playerInvCollection->Contains(itemID); }

    static void Describe(TypeBuilder<RuntimeInventory>& type);

private:
    std::shared_ptr<InvInstance> selectedInstance;
    std::shared_ptr<InvInstance> lastSelectedInstance;
};

} // namespace Ovix
