/*
 * Added entries collect in `pending`, and Merge sorts them into `entries` by order, then by stamp.
 */
#include "engine/scene/PassList.h"

#include <algorithm>

namespace Engine
{

void PassList::Add(const Component& component, int order, std::uint64_t stamp)
{
    pending.push_back({component.Handle(), order, stamp});
}

void PassList::Clear()
{
    entries.clear();
    pending.clear();
    stale = 0;
}

bool PassList::Before(const Entry& a, const Entry& b)
{
    return a.order != b.order ? a.order < b.order : a.stamp < b.stamp;
}

void PassList::Merge()
{
    if (pending.empty())
        return;
    std::sort(pending.begin(), pending.end(), &Before);
    // Sorted newcomers that all belong at the end need no merge. After an entry of order 0 and
    // stamp 9, order 0 and stamp 12 is just appended; order -5 has to be merged in.
    const bool inOrder = entries.empty() || !Before(pending.front(), entries.back());
    const auto middle = static_cast<std::ptrdiff_t>(entries.size());
    entries.insert(entries.end(), pending.begin(), pending.end());
    pending.clear();
    if (!inOrder)
        std::inplace_merge(entries.begin(), entries.begin() + middle, entries.end(), &Before);
}

} // namespace Engine
