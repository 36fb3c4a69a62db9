/*
 * Times path requests between three fixed pairs of points in a polygon room and counts the
 * allocations per request. Ring writes one outline as text, Room combines five of them into the
 * scene's objects, and the benchmark starts the framework on that scene. The navigation settings,
 * and any standing characters, are in place before the manager's OnAwake and the frame that
 * follows it, and the searches then go straight to the manager's engine.
 */
#include "bench/AllocationCounter.h"
#include "bench/FrameworkGame.h"

#include "framework/characters/Char.h"
#include "framework/characters/NavigationEngine.h"
#include "framework/characters/NavigationManager.h"
#include "framework/characters/NavigationMesh.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"

#include "engine/physics2d/CircleCollider2D.h"
#include "engine/scene/GameObject.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace
{

using Engine::Vector2, Engine::Vector3;

/// A ring of `corners` points round `centre`, as a JSON path.
std::string Ring(Vector2 centre, Vector2 radius, int corners)
{
    std::string path = "[";
    for (int i = 0; i < corners; ++i)
    {
        // Stops one step short of the full turn, so the first point is not repeated at the end.
        // With 12 corners the step is 30 degrees and the last point lies at 330; round (-5, 0)
        // with radius 1 the first is (-4, 0).
        const float angle = 2 * std::numbers::pi_v<float> * float(i) / float(corners);
        path += (i ? ", [" : "[") + std::to_string(centre.x + radius.x * std::cos(angle)) + ", " +
                std::to_string(centre.y + radius.y * std::sin(angle)) + "]";
    }
    return path + "]";
}

/// A room of 20 corners with four pillars of 12: 68 corners in all.
std::string Room()
{
    const Vector2 pillars[] = {{-5, 0}, {-1.5f, 2}, {2, -2}, {5.5f, 0.5f}};
    // The holes are given by object name, so these four names have to match those built in the
    // loop below.
    std::string objects = R"({"name": "Mesh", "components": [{"type": "PolygonCollider2D", "isTrigger": true,
        "paths": [)" + Ring({0, 0}, {10, 6}, 20) +
                          R"(]}, {"type": "NavigationMesh", "characterEvasion": "None",
        "polygonColliderHoles": ["Pillar0", "Pillar1", "Pillar2", "Pillar3"]}]})";
    // Each pillar brings its own leading comma, so the text is a run of objects with no brackets
    // round the whole.
    for (int i = 0; i < 4; ++i)
        objects += R"(, {"name": "Pillar)" + std::to_string(i) +
                   R"(", "components": [{"type": "PolygonCollider2D", "paths": [)" + Ring(pillars[i], {1, 1}, 12) +
                   "]}]}";
    return objects;
}

/// A path request across the room, round its pillars: with character evasion off, the corners' graph is kept between
/// requests; with it on, five standing characters are cut out and the corners change on every request.
void PolygonPathSearch(benchmark::State& state)
{
    BenchGame game({"Main"});
    game.Write("game.json", R"({"productName": "Bench", "scenes": ["Main"], "layers": ["NavMesh"]})");
    if (!StartFramework(game, Room()))
    {
        state.SkipWithError("The framework did not start");
        return;
    }
    const Engine::Ref<Ovix::SceneSettings> sceneSettings = Ovix::VaraZirizev::GetSceneSettings();
    const Engine::Ref<Ovix::NavigationMesh> mesh = Engine::FindObjectOfType<Ovix::NavigationMesh>();
    sceneSettings->navigationMethod = Ovix::Ovix_NavigationMethod::PolygonCollider;
    sceneSettings->navMesh = mesh;

    const bool evasion = state.range(0) != 0;
    if (evasion)
    {
        mesh->characterEvasion = Ovix::CharacterEvasion::OnlyStationaryCharacters;
        const Vector2 standing[] = {{-7, 3}, {0, -4}, {3.5f, 2.5f}, {7.5f, -2}, {-3, -3}};
        // Each stander keeps clear of the pillars: the nearest centres are about 2.8 apart,
        // against radii of 1 and 0.4.
        for (const Vector2& at : standing)
        {
            const Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("Stander");
            object->GetTransform()->SetPosition(Vector3(at, 0));
            object->AddComponent<Engine::CircleCollider2D>()->SetRadius(0.4f);
            Ovix::VaraZirizev::GetStateHandler()->Register(object->AddComponent<Ovix::Char>());
        }
    }
    const Engine::Ref<Ovix::NavigationManager> manager = Ovix::VaraZirizev::GetNavigationManager();
    manager->OnAwake(mesh);
    game.RunFrame();
    Ovix::NavigationEngine& engine = *manager->navigationEngine;

    // A straight line between the first pair or the third is blocked by pillars, while the second
    // pair's line passes between them.
    const Vector3 ends[][2] = {{{-9, 0, 0}, {9, 0, 0}}, {{-6, -3, 0}, {7, 3, 0}}, {{-1.5f, 4, 0}, {2, -4.5f, 0}}};
    // One untimed search per pair comes before the allocation count is taken, so what a first
    // request sets up stays out of the figures.
    std::size_t points = 0;
    for (const auto& pair : ends)
        points += engine.GetPointsArray(pair[0], pair[1], {}).size();

    int step = 0;
    const std::uint64_t allocationsBefore = AllocationCounter::Count();
    for (auto _ : state)
    {
        const auto& pair = ends[std::size_t(step++ % 3)];
        benchmark::DoNotOptimize(engine.GetPointsArray(pair[0], pair[1], {}));
    }
    const auto allocations = static_cast<double>(AllocationCounter::Count() - allocationsBefore);
    // The room's own corners, 20 + 4 * 12; those added by cutting out characters are not counted.
    state.counters["corners"] = 68;
    state.counters["pointsOfThreePaths"] = double(points);
    state.counters["allocationsPerSearch"] = allocations / static_cast<double>(state.iterations());
}

} // namespace

// 0: character evasion off; 1: five standing characters cut out.
BENCHMARK(PolygonPathSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
