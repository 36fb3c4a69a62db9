#include "bench/AllocationCounter.h"
#include "bench/BenchGame.h"

#include "framework/core/ConstantID.h"
#include "framework/core/ConstantIDManager.h"

#include "engine/scene/GameObject.h"

#include <benchmark/benchmark.h>

namespace
{

/// Finding an object by its constant ID, among few registered objects or many: the cost should not grow with them.
/// The second argument is how many different IDs the lookups visit: a handful, as a frame's scripts ask for, or
/// thousands scattered over the registry, where memory rather than the index sets the pace.
void ConstantIDLookup(benchmark::State& state)
{
    BenchGame game({"Main"});
    if (!game.Start(state))
        return;
    const int count = static_cast<int>(state.range(0));
    Ovix::ConstantIDManager manager;
    for (int i = 1; i <= count; ++i)
    {
        const Engine::Ref<Ovix::ConstantID> component =
            Engine::GameObject::Create("Saved" + std::to_string(i))->AddComponent<Ovix::ConstantID>();
        // Spread over the whole range of IDs, as designers' tools give them.
        component->SetConstantID(i * 7919 % 2'000'000'011);
        manager.Register(component);
    }
    // Lookups visit the IDs in a scattered order, so that the index, not a cache line, answers them.
    std::vector<int> wanted;
    wanted.reserve(static_cast<std::size_t>(state.range(1)));
    for (int i = 0; i < state.range(1); ++i)
        wanted.push_back((1 + (i * 2654435761u) % static_cast<unsigned>(count)) * 7919 % 2'000'000'011);

    std::size_t next = 0;
    int found = 0;
    const std::uint64_t allocationsBefore = AllocationCounter::Count();
    for (auto _ : state)
    {
        const Engine::Ref<Ovix::ConstantID> component = manager.GetConstantID(wanted[next], true);
        found += static_cast<bool>(component);
        next = (next + 1) % wanted.size();
        benchmark::DoNotOptimize(component);
    }
    const auto allocations = static_cast<double>(AllocationCounter::Count() - allocationsBefore);
    if (found != static_cast<int>(state.iterations()))
        state.SkipWithError("A registered ID was not found");

    state.counters["objects"] = static_cast<double>(count);
    state.counters["distinctIDs"] = static_cast<double>(wanted.size());
    state.counters["allocationsPerLookup"] = allocations / static_cast<double>(state.iterations());
}

} // namespace

BENCHMARK(ConstantIDLookup)->ArgsProduct({{100, 100'000}, {16, 4096}})->Unit(benchmark::kNanosecond);
