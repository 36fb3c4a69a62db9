/*
 * Checks what the physics queries report about 3D colliders: rays, lines, sphere casts, overlaps,
 * bounds and closest points. A test starts the engine, places colliders at known spots and
 * compares the answers with distances worked out by hand. Most queries run without a frame in
 * between, so they also depend on the physics world taking in new and changed colliders by itself.
 * Tests that need their own content write it before Start.
 */
#include "engine/assets/Assets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineTest.h"

#include <functional>

using namespace Engine;

namespace
{

// Shared by most tests, which place their targets along positive z so that a hit's distance equals
// the z of the face it meets.
const Ray forwardFromOrigin{{0, 0, 0}, {0, 0, 1}};

} // namespace

using ColliderQueries = EngineTest;

// The world is made on demand: frames alone must not create it, while adding one collider must do
// so at once, without a frame.
TEST_F(ColliderQueries, ARunWithoutCollidersMakesNoWorldAndTheFirstColliderMakesIt)
{
    Start();
    RunFrames(5);
    EXPECT_EQ(PhysicsWorld::IfCreated(), nullptr);

    Add<BoxCollider>("Box");
    EXPECT_NE(PhysicsWorld::IfCreated(), nullptr);
}

TEST_F(ColliderQueries, ARayMeetsEachShapeOnItsNearSide)
{
    WriteContent("meshes/Quad.json", R"({"type": "CollisionMesh",
        "vertices": [[-1, -1, 0], [1, -1, 0], [1, 1, 0], [-1, 1, 0]], "triangles": [0, 1, 2, 0, 2, 3]})");
    Start();
    struct Case
    {
        const char* name;
        std::function<Ref<Collider>(GameObject&)> make;
        float distance;
    };
    // Every object stands at z 5, so the expected distance is 5 less the shape's half depth. The
    // scaled box is 1 deep times 2, giving 5 - 1 = 4; the one off its centre has its middle at 6
    // and its face at 5.5; the capsule along z is 3 long, giving 5 - 1.5 = 3.5. The quad is flat,
    // so it is met at 5 exactly.
    const Case cases[] = {
        {"box", [](GameObject& o) { return o.AddComponent<BoxCollider>([](auto& c) {
                                        c.size = {2, 2, 2};
                                    }); }, 4},
        {"scaled box",
         [](GameObject& o) {
             o.GetTransform()->SetLocalScale({3, 3, 2});
             return o.AddComponent<BoxCollider>();
         },
         4},
        {"box off its centre",
         [](GameObject& o) { return o.AddComponent<BoxCollider>([](auto& c) {
                                 c.center = {0, 0, 1};
                             }); }, 5.5f},
        {"sphere", [](GameObject& o) { return o.AddComponent<SphereCollider>([](auto& c) { c.radius = 1; }); }, 4},
        {"capsule along y", [](GameObject& o) { return o.AddComponent<CapsuleCollider>(); }, 4.5f},
        {"capsule along z",
         [](GameObject& o) {
             return o.AddComponent<CapsuleCollider>([](auto& c) {
                 c.direction = 2;
                 c.height = 3;
             });
         },
         3.5f},
        {"mesh without a mesh is the unit box",
         [](GameObject& o) {
             o.GetTransform()->SetLocalScale({2, 2, 2});
             return o.AddComponent<MeshCollider>();
         },
         4},
        {"mesh from its asset",
         [](GameObject& o) {
             return o.AddComponent<MeshCollider>(
                 [](auto& c) { c.sharedMesh = Assets::Load<CollisionMesh>("meshes/Quad.json"); });
         },
         5},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        const Ref<GameObject> object = AddObject(each.name, {0, 0, 5});
        const Ref<Collider> collider = each.make(*object);

        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(forwardFromOrigin, hit));
        EXPECT_NEAR(hit.distance, each.distance, 0.01f);
        EXPECT_THAT(hit.point, IsNear(Vector3(0, 0, each.distance), 0.01f));
        EXPECT_THAT(hit.normal, IsNear(Vector3(0, 0, -1), 0.01f));
        EXPECT_EQ(hit.collider, collider);
        // A length 0.1 short of the face must miss, which shows that the limit is held to and not
        // just reported.
        EXPECT_FALSE(Physics::Raycast(forwardFromOrigin, each.distance - 0.1f));
        // At x 3 the ray passes beside even the widest shape, the scaled box, which reaches to x
        // 1.5.
        EXPECT_FALSE(Physics::Raycast(Ray{{3, 0, 0}, {0, 0, 1}}));
        // Removed at once so that the next shape is alone on the ray; a leftover one could be met
        // first.
        DestroyImmediate(object);
    }
}

