#pragma once

#include "framework/gameplay/InvInstance.h"

#include <memory>
#include <vector>

namespace Ovix
{

/// Slots of carried items: what a player holds, a container's contents or the crafting area.
class InvCollection
{
public:
    /// A null or invalid entry is an empty slot.
    std::vector<std::shared_ptr<InvInstance>> invInstances;

    /// The first valid stack of that item, in slot order, or none.
    std::shared_ptr<InvInstance> GetFirstInstance(int itemID) const
    {
        for (const std::shared_ptr<InvInstance>& instance : invInstances)
            if (InvInstance::IsValid(instance) && instance->itemID == itemID)
                return instance;
        return {};
    }
    bool Contains(int itemID) const { return GetFirstInstance(itemID) != nullptr; }
};

} // namespace Ovix
