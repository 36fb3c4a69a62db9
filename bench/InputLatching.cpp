/*
 * Measures the time and the allocations of latching queued device events into the input state,
 * without a game or a scene. Each benchmark first queues and latches its starting state, then
 * reads the allocation counter, so that the set-up is not counted. The loop moves the clock on by
 * a sixtieth of a second per latch.
 */
#include "bench/AllocationCounter.h"

#include "engine/input/InputState.h"

#include <benchmark/benchmark.h>

namespace
{

/// Latching the input is part of every frame: at rest, and while the player holds keys and drags a finger, it should
/// not allocate.
void CountAllocations(benchmark::State& state, std::uint64_t before)
{
    // Must run after the timed loop, when the iteration count is final: 50 allocations over 100
    // iterations give 0.5.
    state.counters["allocationsPerIteration"] =
        static_cast<double>(AllocationCounter::Count() - before) / static_cast<double>(state.iterations());
}

void LatchAtRest(benchmark::State& state)
{
    Engine::InputState input;
    input.Queue({.kind = Engine::DeviceEvent::Kind::PadAdded, .text = "Pad", .pad = 1});
    input.Latch(0);

    double now = 0;
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state)
    {
        input.Latch(now += 1.0 / 60);
        benchmark::DoNotOptimize(input.AnyHeld());
    }
    CountAllocations(state, before);
}

void LatchWhileDragging(benchmark::State& state)
{
    using Kind = Engine::DeviceEvent::Kind;
    Engine::InputState input;
    // Neither the finger nor the key is ever released here, so both stay held through the whole
    // loop.
    input.Queue({.kind = Kind::Touch, .finger = 1, .phase = Engine::TouchPhase::Began});
    input.Queue({.kind = Kind::Key, .key = Engine::KeyCode::LeftShift, .down = true});
    input.Latch(0);

    double now = 0;
    float x = 0;
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state)
    {
        // The same finger number as the touch that began, so this continues that touch. It
        // advances x by one each time, and the pointer event below reuses the new value.
        input.Queue({.kind = Kind::Touch, .position = {x += 1, 10}, .finger = 1, .phase = Engine::TouchPhase::Moved});
        input.Queue({.kind = Kind::PointerMoved, .position = {x, 10}});
        input.Queue({.kind = Kind::Wheel, .delta = {0, 1}});
        input.Latch(now += 1.0 / 60);
        benchmark::DoNotOptimize(input.Touches().front().deltaPosition);
    }
    CountAllocations(state, before);
}

} // namespace

BENCHMARK(LatchAtRest);
BENCHMARK(LatchWhileDragging);
