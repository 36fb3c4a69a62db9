#pragma once

#include <cstdint>

/// Counts every allocation in the bench program, through its own global operator new.
namespace AllocationCounter
{

std::uint64_t Count();

} // namespace AllocationCounter