// Three boxes stand in line on the ray: Hidden from 1.25, Trigger from 2.5 and Wall from 5.5. Each
// is on a layer of its own, so the nearest one that the mask and the trigger choice let through
// shows which rule was applied.
TEST_F(ColliderQueries, MasksAndTriggerChoicesDecideWhatARayMeets)
{
    PatchContent("game.json", R"({"layers": ["Walls"]})");
    Start();
    const Ref<BoxCollider> trigger = Add<BoxCollider>("Trigger", {0, 0, 3});
    trigger->isTrigger = true;
    const Ref<BoxCollider> wall = Add<BoxCollider>("Wall", {0, 0, 6});
    wall->GetGameObject()->SetLayer(Layers::NameToLayer("Walls"));
    const Ref<BoxCollider> hidden = Add<BoxCollider>("Hidden", {0, 0, 1.5f});
    hidden->GetGameObject()->SetLayer(Layers::ignoreRaycast);
    hidden->size = {1, 1, 0.5f};

    const LayerMask walls = LayerMask::Of(Layers::NameToLayer("Walls"));
    const LayerMask defaults = LayerMask::Of(Layers::defaultLayer);
    using Q = QueryTriggerInteraction;
    struct Case
    {
        const char* name;
        LayerMask mask;
        Q triggers;
        bool globalHitsTriggers;
        Ref<BoxCollider> expected;
    };
    // Ignore and Collide in a query override the global setting, which counts just for UseGlobal.
    // With the default layer alone and triggers ignored nothing is left, since Wall is on another
    // layer, so an empty reference is expected.
    const Case cases[] = {
        {"everything but Ignore Raycast", Physics::defaultRaycastLayers, Q::UseGlobal, true, trigger},
        {"triggers left out", Physics::defaultRaycastLayers, Q::Ignore, true, wall},
        {"triggers left out by the game", Physics::defaultRaycastLayers, Q::UseGlobal, false, wall},
        {"triggers asked for against the game", Physics::defaultRaycastLayers, Q::Collide, false, trigger},
        {"walls only", walls, Q::Collide, true, wall},
        {"default only, without triggers", defaults, Q::Ignore, true, {}},
        {"every layer", LayerMask::All(), Q::UseGlobal, true, hidden},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        Physics::SetQueriesHitTriggers(each.globalHitsTriggers);
        // Made anew for each case, so that a miss leaves its collider empty and cannot show the
        // hit of the case before.
        RaycastHit hit;
        const bool met = Physics::Raycast(forwardFromOrigin, hit, Math::infinity, each.mask, each.triggers);
        EXPECT_EQ(met, static_cast<bool>(each.expected));
        EXPECT_EQ(hit.collider, each.expected);
    }
}

TEST_F(ColliderQueries, RaysListEveryHitNearestFirstAndLinecastsStopAtTheirEnd)
{
    Start();
    // The far box is added first, so a list in order of creation would fail the check for nearest
    // first.
    const Ref<BoxCollider> far = Add<BoxCollider>("Far", {0, 0, 8});
    const Ref<BoxCollider> near = Add<BoxCollider>("Near", {0, 0, 4});
    Add<BoxCollider>("Aside", {4, 0, 4});

    const std::vector<RaycastHit> hits = Physics::RaycastAll(forwardFromOrigin);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[1].collider, far);
    EXPECT_LT(hits[0].distance, hits[1].distance);

    RaycastHit room[1];
    // With room for a single hit, the nearest one has to be kept.
    EXPECT_EQ(Physics::RaycastNonAlloc(forwardFromOrigin, room), 1);
    EXPECT_EQ(room[0].collider, near);

    RaycastHit hit;
    // The line ends at z 3, half a unit before the near box's face at 3.5.
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 3}));
    ASSERT_TRUE(Physics::Linecast({0, 0, 12}, {0, 0, 0}, hit));
    EXPECT_EQ(hit.collider, far);
    // Coming from z 12, the line meets the far box on its other side, at 8.5, after 3.5 units.
    EXPECT_NEAR(hit.distance, 3.5f, 0.01f);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit)) << "a ray without a direction";
    ASSERT_TRUE(Physics::Raycast({0, 0, 4}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, far) << "a ray from inside a box meets what lies beyond it";
    Add<SphereCollider>("Ball", {0, 0, -4});
    Add<CapsuleCollider>("Capsule", {0, 3, -4});
    // The length of 3 ends the ray at z -1, before the near box, so a hit could come just from the
    // ball it starts in.
    EXPECT_FALSE(Physics::Raycast({0, 0, -4}, {0, 0, 1}, hit, 3)) << "nor does a ray from inside a ball";
    EXPECT_FALSE(Physics::Raycast({0, 3, -4}, {0, 0, 1}, hit, 3)) << "nor one from inside a capsule";
}

