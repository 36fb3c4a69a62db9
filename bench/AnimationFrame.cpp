#include "bench/AllocationCounter.h"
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
    // The first frames bind the clips and let the engine's lists reach their size.
    for (int i = 0; i < 3; ++i)
        game.RunFrame();

    const std::uint64_t allocationsBefore = AllocationCounter::Count();
    for (auto _ : state)
        game.RunFrame();
    const auto allocations = static_cast<double>(AllocationCounter::Count() - allocationsBefore);

    state.counters["objects"] = static_cast<double>(state.range(0));
    state.counters["allocationsPerFrame"] = allocations / static_cast<double>(state.iterations());
}

} // namespace

BENCHMARK(FrameOfAnimatedObjects)->Arg(1'000)->Unit(benchmark::kMicrosecond);
