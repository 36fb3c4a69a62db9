#include "bench/BenchGame.h"

#include "engine/animation/Animation.h"
#include "engine/assets/Assets.h"
#include "engine/scene/GameObject.h"

#include <benchmark/benchmark.h>

namespace
{

/// A frame of a scene whose objects each play a looping clip of three curves on their transforms; at rest it should
/// allocate nothing.
void FrameOfAnimatedObjects(benchmark::State& state)
{
    BenchGame game({"Main"});
    if (!game.Start())
    {
        state.SkipWithError("The engine did not start");
        return;
    }
    const Engine::Ref<Engine::AnimationClip> clip = Engine::Assets::Create<Engine::AnimationClip>();
    clip->wrapMode = Engine::WrapMode::Loop;
    for (const char* field : {"position.x", "position.y", "rotation.z"})
        clip->curves.push_back({.field = field, .keys = Engine::AnimationCurve::EaseInOut(0, 0, 2, 1)});
    for (int i = 0; i < state.range(0); ++i)
        Engine::GameObject::Create("Animated" + std::to_string(i))
            ->AddComponent<Engine::Animation>([&](Engine::Animation& animation) { animation.clip = clip; });
    game.MeasureFrames(state);

    state.counters["objects"] = static_cast<double>(state.range(0));
}

} // namespace

BENCHMARK(FrameOfAnimatedObjects)->Arg(1'000)->Unit(benchmark::kMicrosecond);
