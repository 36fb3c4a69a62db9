#include "bench/AllocationCounter.h"
#include "bench/BenchGame.h"

#include "framework/core/AdvGame.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{

/// Labels are converted every frame, and most hold no token: such a text must come back at once. The argument is the
/// label's length; a short one fits in the string itself, a longer one is copied to the heap on return.
void ConvertTokensWithoutTokens(benchmark::State& state)
{
    BenchGame game({"Main"});
    if (!game.Start(state))
        return;
    const std::string label = std::string("Walk to the old harbour gate by the lighthouse").substr(0, state.range(0));

    const std::uint64_t allocationsBefore = AllocationCounter::Count();
    for (auto _ : state)
    {
        std::string converted = Ovix::AdvGame::ConvertTokens(label);
        benchmark::DoNotOptimize(converted);
    }
    const auto allocations = static_cast<double>(AllocationCounter::Count() - allocationsBefore);
    state.counters["allocationsPerCall"] = allocations / static_cast<double>(state.iterations());
}

} // namespace

BENCHMARK(ConvertTokensWithoutTokens)->Arg(12)->Arg(46)->Unit(benchmark::kNanosecond);
