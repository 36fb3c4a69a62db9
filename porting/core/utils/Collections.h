#pragma once

#include <cstdint>
#include <vector>

/// Copies of lists and comparison of byte arrays.
namespace Kestrum::Utils::Collections
{

/// A shallow copy, so that a caller cannot change the list it came from.
template <class T>
std::vector<T> CloneArray(const std::vector<T>& array)
{
    return array;
}

/// True for the same array, false when either is missing or the lengths differ; otherwise whether every byte is equal.
bool ByteArraysEqual(const std::vector<std::uint8_t>* array1, const std::vector<std::uint8_t>* array2);

} // namespace Kestrum::Utils::Collections
