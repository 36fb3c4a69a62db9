/*
 * Keeps a flat hash table from an ID to its earliest entry, and a side map for the later entries
 * of shared IDs. Add and Remove keep the two in step, and DropDead clears destroyed components
 * before a lookup reads them. Home, IndexOf, Place and Erase share one linear-probing scheme,
 * which relies on a power-of-two table with free slots left in it.
 */
#include "framework/core/ConstantIDIndex.h"

#include <algorithm>
#include <bit>

namespace Ovix
{

namespace
{
constexpr std::size_t firstCapacity = 64;
/// Keeps probe runs short: the table is at most half full.
constexpr std::size_t loadDivisor = 2;
} // namespace

std::size_t ConstantIDIndex::Home(int constantIDValue) const
{
    // Designers' tools hand out IDs in runs and in steps alike; a multiplicative hash spreads both.
    const std::uint64_t mixed = static_cast<std::uint32_t>(constantIDValue) * 0x9E3779B97F4A7C15ull;
    // Takes the top bits as the index: with 64 slots the shift is 58, which leaves 0 to 63. The
    // size must be a power of two above 1.
    return static_cast<std::size_t>(mixed >> (64 - std::countr_zero(slots.size())));
}

std::size_t ConstantIDIndex::IndexOf(int constantIDValue) const
{
    if (slots.empty())
        return absent;
    const std::size_t mask = slots.size() - 1;
    // Ends because at least half the slots are free, so the probe meets an unused one.
    for (std::size_t index = Home(constantIDValue);; index = (index + 1) & mask)
    {
        const Slot& slot = slots[index];
        if (!slot.used)
            return absent;
        if (slot.constantIDValue == constantIDValue)
            return index;
    }
}

void ConstantIDIndex::Add(int constantIDValue, const Entry& entry)
{
    if (const std::size_t index = IndexOf(constantIDValue); index != absent)
    {
        Slot& slot = slots[index];
        std::vector<Entry>& rest = others[constantIDValue];
        Entry later = entry;
        // Renumber can bring in an older order: against a slot holding order 5, a new 3 takes the
        // slot and 5 moves to the side list.
        if (later.order < slot.entry.order)
            std::swap(later, slot.entry);
        rest.insert(
            std::find_if(rest.begin(), rest.end(), [&](const Entry& other) { return other.order > later.order; }),
            later);
        slot.shared = true;
        return;
    }
    // The 33rd distinct ID in 64 slots gives 66 > 64 and doubles the table first; an empty table
    // grows to 64.
    if ((count + 1) * loadDivisor > slots.size())
        Grow();
    Place({entry, constantIDValue, true, false});
    ++count;
}

void ConstantIDIndex::Remove(int constantIDValue, std::uint64_t componentKey)
{
    const std::size_t index = IndexOf(constantIDValue);
    if (index == absent)
        return;
    Slot& slot = slots[index];
    if (slot.shared)
    {
        std::vector<Entry>& rest = others[constantIDValue];
        if (slot.entry.component.Key() == componentKey)
        {
            // `shared` promises a non-empty list, so the next oldest entry can move up into the
            // slot.
            slot.entry = rest.front();
            rest.erase(rest.begin());
        }
        else
            std::erase_if(rest, [&](const Entry& entry) { return entry.component.Key() == componentKey; });
        if (rest.empty())
        {
            others.erase(constantIDValue);
            slot.shared = false;
        }
        return;
    }
    if (slot.entry.component.Key() == componentKey)
        Erase(index);
}

void ConstantIDIndex::DropDead(int constantIDValue)
{
    // Looked up afresh each time, since Remove may shift or clear slots.
    for (std::size_t index = IndexOf(constantIDValue); index != absent && !slots[index].entry.component;
         index = IndexOf(constantIDValue))
        Remove(constantIDValue, slots[index].entry.component.Key());

    const auto rest = others.find(constantIDValue);
    if (rest == others.end())
        return;
    // The loop above saw only the first entry; dead ones behind a live one go here.
    std::erase_if(rest->second, [](const Entry& entry) { return !entry.component; });
    if (!rest->second.empty())
        return;
    others.erase(rest);
    if (const std::size_t index = IndexOf(constantIDValue); index != absent)
        slots[index].shared = false;
}

void ConstantIDIndex::Grow()
{
    std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(std::max(firstCapacity, slots.size() * 2)));
    for (const Slot& slot : old)
        if (slot.used)
            Place(slot);
}

void ConstantIDIndex::Place(const Slot& slot)
{
    const std::size_t mask = slots.size() - 1;
    std::size_t index = Home(slot.constantIDValue);
    while (slots[index].used)
        index = (index + 1) & mask;
    slots[index] = slot;
}

void ConstantIDIndex::Erase(std::size_t index)
{
    // Linear probing: pull back the slots that follow, so that no probe run is broken by the hole.
    const std::size_t mask = slots.size() - 1;
    slots[index] = {};
    --count;
    for (std::size_t next = (index + 1) & mask; slots[next].used; next = (next + 1) & mask)
    {
        const std::size_t home = Home(slots[next].constantIDValue);
        // A slot may fill the hole unless its home lies after the hole and no later than itself.
        // Hole 5, next 7: home 5 moves, home 6 stays. When the scan wraps, hole 62 and next 1:
        // home 60 moves, home 0 stays.
        const bool movable = (next > index) ? (home <= index || home > next) : (home <= index && home > next);
        if (!movable)
            continue;
        slots[index] = slots[next];
        slots[next] = {};
        index = next;
    }
}

} // namespace Ovix
