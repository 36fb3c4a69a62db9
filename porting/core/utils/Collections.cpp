#include "porting/core/utils/Collections.h"

#include <cstring>

namespace Kestrum::Utils::Collections
{

bool ByteArraysEqual(const std::vector<std::uint8_t>* array1, const std::vector<std::uint8_t>* array2)
{
    if (array1 == array2)
        return true;
    if (!array1 || !array2 || array1->size() != array2->size())
        return false;
    const std::size_t size = array1->size();
    const std::size_t whole = size - size % sizeof(std::uint64_t);
    // Eight bytes at a time, then the rest one by one; memcpy keeps the loads free of alignment faults.
    for (std::size_t at = 0; at < whole; at += sizeof(std::uint64_t))
    {
        std::uint64_t word1 = 0;
        std::uint64_t word2 = 0;
        std::memcpy(&word1, array1->data() + at, sizeof word1);
        std::memcpy(&word2, array2->data() + at, sizeof word2);
        if (word1 != word2)
            return false;
    }
    for (std::size_t at = whole; at < size; ++at)
        if ((*array1)[at] != (*array2)[at])
            return false;
    return true;
}

} // namespace Kestrum::Utils::Collections
