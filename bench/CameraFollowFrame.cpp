/*
 * Measures the time and allocations of a frame in which the framework's main camera follows a 2D
 * camera whose target walks. The scene is described in text, the cameras and target are looked up
 * once it runs, and the loop then moves the target by hand before each frame. A final check on the
 * main camera's position keeps a run in which nothing moved from passing as a result.
 */
#include "bench/AllocationCounter.h"
#include "bench/FrameworkGame.h"

#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "framework/camera/GameCamera2D.h"
#include "framework/camera/MainCamera.h"
#include "framework/core/VaraZirizev.h"

#include <benchmark/benchmark.h>

namespace
{

/// A frame in which the main camera follows a 2D camera that glides after a moving target within a backdrop's
/// limits, with a fade running: it should allocate nothing.
void CameraFollowFrame(benchmark::State& state)
{
    BenchGame game({"Main"});
    // The target is given by name, so "Walker" has to be an object of the same scene.
    const bool started = StartFramework(
        game,
        R"({"name": "Follow", "position": [0, 0, -10], "components": [{"type": "Camera"},)"
        R"( {"type": "GameCamera2D", "targetIsPlayer": false, "target": "Walker", "lockHorizontal": false,)"
        R"( "lockVertical": false, "limitHorizontal": true, "constrainHorizontal": [-10, 10], "followCursor": true}]}, {"name": "Walker"})",
        R"("blackOutWhenInitialising": false)");
    const Engine::Ref<Ovix::MainCamera> mainCamera = Ovix::VaraZirizev::GetMainCamera();
    const Engine::Ref<Engine::GameObject> follow = Engine::GameObject::Find("Follow");
    const Engine::Ref<Engine::GameObject> walker = Engine::GameObject::Find("Walker");
    // A missing object marks the benchmark skipped before any of these references is used.
    if (!started || !mainCamera || !follow || !walker)
    {
        state.SkipWithError("The framework did not start");
        return;
    }
    mainCamera->SetGameCamera(follow->GetComponent<Ovix::GameCamera2D>());
    mainCamera->fadeTexture = Engine::Assets::Create<Engine::Texture>(4, 4, Engine::Color::black);
    mainCamera->FadeOut(1000, false);
    // Lets the switch of camera and the start of the fade settle before allocations are counted.
    for (int i = 0; i < 3; ++i)
        game.RunFrame();

    float x = 0;
    const std::uint64_t allocationsBefore = AllocationCounter::Count();
    for (auto _ : state)
    {
        // The target walks 0.01 a frame and jumps back to -20 once past 20, so it spends time both
        // inside and beyond the camera's limits of -10 to 10.
        x = x > 20 ? -20 : x + 0.01f;
        walker->GetTransform()->SetPosition({x, 0, 0});
        game.RunFrame();
    }
    const auto allocations = static_cast<double>(AllocationCounter::Count() - allocationsBefore);
    // The main camera would still be at 0 had it never followed.
    if (mainCamera->Transform()->Position().x == 0)
        state.SkipWithError("The camera did not follow");
    state.counters["allocationsPerFrame"] = allocations / static_cast<double>(state.iterations());
}

} // namespace

BENCHMARK(CameraFollowFrame)->Unit(benchmark::kMicrosecond);