TEST_F(ColliderQueries, ASphereCastPassesOverTheColliderItStartsInside)
{
    Start();
    const Ref<SphereCollider> target = Add<SphereCollider>("Target");
    target->radius = 1;
    const Ref<BoxCollider> wall = Add<BoxCollider>("Wall", {0, 0, -5});
    wall->size = {10, 10, 1};

    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.25f, {0, 0, -1}, hit));
    EXPECT_EQ(hit.collider, wall);
    // The wall's face is at z -4.5 and the ball's radius is 0.25, so its centre stops at -4.25.
    // The point of contact lies on the face itself.
    EXPECT_NEAR(hit.distance, 4.25f, 0.01f) << "how far the centre travelled";
    EXPECT_NEAR(hit.point.z, -4.5f, 0.01f);
    EXPECT_THAT(hit.normal, IsNear(Vector3(0, 0, 1), 0.01f));

    ASSERT_TRUE(Physics::SphereCast({0, 0, 5}, 0.25f, {0, 0, -1}, hit)) << "from outside, the target is met";
    EXPECT_EQ(hit.collider, target);
    // From z 5 the centre stops at 1 + 0.25 = 1.25, having gone 3.75.
    EXPECT_NEAR(hit.distance, 3.75f, 0.01f);
    // Starts behind the wall, whose back is at -5.5, and moves away from it. The gap of 0.5 is
    // more than the radius, so the wall is not touched at the start either.
    EXPECT_FALSE(Physics::SphereCast({0, 0, -6}, 0.25f, {0, 0, -1}, hit));
}

TEST_F(ColliderQueries, OverlapsFindWhatTouchesTheBall)
{
    Start();
    const Ref<SphereCollider> ball = Add<SphereCollider>("Ball");
    const Ref<BoxCollider> box = Add<BoxCollider>("Box", {2, 0, 0});
    box->isTrigger = true;

    // The query reaches from x 0.4 to 1.6, so it just overlaps the ball, which ends at 0.5, and
    // the box, which begins at 1.5. The order of the results is left open.
    EXPECT_THAT(Physics::OverlapSphere({1, 0, 0}, 0.6f), testing::UnorderedElementsAre(ball, box));
    EXPECT_THAT(Physics::OverlapSphere({1, 0, 0}, 0.6f, LayerMask::All(), QueryTriggerInteraction::Ignore),
                testing::ElementsAre(ball));
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 0}, 0.1f)) << "a ball wholly inside";
    EXPECT_FALSE(Physics::CheckSphere({0, 3, 0}, 1));
}

// No frame runs between a change and the next query, so the query has to pick up the new position,
// size or enabled state by itself.
TEST_F(ColliderQueries, CollidersFollowTheirTransformsAndFieldsBeforeEachQuery)
{
    Start();
    const Ref<BoxCollider> box = Add<BoxCollider>("Box", {0, 0, 5});
    ASSERT_TRUE(Physics::Raycast(forwardFromOrigin));

    box->GetTransform()->SetPosition({0, 5, 5});
    EXPECT_FALSE(Physics::Raycast(forwardFromOrigin)) << "moved away";
    // Centred at y 5 with a height of 12, the box spans -1 to 11 and so covers the ray at y 0
    // again.
    box->size = {1, 12, 1};
    EXPECT_TRUE(Physics::Raycast(forwardFromOrigin)) << "grown back into the ray";
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(forwardFromOrigin)) << "disabled";
}

