/*
 * Checks path finding over a ground made of a mesh collider, where the mesh's vertices serve as
 * the waypoints. StartOn writes the mesh and a scene whose navigation uses it; a test may swap the
 * ground's components or add objects as JSON. Most tests then ask the engine directly for paths,
 * clear lines and line breaks, with points chosen from the L's known outline. The last goes
 * through the whole game instead, from a tap on the screen to the walk that it starts.
 */
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "framework/characters/NavigationEngine_meshCollider.h"
#include "framework/characters/NavigationManager.h"
#include "framework/core/EventManager.h"
#include "tests/support/GameTest.h"

using namespace Ovix;
using Engine::Vector3;
using testing::ElementsAre;

namespace
{

/// A 3D scene whose ground is a mesh collider: an L of (0, 0), (10, 0), (10, 2), (2, 2), (2, 10), (0, 10) on the x-z
/// plane, and, in the same mesh, an island square from (20, 0) to (22, 2).
class MeshColliderPathFinder : public GameTest
{
public:
    /// `meshComponents` are the ground's components besides its NavigationMesh, each followed by a comma.
    void StartOn(std::string_view meshComponents = R"({"type": "MeshCollider", "sharedMesh": "meshes/Ground.json"},)",
                 std::string_view moreObjects = {})
    {
        // Vertices 0 to 5 are the L and 6 to 9 the island. No triangle joins the two groups, so
        // there is no ground between them. Vertex 3, at (2, 2), is the inner corner that paths
        // from one arm to the other turn at.
        WriteContent("meshes/Ground.json", R"({"type": "CollisionMesh",
            "vertices": [[0, 0, 0], [10, 0, 0], [10, 0, 2], [2, 0, 2], [2, 0, 10], [0, 0, 10],
                         [20, 0, 0], [22, 0, 0], [22, 0, 2], [20, 0, 2]],
            "triangles": [0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 6, 7, 8, 6, 8, 9]})");
        // The layer has to be named before the scene loads, since the ground and the crate are
        // both put on it.
        PatchContent("game.json", R"({"layers": ["NavMesh"]})");
        WriteGameScene("Main",
                       R"({"name": "Ground", "components": [)" + std::string(meshComponents) +
                           R"( {"type": "NavigationMesh"}]})" + std::string(moreObjects),
                       R"("navigationMethod": "meshCollider", "navMesh": "Ground")");
        Start();
    }

    // The cast is to a reference, so a scene that got another kind of engine throws std::bad_cast
    // here. This function shares its name with the Engine namespace, but lookup before :: skips
    // functions, so Engine::Layers and the like still work in the tests.
    NavigationEngine_meshCollider& Engine()
    {
        return dynamic_cast<NavigationEngine_meshCollider&>(
            *GetGameEngine()->GetComponent<NavigationManager>()->navigationEngine);
    }
    std::vector<Vector3> Path(Vector3 from, Vector3 to) { return Engine().GetPointsArray(from, to, {}); }
};

} // namespace

TEST_F(MeshColliderPathFinder, AClearLineGoesStraightAndACornerIsWalkedRoundByTheMeshsVertices)
{
    StartOn();
    EXPECT_EQ(Find("Ground")->Layer(), Engine::Layers::NameToLayer("NavMesh"));
    EXPECT_THAT(Path({1, 0, 1}, {9, 0, 1}), ElementsAre(IsNear(Vector3(9, 0, 1)))) << "the start is dropped";
    // The straight line runs through (5, 0, 5), which is off the L, so the path bends at the inner
    // corner.
    EXPECT_THAT(Path({9, 0, 1}, {1, 0, 9}), ElementsAre(IsNear(Vector3(2, 0, 2)), IsNear(Vector3(1, 0, 9))));
    EXPECT_FALSE(Engine().pathFailed);
    // The vertex (2, 0, 10) is about 3.6 from the target and (2, 0, 2) about 6.7. The line to the
    // nearer one stays on the upright arm, so it needs no other point.
    EXPECT_THAT(Path({1, 0, 1}, {5, 0, 8}), ElementsAre(IsNear(Vector3(2, 0, 10))))
        << "a target off the ground becomes its nearest vertex";
}

TEST_F(MeshColliderPathFinder, AGreedySearchWithNoWayThroughFailsAfterOneRoundMoreThanTheVertices)
{
    StartOn();
    // The target is on the island, so no vertex of the L ever has a clear line to it.
    const std::vector<Vector3> path = Engine().FindComplexPath({1, 0, 1}, {21, 0, 1}, false);
    EXPECT_TRUE(Engine().pathFailed);
    EXPECT_EQ(path.size(), 1u + 6u) << "the origin, then each of the L's vertices in turn until none is left";
    EXPECT_THAT(path.front(), IsNear(Vector3(1, 0, 1)));

    EXPECT_TRUE(Engine().IsLineClear({1, 0, 1}, {1, 3, 9}, false)) << "ends are levelled first";
    EXPECT_FALSE(Engine().IsLineClear({1, 0, 1}, {21, 0, 1}, false));
    // A zero vector is the answer when the line has no break.
    EXPECT_EQ(Engine().GetLineBreak({1, 0, 1}, {9, 0, 1}), Vector3{}) << "nothing stands on the ground";

    // The arm is 2 wide here, so points up to 0.9 from (1, 0, 5) are still on it, at x from 0.1 to
    // 1.9. Getting the point itself back is accepted as well.
    const Vector3 near = Engine().GetPointNear({1, 0, 5}, 0.5f, 0.9f);
    EXPECT_TRUE(Engine().IsLineClear({1, 0, 5}, near, false) || near == Vector3(1, 0, 5));
}

