#pragma once

#include <algorithm>
#include <vector>

namespace Ovix
{

/// The lowest ID from `first` up that no entry of `ids` holds, whatever their order. Designer records take their IDs
/// this way, so that a list that is not sorted by ID never hands out one that is taken.
inline int LowestFreeID(std::vector<int> ids, int first)
{
    std::sort(ids.begin(), ids.end());
    int candidate = first;
    for (const int id : ids)
        if (id == candidate)
            ++candidate;
    return candidate;
}

} // namespace Ovix
