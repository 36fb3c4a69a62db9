#include "bench/AllocationCounter.h"
#include "bench/BenchGame.h"

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

#include <benchmark/benchmark.h>

#include <array>

namespace
{

using namespace Engine;

/// Columns of the field of colliders; they stand two units apart.
constexpr int columns = 40;

Vector2 PlaceOf(int index)
{
    const int row = index / columns;
    const int column = index % columns;
    return {float(column) * 2, float(row) * 2};
}

/// Boxes, circles and polygons with a hole, turned and at several depths, the way a room's hotspots are.
void MakeField(int count)
{
    for (int i = 0; i < count; ++i)
    {
        const Ref<GameObject> object = GameObject::Create("Collider" + std::to_string(i));
        object->GetTransform()->SetPosition(Vector3(PlaceOf(i), float(i % 5)));
        object->GetTransform()->SetLocalEulerAngles({0, 0, float(i % 7) * 13});
        switch (i % 3)
        {
        case 0: object->AddComponent<BoxCollider2D>([](BoxCollider2D& box) { box.SetSize({1.2f, 0.8f}); }); break;
        case 1: object->AddComponent<CircleCollider2D>([](CircleCollider2D& circle) { circle.SetRadius(0.6f); }); break;
        default:
            object->AddComponent<PolygonCollider2D>([](PolygonCollider2D& polygon) {
                polygon.SetPath(0, {{-0.7f, -0.7f}, {0.7f, -0.7f}, {0.7f, 0.7f}, {-0.7f, 0.7f}});
                polygon.SetPath(1, {{-0.3f, -0.3f}, {0.3f, -0.3f}, {0.3f, 0.3f}, {-0.3f, 0.3f}});
            });
        }
    }
}

/// Points spread over the field, some on colliders and some between them.
Vector2 ProbeOf(int step, int count)
{
    return PlaceOf(int((long long)step * 7919 % count)) +
           Vector2(float(step % 3) * 0.4f - 0.4f, float(step % 5) * 0.2f - 0.4f);
}

template <class Query>
void MeasureQueries(benchmark::State& state, Query query)
{
    BenchGame game({"Main"});
    if (!game.Start(state))
        return;
    const int count = int(state.range(0));
    MakeField(count);
    game.RunFrame();
    query(0, count);

    int step = 0;
    int hits = 0;
    const std::uint64_t allocationsBefore = AllocationCounter::Count();
    for (auto _ : state)
        hits += query(++step, count);
    const auto allocations = static_cast<double>(AllocationCounter::Count() - allocationsBefore);

    state.counters["colliders"] = double(count);
    state.counters["hitRate"] = double(hits) / double(state.iterations());
    state.counters["allocationsPerQuery"] = allocations / double(state.iterations());
}

/// A tap: the collider at a point, lowest z first.
void PointQueryAmongColliders(benchmark::State& state)
{
    MeasureQueries(state, [](int step, int count) {
        const Ref<Collider2D> found = Physics2D::OverlapPoint(ProbeOf(step, count));
        benchmark::DoNotOptimize(found);
        return found ? 1 : 0;
    });
}

/// The same tap answered by testing every collider, for scale: what the broad phase saves.
void PointTestOfEveryCollider(benchmark::State& state)
{
    std::vector<Ref<Collider2D>> all;
    MeasureQueries(state, [&all](int step, int count) {
        if (all.empty())
            all = FindObjectsOfType<Collider2D>();
        const Vector2 point = ProbeOf(step, count);
        int found = 0;
        for (const Ref<Collider2D>& collider : all)
            found += collider->OverlapPoint(point) ? 1 : 0;
        benchmark::DoNotOptimize(found);
        return found > 0 ? 1 : 0;
    });
}

/// Every hit of a ray of ten units across the field, into a buffer.
void RayAmongColliders(benchmark::State& state)
{
    std::array<RaycastHit2D, 16> hits;
    MeasureQueries(state, [&hits](int step, int count) {
        const Vector2 direction = Math::Rotated({1, 0}, float(step % 360));
        const int found = Physics2D::RaycastNonAlloc(ProbeOf(step, count), direction, hits, 10);
        benchmark::DoNotOptimize(hits);
        return found;
    });
}

/// A frame of the field at rest with a few bodies lying on it: the fixed steps and their contacts should allocate
/// nothing.
void FrameWithRestingBodies(benchmark::State& state)
{
    BenchGame game({"Main"});
    if (!game.Start(state))
        return;
    MakeField(int(state.range(0)));
    const Ref<GameObject> ground = GameObject::Create("Ground");
    ground->GetTransform()->SetPosition({40, -3, 0});
    ground->AddComponent<BoxCollider2D>([](BoxCollider2D& box) { box.SetSize({100, 1}); });
    for (int i = 0; i < 20; ++i)
    {
        const Ref<GameObject> crate = GameObject::Create("Crate" + std::to_string(i));
        crate->GetTransform()->SetPosition({float(i) * 4, -2, 0});
        crate->AddComponent<BoxCollider2D>([](BoxCollider2D& box) { box.SetSize({0.5f, 0.5f}); });
        crate->AddComponent<Rigidbody2D>();
    }
    for (int i = 0; i < 120; ++i)
        game.RunFrame();

    const std::uint64_t allocationsBefore = AllocationCounter::Count();
    for (auto _ : state)
        game.RunFrame();
    const auto allocations = static_cast<double>(AllocationCounter::Count() - allocationsBefore);
    state.counters["allocationsPerFrame"] = allocations / double(state.iterations());
}

} // namespace

BENCHMARK(PointQueryAmongColliders)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kNanosecond);
BENCHMARK(PointTestOfEveryCollider)->Arg(1'000)->Unit(benchmark::kNanosecond);
BENCHMARK(RayAmongColliders)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kNanosecond);
BENCHMARK(FrameWithRestingBodies)->Arg(1'000)->Unit(benchmark::kMicrosecond);
