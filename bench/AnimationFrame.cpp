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
    if (!game.Start(state))
        return;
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

namespace
{

/// The same objects with a head that nods over the base clip on a layer of its own, blended by half, and leans by an
/// additive layer: the layers too should allocate nothing at rest.
void FrameOfLayeredAnimations(benchmark::State& state)
{
    BenchGame game({"Main"});
    if (!game.Start(state))
        return;
    const auto makeClip = [](std::string_view path, std::initializer_list<const char*> fields) {
        const Engine::Ref<Engine::AnimationClip> clip = Engine::Assets::Create<Engine::AnimationClip>();
        clip->wrapMode = Engine::WrapMode::Loop;
        for (const char* field : fields)
            clip->curves.push_back(
                {.path = std::string(path), .field = field, .keys = Engine::AnimationCurve::EaseInOut(0, 0, 2, 1)});
        return clip;
    };
    const Engine::Ref<Engine::AnimationClip> walk = makeClip("", {"position.x", "position.y"});
    const Engine::Ref<Engine::AnimationClip> nod = makeClip("Head", {"rotation.x"});
    const Engine::Ref<Engine::AnimationClip> lean = makeClip("Head", {"rotation.z", "position.y"});
    for (int i = 0; i < state.range(0); ++i)
    {
        const Engine::Ref<Engine::GameObject> body = Engine::GameObject::Create("Animated" + std::to_string(i));
        Engine::GameObject::Create("Head")->GetTransform()->SetParent(body->GetTransform());
        body->AddComponent<Engine::Animation>([&](Engine::Animation& animation) { animation.clip = walk; });
        const Engine::Ref<Engine::Animation> animation = body->GetComponent<Engine::Animation>();
        Engine::AnimationState& nodding = animation->AddClip(nod, "Nod");
        nodding.layer = 1;
        nodding.weight = 0.5f;
        Engine::AnimationState& leaning = animation->AddClip(lean, "Lean");
        leaning.layer = 2;
        leaning.blendMode = Engine::AnimationBlendMode::Additive;
        animation->Play("Nod");
        animation->Play("Lean");
    }
    game.MeasureFrames(state);

    state.counters["objects"] = static_cast<double>(state.range(0));
}

} // namespace

BENCHMARK(FrameOfLayeredAnimations)->Arg(1'000)->Unit(benchmark::kMicrosecond);
