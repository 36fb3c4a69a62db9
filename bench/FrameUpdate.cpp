#include "bench/BenchGame.h"
#include "bench/Spinner.h"

#include "engine/scene/GameObject.h"

#include <benchmark/benchmark.h>

namespace
{

/// A whole frame of a scene at rest whose objects each have a component that updates; it should allocate nothing.
void FrameOfUpdatingComponents(benchmark::State& state)
{
    BenchGame game({"Main"});
    if (!game.Start(state))
        return;
    Engine::Ref<Spinner> last;
    for (int i = 0; i < state.range(0); ++i)
        last = Engine::GameObject::Create("Spinner" + std::to_string(i))->AddComponent<Spinner>();
    game.MeasureFrames(state);
    if (!last || last->angle == 0)
        state.SkipWithError("The components did not update");

    state.counters["components"] = static_cast<double>(state.range(0));
}

} // namespace

BENCHMARK(FrameOfUpdatingComponents)->Arg(10'000)->Unit(benchmark::kMicrosecond);
