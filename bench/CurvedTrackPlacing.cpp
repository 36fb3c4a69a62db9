#include "bench/FrameworkGame.h"

#include "engine/scene/GameObject.h"
#include "framework/moveables/DragTrack_Curved.h"
#include "framework/moveables/Moveable_Drag.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{

/// Two hundred boxes about the scene and a wheel with a body on a curved track, whose end colliders every placing
/// moves and whose collisions it filters against every collider.
std::string Scene()
{
    std::string objects = R"({"name": "Arc", "components": [{"type": "DragTrack_Curved", "maxAngle": 120}]},
        {"name": "Wheel", "components": [{"type": "SphereCollider", "radius": 0.3},
         {"type": "Rigidbody", "useGravity": false}, {"type": "Moveable_Drag", "track": "Arc"}]})";
    for (int i = 0; i < 200; ++i)
        objects += R"(, {"name": "Box)" + std::to_string(i) + R"(", "position": [)" + std::to_string(i % 20 - 10) +
                   ", " + std::to_string(i / 20 * 2 + 5) + R"(, 0], "components": [{"type": "BoxCollider"}]})";
    return objects;
}

/// One placing of the wheel along its arc. With the filter kept (0) the colliders are walked only when they change;
/// forgotten each time (1), every placing walks all of them, as it would without the cache.
void CurvedTrackPlacing(benchmark::State& state)
{
    const bool forget = state.range(0) != 0;
    BenchGame game({"Main"});
    game.Write("resources/DragCollider.json",
               R"({"name": "DragCollider", "components": [{"type": "BoxCollider", "size": [1, 1, 0.01]}]})");
    const bool started = StartFramework(game, Scene(), R"("blackOutWhenInitialising": false)");
    const auto track = Engine::GameObject::Find("Arc")->GetComponent<Ovix::DragTrack_Curved>();
    const auto wheel = Engine::GameObject::Find("Wheel")->GetComponent<Ovix::Moveable_Drag>();
    if (!started || !track || !wheel || !wheel->maxCollider)
    {
        state.SkipWithError("The scene did not come up with the wheel's end colliders");
        return;
    }
    int step = 0;
    for (auto _ : state)
    {
        if (forget)
            wheel->collisionFilterKey = {};
        track->SetPositionAlong(static_cast<float>(step++ % 100) / 100, wheel);
    }
    benchmark::DoNotOptimize(wheel->trackValue);
}

} // namespace

BENCHMARK(CurvedTrackPlacing)->Arg(0)->Arg(1)->ArgName("forgetFilter")->Unit(benchmark::kMicrosecond);