TEST_F(MeshColliderPathFinder, GroundWithoutAMeshSaysSo)
{
    StartOn(R"({"type": "MeshCollider"},)");
    // Contains is used because the scene may give other warnings too, such as the one for having
    // no player.
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("Ground has no MeshCollider mesh.")));
    EXPECT_TRUE(Engine().CreateVertexArray({}).empty());
}

TEST_F(MeshColliderPathFinder, GroundWithoutAColliderSaysSoAndPathsGoStraight)
{
    StartOn("");
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("A Collider component must be attached to Ground "
                                                                     "for pathfinding to work - please attach one.")));
    // (3, 0, 3) lies outside the L. With a collider it would have been moved to a vertex; without
    // one it is kept as it is.
    EXPECT_THAT(Path({1, 0, 1}, {3, 0, 3}), ElementsAre(IsNear(Vector3(3, 0, 3)))) << "straight to the target";
}

TEST_F(MeshColliderPathFinder, SomethingStandingOnTheGroundBreaksALineUnlessOthersAreIgnored)
{
    // The crate is on the NavMesh layer like the ground. Its box is one unit wide around x = 5, so
    // it begins at 4.5, and its underside rests on the ground at y = 0.
    StartOn(R"({"type": "MeshCollider", "sharedMesh": "meshes/Ground.json"},)",
            R"(, {"name": "Crate", "layer": "NavMesh", "position": [5, 0.5, 1],
                  "components": [{"type": "BoxCollider"}]})");
    // The last argument tells whether other colliders are ignored; with true, only the ground
    // itself counts.
    EXPECT_FALSE(Engine().IsLineClear({1, 0, 1}, {9, 0, 1}, false));
    EXPECT_TRUE(Engine().IsLineClear({1, 0, 1}, {9, 0, 1}, true));
    const Vector3 lineBreak = Engine().GetLineBreak({1, 0, 1}, {9, 0, 1});
    EXPECT_NEAR(lineBreak.x, 4.5f, 0.1f) << "where the crate begins";

    const std::vector<Vector3> path = Path({1, 0, 1}, {9, 0, 1});
    // An empty path has no last point, so the test must stop here rather than call back().
    ASSERT_FALSE(path.empty());
    EXPECT_THAT(path.back(), IsNear(Vector3(9, 0, 1)))
        << "the L's vertices lead round nothing: it gives up at the crate";
}

TEST_F(MeshColliderPathFinder, AClickOnTheGroundFarAlongTheDepthWalksThePlayerThere)
{
    // Patched before StartOn, so that the game starts with touch input.
    PatchManager("SettingsManager", R"({"inputMethod": "TouchScreen"})");
    StartOn(R"({"type": "MeshCollider", "sharedMesh": "meshes/Ground.json"},)",
            R"(, {"name": "Hero", "position": [1, 0, 1], "components": [{"type": "Player"}, {"type": "Paths"}]})");
    TakeWarnings();
    const Ref<Transform> view = Find("MainCamera")->GetTransform();
    // The camera hangs over the ground and looks straight down, so the player and the target are
    // both in front of it. It must be in place before the target is turned into a screen point
    // below.
    view->SetPosition({1, 20, 5});
    view->SetForward({0, -1, 0});
    RunFrames(6); // the scene's start arms the click delay, as after a click
    std::vector<std::vector<Vector3>> walks;
    // Declared after the list it fills, so the subscription goes before the list does.
    const auto subscription = EventManager::OnPointAndClick.Subscribe(
        [&](const std::vector<Vector3>& points, bool) { walks.push_back(points); });

    // Straight along the depth from the player: the same x and y as where he stands.
    const Vector3 screen = Engine::Camera::Main()->WorldToScreenPoint({1, 0, 9});
    for (const Engine::TouchPhase phase : {Engine::TouchPhase::Began, Engine::TouchPhase::Ended})
        Device().Inject(
            {.kind = Engine::DeviceEvent::Kind::Touch, .position = Vector2(screen), .finger = 1, .phase = phase});
    // Both phases are already queued, and the two frames give the game time to take in the press
    // and the release.
    RunFrames(2);

    ASSERT_EQ(walks.size(), 1u) << "a tap eight units away is no tap on the player's feet";
    ASSERT_FALSE(walks[0].empty());
    // The target went to the screen and back to the ground, so the end is compared with a wider
    // tolerance.
    EXPECT_THAT(walks[0].back(), IsNear(Vector3(1, 0, 9), 0.05f));
}
