#pragma once

#include <algorithm>
#include <iterator>

/// Small questions about lists, in the signed indices that game data uses.
namespace Engine
{

template <class List>
int Count(const List& list)
{
    return static_cast<int>(std::size(list));
}

template <class List>
bool HasIndex(const List& list, int index)
{
    return index >= 0 && index < Count(list);
}

/// -1 when absent.
template <class List, class Value>
int IndexOf(const List& list, const Value& value)
{
    const auto found = std::find(std::begin(list), std::end(list), value);
    return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
}

template <class List, class Value>
bool Contains(const List& list, const Value& value)
{
    return IndexOf(list, value) >= 0;
}

/// The first element that satisfies the predicate, or null.
template <class List, class Predicate>
auto* FindIf(List& list, Predicate predicate)
{
    const auto found = std::find_if(std::begin(list), std::end(list), predicate);
    return found == std::end(list) ? nullptr : &*found;
}

} // namespace Engine
