#include "bench/BenchGame.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"

#include <benchmark/benchmark.h>

namespace
{

/// Casts from its object towards the origin each frame, as a camera that keeps clear of walls does.
class BenchWallAvoider final : public Engine::Component
{
public:
    void LateUpdate() override
    {
        using namespace Engine;
        const Vector3 from = GetTransform()->Position();
        RaycastHit hit;
        benchmark::DoNotOptimize(Physics::SphereCast(from, 0.3f, -from, hit, 20));
        benchmark::DoNotOptimize(Physics::Raycast(Ray{from, Math::Normalized(-from)}, hit));
    }
};

/// Frames of a scene whose bodies lie at rest on a floor, some of them inside a trigger, with a sphere cast and a ray
/// each frame. It should allocate nothing.
void PhysicsFrameAtRest(benchmark::State& state)
{
    using namespace Engine;
    BenchGame game({"Main"});
    if (!game.Start(state))
        return;
    GameObject::Create("Floor")->AddComponent<BoxCollider>([](BoxCollider& box) { box.size = {100, 1, 100}; });
    GameObject::Create("Zone")->AddComponent<BoxCollider>([](BoxCollider& box) {
        box.size = {10, 4, 10};
        box.isTrigger = true;
    });
    for (int i = 0; i < state.range(0); ++i)
    {
        const Ref<GameObject> ball = GameObject::Create("Ball" + std::to_string(i));
        const int column = i % 20;
        const int row = i / 20;
        ball->GetTransform()->SetPosition({float(column) * 1.5f - 15, 1, float(row) * 1.5f - 15});
        ball->AddComponent<SphereCollider>();
        ball->AddComponent<Rigidbody>();
    }
    const Ref<GameObject> camera = GameObject::Create("Camera");
    camera->GetTransform()->SetPosition({0, 5, -12});
    camera->AddComponent<BenchWallAvoider>();

    // The bodies settle and the contact lists reach their size.
    game.MeasureFrames(state, 600);

    state.counters["bodies"] = static_cast<double>(state.range(0));
}

} // namespace

BENCHMARK(PhysicsFrameAtRest)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);
