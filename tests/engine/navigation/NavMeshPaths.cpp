/*
 * Bakes a navigation mesh from a floor split by a wall and checks paths, raycasts, point sampling
 * and a walking agent against it. The fixture makes the two boxes, and each test that needs a mesh
 * bakes it first, because queries fail without one. The mesh is reached through static calls and
 * not through an object of the test, so the fixture clears it afterwards. The expected numbers
 * follow from the box sizes and a walker's radius of about 0.5.
 */
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using testing::FloatNear;

namespace
{

/// A floor of 10 by 10 whose top is at y = 0, split by a wall from its near edge up to z = 2, with a way round
/// behind the wall's end.
class NavMeshPaths : public EngineTest
{
protected:
    // The wall spans x from -0.25 to 0.25 and z from -1.5 - 3.5 = -5 to -1.5 + 3.5 = 2. That
    // closes the near side and leaves a gap from z = 2 to the floor's far edge at 5.
    void SetUp() override
    {
        EngineTest::SetUp();
        Start();
        floor = Box("Floor", {0, -0.1f, 0}, {10, 0.2f, 10});
        wall = Box("Wall", {0, 1, -1.5f}, {0.5f, 2, 7});
    }
    void TearDown() override
    {
        // The mesh belongs to no test object. Left in place it could reach the next test, and the
        // one that expects no mesh at the start would fail.
        NavMesh::Clear();
        EngineTest::TearDown();
    }

    Ref<Collider> Box(std::string name, Vector3 position, Vector3 size)
    {
        const Ref<BoxCollider> box = AddObject(std::move(name), position)->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }

    // The floor is passed as ground to walk on and the wall only as an obstacle, so the wall's top
    // offers no place to walk.
    bool Bake()
    {
        const Ref<Collider> walkable[] = {floor};
        const Ref<Collider> obstacles[] = {wall};
        return NavMesh::Bake(walkable, obstacles);
    }

    Ref<Collider> floor;
    Ref<Collider> wall;
};

} // namespace

TEST_F(NavMeshPaths, APathGoesRoundAnObstacleAndEndsAtTheTarget)
{
    ASSERT_TRUE(Bake());
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-3, 0, -3}, {3, 0, -3}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // A straight path has two corners, its ends; a way round needs at least one more between them.
    ASSERT_GE(path.corners.size(), 3u) << "not straight through the wall";
    EXPECT_THAT(path.corners.front(), IsNear(Vector3(-3, 0, -3), 0.1f));
    EXPECT_THAT(path.corners.back(), IsNear(Vector3(3, 0, -3), 0.1f));
    // Starts at the floor's near edge, the lowest z a corner can have.
    float farthest = -5;
    for (const Vector3& corner : path.corners)
        farthest = std::max(farthest, corner.z);
    // The wall ends at z = 2 and the radius adds 0.5, so the turn is due near 2.5. The upper bound
    // rejects a needlessly wide detour.
    EXPECT_GT(farthest, 2.4f) << "round the wall's end, keeping the walker's radius from it";
    EXPECT_LT(farthest, 3.5f);

    NavMeshHit hit;
    // True means that something was hit, so here success is the blocked case. The hit lies at the
    // wall's face less the radius: -0.25 - 0.5 = -0.75.
    EXPECT_TRUE(NavMesh::Raycast({-3, 0, -3}, {3, 0, -3}, hit)) << "the wall blocks the straight way";
    EXPECT_THAT(hit.position.x, FloatNear(-0.75f, 0.2f));
    EXPECT_FALSE(NavMesh::Raycast({-3, 0, 4}, {3, 0, 4}, hit)) << "behind it the way is open";
}

TEST_F(NavMeshPaths, AnEndOffTheMeshFailsAndSamplingFindsTheNearestPointOnIt)
{
    ASSERT_TRUE(Bake());
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({-3, 0, -3}, {8, 0, -3}, path)) << "beyond the floor";
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
    EXPECT_FALSE(NavMesh::CalculatePath({-3, 0, -3}, {0, 0, -3}, path)) << "inside the obstacle";

    NavMeshHit hit;
    // The nearest point of the mesh is at x = 4.5, which is 3.5 away from 8: out of reach for a
    // search distance of 1, within reach for 5.
    EXPECT_FALSE(NavMesh::SamplePosition({8, 0, -3}, hit, 1));
    ASSERT_TRUE(NavMesh::SamplePosition({8, 0, -3}, hit, 5));
    EXPECT_THAT(hit.position, IsNear(Vector3(4.5f, 0, -3), 0.2f)) << "the floor's edge less the walker's radius";
    EXPECT_THAT(hit.distance, FloatNear(3.5f, 0.2f));
}

TEST_F(NavMeshPaths, WithoutABakeOrWithNothingWalkableEveryQueryFails)
{
    NavMeshPath path;
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::IsBaked());
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 0}, path));
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 10));
    EXPECT_FALSE(NavMesh::Raycast({0, 0, 0}, {1, 0, 0}, hit));

    // One empty reference, not an empty list: Bake has to pass over it, report failure with a
    // warning and leave no mesh behind.
    const Ref<Collider> none[] = {Ref<Collider>{}};
    EXPECT_FALSE(NavMesh::Bake(none, {}));
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("nothing to be baked")));
    EXPECT_FALSE(NavMesh::IsBaked());
}

TEST_F(NavMeshPaths, AnAgentWalksRoundTheWallAndStopsWithinItsStoppingDistance)
{
    ASSERT_TRUE(Bake());
    const Ref<NavMeshAgent> agent = AddObject("Walker", {-3, 0, -3})->AddComponent<NavMeshAgent>();
    agent->speed = 4;
    agent->stoppingDistance = 0.5f;
    ASSERT_TRUE(agent->IsOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({3, 0, -3}));
    // Even by way of the single point (0, 0, 2.5) each half measures about 6.26, some 12.5 in all.
    EXPECT_GT(agent->RemainingDistance(), 12) << "the way round is longer than the six units straight across";

    float farthest = -5;
    // The path is dropped on arrival, which ends the loop. The limit of 600 frames makes a stuck
    // agent fail the check below instead of running on forever.
    for (int frame = 0; frame < 600 && agent->HasPath(); ++frame)
    {
        RunFrame();
        farthest = std::max(farthest, agent->GetTransform()->Position().z);
    }
    EXPECT_FALSE(agent->HasPath());
    EXPECT_GT(farthest, 2.4f);
    EXPECT_THAT(Math::Distance(agent->GetTransform()->Position(), {3, 0, -3}), FloatNear(0.5f, 0.1f));
    EXPECT_GT(agent->GetTransform()->Forward().z, -1) << "it turned to walk";

    EXPECT_TRUE(agent->Warp({-4, 0, 4}));
    EXPECT_THAT(agent->GetTransform()->Position(), IsNear(Vector3(-4, 0, 4), 0.1f));
    // A point off the mesh is refused.
    EXPECT_FALSE(agent->Warp({20, 0, 20}));
}
