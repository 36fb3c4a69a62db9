/*
 * Replaces the program's global operator new and delete so that each request made through new adds
 * one to a single shared counter. The throwing forms go through AllocateOrThrow and the nothrow
 * forms straight to Allocate, which does the counting. Freeing never lowers the number, so a
 * caller measures a stretch of code by subtracting two readings of Count.
 */
#include "bench/AllocationCounter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace
{

// Constant-initialised, so it is ready even for allocations made while other globals are being
// constructed.
std::atomic<std::uint64_t> allocations = 0;

void* Allocate(std::size_t size, std::size_t alignment = 0) noexcept
{
    // Relaxed order is enough: only the total matters, and no other data is published through it.
    // The request is counted before the outcome is known, so a failed one counts too.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may answer a size of zero with null, which AllocateOrThrow would take for a failure.
    if (size == 0)
        size = 1;
    // The default alignment of 0 lands here as well. Above the limit the size is rounded up: 100
    // bytes at alignment 64 become 163 / 64 * 64 = 128.
    if (alignment <= alignof(std::max_align_t))
        return std::malloc(size);
    // aligned_alloc wants a size that is a multiple of the alignment.
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment = 0)
{
    if (void* memory = Allocate(size, alignment))
        return memory;
    throw std::bad_alloc();
}

} // namespace

std::uint64_t AllocationCounter::Count()
{
    return allocations.load(std::memory_order_relaxed);
}

// clang-format off
void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateOrThrow(size, std::size_t(alignment)); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateOrThrow(size, std::size_t(alignment)); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept { return Allocate(size, std::size_t(alignment)); }
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept { return Allocate(size, std::size_t(alignment)); }

// Memory from malloc and from aligned_alloc both goes back through free, so no form of delete
// needs its size or alignment.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
// clang-format on
