#pragma once

#include "framework/core/Vocabulary.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Ovix
{

class ConstantID;

/// The constant-ID registry's index: each ID's components in registration order. The first of each ID sits in a flat
/// open-addressed table, so that a lookup among many thousands touches one slot and the component's handle; IDs that
/// several components share keep the others aside.
class ConstantIDIndex
{
public:
    struct Entry
    {
        Ref<ConstantID> component;
        /// Registration order, which decides among equal IDs.
        std::uint64_t order = 0;
    };

    /// Places the entry among those of its ID by its order.
    void Add(int constantIDValue, const Entry& entry);
    /// Removes the component, found by its handle's key, from the entries of that ID.
    void Remove(int constantIDValue, std::uint64_t componentKey);

    /// Calls `visit` with each live entry of that ID in order until it answers true, dropping dead entries met on the
    /// way. Answers whether a visit did.
    template <class Visit>
    bool Find(int constantIDValue, Visit visit)
    {
        DropDead(constantIDValue);
        const std::size_t index = IndexOf(constantIDValue);
        if (index == absent)
            return false;
        const Slot& slot = slots[index];
        if (visit(slot.entry))
            return true;
        if (!slot.shared)
            return false;
        for (const Entry& entry : others.at(constantIDValue))
            if (visit(entry))
                return true;
        return false;
    }

private:
    struct Slot
    {
        Entry entry;
        int constantIDValue = 0;
        bool used = false;
        /// Other components with the same ID wait in `others`.
        bool shared = false;
    };

    static constexpr std::size_t absent = ~std::size_t{0};

    std::size_t Home(int constantIDValue) const;
    std::size_t IndexOf(int constantIDValue) const;
    void Grow();
    void Place(const Slot& slot);
    void Erase(std::size_t index);
    void DropDead(int constantIDValue);

    std::vector<Slot> slots;
    std::size_t count = 0;
    std::unordered_map<int, std::vector<Entry>> others;
};

} // namespace Ovix
