#pragma once

#include "framework/characters/NavigationEngine_PolygonCollider.h"
#include "framework/characters/NavigationManager.h"
#include "tests/support/GameTest.h"

#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider2D.h"

#include <string>

/// A game whose scene walks on 2D polygon colliders: the object "Mesh" carries the walkable area.
class NavigationScene : public GameTest
{
public:
    /// The L-shaped area (0,0), (10,0), (10,2), (2,2), (2,10), (0,10).
    static constexpr std::string_view lShape = "[[0, 0], [10, 0], [10, 2], [2, 2], [2, 10], [0, 10]]";

    /// `paths` are the collider's paths, separated by commas, `morePaths` those of a second collider; `meshFields` more
    /// fields of its NavigationMesh; `objects` more objects.
    void StartOn(std::string_view paths, std::string_view meshFields = R"("characterEvasion": "None")",
                 std::string_view objects = {}, std::string_view morePaths = {})
    {
        PatchContent("game.json", R"({"layers": ["NavMesh"]})");
        std::string scene = R"({"name": "Mesh", "components": [{"type": "PolygonCollider2D", "isTrigger": true,
            "paths": [)" + std::string(paths) +
                            "]}, ";
        if (!morePaths.empty())
            scene += R"({"type": "PolygonCollider2D", "isTrigger": true, "paths": [)" + std::string(morePaths) + "]}, ";
        scene += R"({"type": "NavigationMesh", )" + std::string(meshFields) + "}]}";
        if (!objects.empty())
            scene += ", " + std::string(objects);
        WriteGameScene("Main", scene, R"("navigationMethod": "PolygonCollider", "navMesh": "Mesh")");
        Start();
        Warnings();
    }

    Ovix::NavigationEngine_PolygonCollider& Engine()
    {
        auto* engine = dynamic_cast<Ovix::NavigationEngine_PolygonCollider*>(
            GetGameEngine()->GetComponent<Ovix::NavigationManager>()->navigationEngine.get());
        EXPECT_NE(engine, nullptr);
        return *engine;
    }

    std::vector<Engine::Vector3> Path(Engine::Vector2 from, Engine::Vector2 to, Engine::Ref<Ovix::Char> walker = {})
    {
        return Engine().GetPointsArray(Engine::Vector3(from, 0), Engine::Vector3(to, 0), walker);
    }

    /// Every sample of the line queried of the physics, as the path-finder's line test is defined.
    bool PlainLineClear(Engine::Vector2 from, Engine::Vector2 to)
    {
        const float radius = Engine().searchRadius;
        const Engine::LayerMask mask = Engine::LayerMask::Of(Find("Mesh")->Layer());
        const float length = Engine::Math::Distance(from, to);
        if (length == 0)
            return true;
        const Engine::Vector2 u = (to - from) / length;
        const float step = 100 * radius * radius;
        for (int k = 0; float(k) * step < length; ++k)
            if (!Engine::Physics2D::OverlapCircle(from + u * (float(k) * step), radius, mask))
                return false;
        return true;
    }

    /// Every leg of the walk from `from` stays within `slack` of the walkable area.
    bool StaysOnArea(Engine::Vector2 from, const std::vector<Engine::Vector3>& path, float slack = 0.03f)
    {
        Engine::PolygonCollider2D& area = *Find("Mesh")->GetComponent<Engine::PolygonCollider2D>();
        Engine::Vector2 at = from;
        for (const Engine::Vector3& point : path)
        {
            const Engine::Vector2 to(point);
            for (float t = 0; t <= 1; t += 0.01f)
                if (!area.WorldShape().OverlapsCircle(Engine::Math::Lerp(at, to, t), slack))
                    return false;
            at = to;
        }
        return true;
    }
};
