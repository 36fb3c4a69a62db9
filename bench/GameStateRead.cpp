#include "bench/AllocationCounter.h"
#include "bench/FrameworkGame.h"

#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"

#include <benchmark/benchmark.h>

namespace
{

/// The game state is derived on every read, many times a frame, so a read must stay cheap and allocate nothing.
void GameStateRead(benchmark::State& state)
{
    BenchGame game({"Main"});
    if (!StartFramework(game))
    {
        state.SkipWithError("The framework did not start");
        return;
    }
    const Engine::Ref<Ovix::StateHandler> handler = Ovix::VaraZirizev::GetStateHandler();
    handler->SetEnforceCutsceneMode(state.range(0) != 0);

    const std::uint64_t allocationsBefore = AllocationCounter::Count();
    for (auto _ : state)
        benchmark::DoNotOptimize(handler->GetGameState());
    const auto allocations = static_cast<double>(AllocationCounter::Count() - allocationsBefore);
    state.counters["allocationsPerRead"] = allocations / static_cast<double>(state.iterations());
}

} // namespace

// 0: every rule is asked and none holds (Normal); 1: a forced cutscene answers early.
BENCHMARK(GameStateRead)->Arg(0)->Arg(1);
