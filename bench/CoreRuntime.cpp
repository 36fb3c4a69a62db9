/*
 * Times the core runtime's references, events, registry and task scheduler without starting a
 * game. Each benchmark builds its objects first, reads the allocation counter right before the
 * timed loop and hands that reading to CountAllocations afterwards. The things made by MakeThings
 * own nothing of the runtime but are pointed to by it, so they are declared first and outlive what
 * uses them.
 */
#include "bench/AllocationCounter.h"

#include "engine/core/Event.h"
#include "engine/core/Registry.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{

/// The paths of the core runtime that every frame takes. None of them should allocate once warmed up.
class Thing : public Engine::Object
{
public:
    int value = 1;
};

// Call it after the timed loop, when the iteration count is final, and before anything else that
// allocates.
void CountAllocations(benchmark::State& state, std::uint64_t before)
{
    state.counters["allocationsPerIteration"] =
        static_cast<double>(AllocationCounter::Count() - before) / static_cast<double>(state.iterations());
}

// Each thing has its own heap block, so its address stays put when the vector is moved, and raw
// pointers to it remain valid.
std::vector<std::unique_ptr<Thing>> MakeThings(int count)
{
    std::vector<std::unique_ptr<Thing>> things;
    things.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        things.push_back(std::make_unique<Thing>());
    return things;
}

void ResolveRefs(benchmark::State& state)
{
    const auto things = MakeThings(1000);
    std::vector<Engine::Ref<Thing>> refs(things.size());
    for (std::size_t i = 0; i < things.size(); ++i)
        refs[i] = things[i].get();

    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state)
    {
        int sum = 0;
        for (const Engine::Ref<Thing>& ref : refs)
            sum += ref->value;
        // Without a visible use of the sum, the compiler could drop the whole loop.
        benchmark::DoNotOptimize(sum);
    }
    CountAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(refs.size()));
}

void RaiseEvent(benchmark::State& state)
{
    const auto owners = MakeThings(int(state.range(0)));
    Engine::Event<int> event;
    std::vector<Engine::Subscription> subscriptions;
    subscriptions.reserve(owners.size());
    for (const auto& owner : owners)
        subscriptions.push_back(event.Subscribe(owner.get(), [owner = owner.get()](int n) { owner->value += n; }));
    // A first raise outside the count warms the event up; adding 0 leaves the owners' values as
    // they were.
    event(0);

    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state)
        event(1);
    CountAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void WalkRegistry(benchmark::State& state)
{
    // With 1000 things, indices 0, 10 and so on to 990 are removed below, so 100 leave the
    // registry and 900 are visited.
    auto things = MakeThings(int(state.range(0)));
    Engine::Registry<Thing> registry;
    for (const auto& thing : things)
        registry.Add(thing.get());
    // Holes from removed and destroyed members are part of the walk.
    for (std::size_t i = 0; i < things.size(); i += 10)
        registry.Remove(things[i].get());

    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state)
    {
        int sum = 0;
        for (Engine::Ref<Thing> thing : registry)
            sum += thing->value;
        benchmark::DoNotOptimize(sum);
    }
    CountAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Never finishes: it wakes once a frame, adds one and waits again, which gives the scheduler
// steady work.
Engine::Task Ticking(Thing* thing)
{
    for (;;)
    {
        co_await Engine::NextFrame();
        ++thing->value;
    }
}

Engine::Task Sleeping()
{
    // At a sixtieth of a second per frame this wait lasts 60 million frames, so the task stays
    // asleep throughout the measurement.
    co_await Engine::Seconds(1e6f);
}

/// A frame's turns of the scheduler with tasks that wait for every frame and others that sleep.
void ResumeTasks(benchmark::State& state)
{
    const auto things = MakeThings(int(state.range(0)));
    double clock = 0;
    Engine::Time::BeginFrame(clock);
    for (const auto& thing : things)
    {
        Engine::Tasks::Begin(Engine::Tasks::Prepare(thing.get(), Ticking(thing.get())));
        Engine::Tasks::Begin(Engine::Tasks::Prepare(thing.get(), Sleeping()));
    }

    // Plays one frame by hand: time moves first, then come the fixed steps that are due, which may
    // be none or several, then the turns after the update and at the end of the frame.
    const auto frame = [&] {
        clock += 1.0 / 60;
        Engine::Time::BeginFrame(clock);
        while (Engine::Time::BeginFixedStep())
        {
            Engine::Tasks::ResumeAfterFixedStep();
            Engine::Time::EndFixedStep();
        }
        Engine::Tasks::ResumeAfterUpdate();
        Engine::Tasks::ResumeAtEndOfFrame();
    };
    // Gets the first turns of the newly begun tasks out of the way before counting.
    for (int i = 0; i < 3; ++i)
        frame();

    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state)
        frame();
    CountAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Neither kind of task ends by itself, so the run's state is reset here, while the things that
    // own the tasks still exist.
    Engine::ResetRunLocals();
}

} // namespace

BENCHMARK(ResolveRefs);
BENCHMARK(RaiseEvent)->Arg(8)->Arg(256);
BENCHMARK(WalkRegistry)->Arg(1000);
BENCHMARK(ResumeTasks)->Arg(1000)->Unit(benchmark::kMicrosecond);
