#pragma once

#include <memory>

namespace Ovix
{

class InvItem;
/// Declared with its buttons; Use is 0.
enum class SelectItemMode;

/// One carried stack of an item. An invalid instance stands for an empty slot.
class InvInstance
{
public:
    /// -1 when there is no definition.
    int itemID = -1;
    int count = 0;
    std::shared_ptr<InvItem> invItem;
    /// Whether a selected instance is used or given.
    SelectItemMode selectItemMode{};

    /// A new stack of the item of that ID, its definition taken from the inventory manager; without one it is not
    /// valid.
    static std::shared_ptr<InvInstance> Create(int itemID, int count = 1);

    /// It exists, holds at least one, and its item is defined.
    static bool IsValid(const std::shared_ptr<InvInstance>& instance)
    {
        return instance && instance->count >= 1 && instance->itemID >= 0 && instance->invItem;
    }

    int Count() const { return count; }
    const std::shared_ptr<InvItem>& GetInvItem() const { return invItem; }
};

} // namespace Ovix
