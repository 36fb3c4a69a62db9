#include "bench/BenchGame.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

namespace
{

/// A frame in which a thousand objects each move back and forth by an endless tween; at rest it should allocate
/// nothing.
void FrameOfRunningTweens(benchmark::State& state)
{
    BenchGame game({"Main"});
    if (!game.Start(state))
        return;
    for (int i = 0; i < state.range(0); ++i)
    {
        const Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("Moving" + std::to_string(i));
        Engine::Tweens::LocalMove(object->GetTransform(), {4, 2, 0}, 1.5f)
            .SetLoops(-1, Engine::LoopType::Yoyo)
            .SetEase(Engine::Ease::InOutSine);
    }
    game.MeasureFrames(state);

    state.counters["tweens"] = static_cast<double>(Engine::Tweens::Count());
}

} // namespace

BENCHMARK(FrameOfRunningTweens)->Arg(1'000)->Unit(benchmark::kMicrosecond);