TEST_F(ColliderQueries, BoundsAndClosestPointsFollowTheTransform)
{
    Start();
    const Ref<BoxCollider> box = Add<BoxCollider>("Box", {1, 2, 3});
    box->size = {2, 4, 2};
    box->GetTransform()->SetLocalEulerAngles({0, 90, 0});
    const Ref<SphereCollider> sphere = Add<SphereCollider>("Sphere", {0, -5, 0});
    sphere->GetTransform()->SetLocalScale({1, 4, 2});
    const Ref<CapsuleCollider> capsule = Add<CapsuleCollider>("Capsule", {5, 0, 0});

    EXPECT_THAT(box->GetBounds().center, IsNear(Vector3(1, 2, 3)));
    // The base is square, 2 by 2, so a quarter turn about y leaves the extents as they were.
    EXPECT_THAT(box->GetBounds().extents, IsNear(Vector3(1, 2, 1)));
    EXPECT_THAT(box->ClosestPoint({10, 2, 3}), IsNear(Vector3(2, 2, 3)));
    EXPECT_THAT(box->ClosestPoint({1, 3, 3}), IsNear(Vector3(1, 3, 3))) << "inside";
    // A sphere stays a sphere under uneven scale: its radius of 0.5 is multiplied by 4, the
    // largest of 1, 4 and 2.
    EXPECT_THAT(sphere->GetBounds().extents, IsNear(Vector3(2, 2, 2))) << "the largest scale";
    EXPECT_THAT(sphere->ClosestPoint({0, -5, 10}), IsNear(Vector3(0, -5, 2)));
    EXPECT_THAT(capsule->GetBounds().extents, IsNear(Vector3(0.5f, 1, 0.5f)));
    EXPECT_THAT(capsule->ClosestPoint({5, 10, 0}), IsNear(Vector3(5, 1, 0)));
    // Beside the straight part of the capsule the nearest point keeps its height and lies one
    // radius, 0.5, from the axis.
    EXPECT_THAT(capsule->ClosestPoint({7, 0.25f, 0}), IsNear(Vector3(5.5f, 0.25f, 0)));
}

TEST_F(ColliderQueries, AnObjectScaledToNothingGivesNoNaN)
{
    Start();
    const Ref<BoxCollider> box = Add<BoxCollider>("Flat", {0, 0, 5});
    box->GetTransform()->SetLocalScale({0, 0, 0});
    const Ref<SphereCollider> sphere = Add<SphereCollider>("Point", {0, 0, 6});
    sphere->GetTransform()->SetLocalScale({0, 0, 0});

    RaycastHit hit;
    // Whether a box without extent is hit is left open; if it is, the numbers must be finite.
    if (Physics::Raycast(forwardFromOrigin, hit))
    {
        EXPECT_TRUE(std::isfinite(hit.distance) && std::isfinite(hit.normal.x));
    }
    EXPECT_THAT(box->GetBounds().extents, IsNear(Vector3(0, 0, 0)));
    // With no extent left, the closest point to anything is the object's own position.
    EXPECT_THAT(box->ClosestPoint({0, 3, 5}), IsNear(Vector3(0, 0, 5)));
    EXPECT_THAT(sphere->ClosestPoint({0, 3, 6}), IsNear(Vector3(0, 0, 6)));
    EXPECT_FALSE(Physics::SphereCast({0, 3, 5}, 0.1f, {0, 1, 0}, hit));
    RunFrames(3);
}

TEST_F(ColliderQueries, AMeshWithBadTrianglesNamesItsFileAndKeepsTheGoodOnes)
{
    // The list holds 7 numbers: triangle 0 is good, triangle 1 names vertex 7 of a mesh that has
    // three, and the last number belongs to no triangle.
    WriteContent("meshes/Bad.json", R"({"type": "CollisionMesh",
        "vertices": [[-1, -1, 0], [1, -1, 0], [1, 1, 0]], "triangles": [0, 1, 2, 0, 2, 7, 1]})");
    Start();
    const Ref<MeshCollider> mesh = Add<MeshCollider>("Mesh", {0, 0, 5});
    mesh->sharedMesh = Assets::Load<CollisionMesh>("meshes/Bad.json");

    RaycastHit hit;
    // This point lies within triangle 0, below its diagonal, so a hit proves that the good
    // triangle was kept despite the two errors.
    ASSERT_TRUE(Physics::Raycast(Ray{{0.5f, -0.5f, 0}, {0, 0, 1}}, hit));
    EXPECT_NEAR(hit.distance, 5, 0.01f);
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("meshes/Bad.json: CollisionMesh.triangles: 7 numbers"),
                                     testing::HasSubstr("meshes/Bad.json: CollisionMesh.triangles: triangle 1")));
}
