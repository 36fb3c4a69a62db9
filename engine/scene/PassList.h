#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace Engine
{

/// The components that one frame callback visits, by execution order and then by the order in which they were enabled.
/// Entries may be added and dropped during a walk; a walk allocates nothing, and neither does the list at rest.
class PassList
{
public:
    /// Joins at the next walk that begins, never at one under way.
    void Add(const Component& component, int order, std::uint64_t stamp);
    /// A component left the list: its entry stays, ignored, until the list is next tidied.
    void MarkStale() { ++stale; }
    void Clear();

    /// Calls `visit(Component&)` for each entry whose component still exists. `isCurrent(component, stamp)` tells the
    /// entries to keep when the list is tidied first.
    template <class IsCurrent, class Visit>
    void Walk(IsCurrent&& isCurrent, Visit&& visit)
    {
        if (walkers == 0 && (stale > 0 || !pending.empty()))
            Tidy(isCurrent);
        ++walkers;
        const std::size_t count = entries.size();
        for (std::size_t i = 0; i < count; ++i)
            if (Object* object = entries[i].handle.Resolve())
                visit(*static_cast<Component*>(object));
        --walkers;
    }

private:
    struct Entry
    {
        Detail::ObjectHandle handle;
        int order;
        std::uint64_t stamp;
    };

    static bool Before(const Entry& a, const Entry& b);

    template <class IsCurrent>
    void Tidy(IsCurrent& isCurrent)
    {
        // Pending entries may have gone stale already, so they join before the sweep.
        Merge();
        if (stale > 0)
            std::erase_if(entries, [&](const Entry& entry) {
                const Object* object = entry.handle.Resolve();
                return !object || !isCurrent(*static_cast<const Component*>(object), entry.stamp);
            });
        stale = 0;
    }
    void Merge();

    std::vector<Entry> entries;
    std::vector<Entry> pending;
    std::size_t stale = 0;
    int walkers = 0;
};

} // namespace Engine
