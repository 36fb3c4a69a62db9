#pragma once

#include <memory>

namespace Ovix
{

class InvItem;

/// One carried stack of an item. An invalid instance stands for an empty slot.
class InvInstance
{
public:
    /// -1 when there is no definition.
    int itemID = -1;
    int count = 0;
    std::shared_ptr<InvItem> invItem;

    /// It exists, holds at least one, and its item is defined.
    static bool IsValid(const std::shared_ptr<InvInstance>& instance)
    {
        return instance && instance->count >= 1 && instance->itemID >= 0 && instance->invItem;
    }

    int Count() const { return count; }
    const std::shared_ptr<InvItem>& GetInvItem() const { return invItem; }
};

} // namespace Ovix
