#include "bench/BenchGame.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/scene/GameObject.h"

#include <benchmark/benchmark.h>

namespace
{

/// A frame of a scene whose objects each have an animator at rest: parameters untouched, a looping state of two
/// curves on a base layer and a still one on a second layer at half weight. It should allocate nothing.
void FrameOfAnimatorsAtRest(benchmark::State& state)
{
    BenchGame game({"Main"});
    if (!game.Start(state))
        return;
    const Engine::Ref<Engine::AnimationClip> walk = Engine::Assets::Create<Engine::AnimationClip>();
    walk->wrapMode = Engine::WrapMode::Loop;
    for (const char* field : {"position.x", "rotation.z"})
        walk->curves.push_back({.field = field, .keys = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1)});
    const Engine::Ref<Engine::AnimationClip> lean = Engine::Assets::Create<Engine::AnimationClip>();
    lean->curves.push_back({.field = "position.y", .keys = Engine::AnimationCurve::Linear(0, 0, 1, 1)});

    const Engine::Ref<Engine::AnimatorController> controller = Engine::Assets::Create<Engine::AnimatorController>();
    controller->parameters.push_back({.name = "Speed"});
    Engine::AnimatorController::Layer base{.name = "Base"};
    base.states.push_back({.name = "Walk", .clip = walk});
    base.states.push_back({.name = "Idle"});
    base.transitions.push_back(
        {.from = "Walk",
         .to = "Idle",
         .conditions = {{.parameter = "Speed", .mode = Engine::AnimatorConditionMode::Less, .threshold = -1}}});
    Engine::AnimatorController::Layer upper{.name = "Upper", .weight = 0.5f};
    upper.states.push_back({.name = "Lean", .clip = lean});
    controller->layers = {base, upper};

    for (int i = 0; i < state.range(0); ++i)
        Engine::GameObject::Create("Animated" + std::to_string(i))
            ->AddComponent<Engine::Animator>([&](Engine::Animator& animator) { animator.controller = controller; });
    game.MeasureFrames(state);

    state.counters["animators"] = static_cast<double>(state.range(0));
}

} // namespace

BENCHMARK(FrameOfAnimatorsAtRest)->Arg(1'000)->Unit(benchmark::kMicrosecond);
