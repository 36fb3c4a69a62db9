/*
 * Places box and circle colliders and checks which of them the point, ray, circle and box queries
 * answer, and in what order. Results are compared by object name, with "(none)" standing for a
 * miss. Overlaps and rays without a direction put the lowest z first, with ties in order of
 * creation, while a ray with a direction puts the nearest entry first. Several tests change a
 * collider, its object or its transform and query again at once, with no frame step between, so an
 * answer from stale shapes makes them fail.
 */
#include "tests/engine/physics2d/Colliders2D.h"

#include "engine/core/Layers.h"

#include <array>
#include <cmath>

using Engine::LayerMask;
using Engine::Physics2D;
using Engine::RaycastHit2D;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;
using testing::ElementsAre;
using testing::FloatNear;

namespace
{

// As a ray's distance this leaves the ray endless. The hit then has fraction 0, since a finite
// distance divided by infinity is 0.
constexpr float noLimit = Engine::Math::infinity;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class Queries2D : public Colliders2D
{
};

TEST_F(Queries2D, PointsFindTheTrueShapesThroughTheirTransforms)
{
    Box("Square", {0, 0, 0}, {2, 2});
    Circle("Disc", {5, 0, 0}, 1);
    // Turned by 90 degrees, the 4 by 0.5 box reaches 2 along y but only 0.25 along x. So (10, 1.9)
    // is inside, while (10.4, 0) is outside although the unturned box would hold it.
    Box("Turned", {10, 0, 0}, {4, 0.5f})->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    // A scale of 3 along x takes the radius from 0.5 to 1.5, so the shape ends at x = 16.5,
    // between the two points probed at 16.4 and 16.6.
    Circle("Stretched", {15, 0, 0}, 0.5f)->GetTransform()->SetLocalScale({3, 1, 1});

    // Points that tell a shape from its bounds matter most here: (5.8, 0.8) lies in the disc's
    // bounding square but about 1.13 from its centre, beyond the radius of 1.
    const struct
    {
        Vector2 point;
        const char* expected;
    } cases[] = {
        {{0, 0}, "Square"},        {{1, 1}, "Square"},     {{1.01f, 0}, "(none)"}, {{5.9f, 0}, "Disc"},
        {{5.8f, 0.8f}, "(none)"},  {{10, 1.9f}, "Turned"}, {{11, 0}, "(none)"},    {{10.4f, 0}, "(none)"},
        {{16.4f, 0}, "Stretched"}, {{16.6f, 0}, "(none)"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "at " << c.point.x << ", " << c.point.y);
        EXPECT_EQ(NameOf(Physics2D::OverlapPoint(c.point)), c.expected);
    }
}

TEST_F(Queries2D, RaysAnswerTheNearestEntryWithItsNormalAndDistance)
{
    Box("Square", {0, 0, 0}, {2, 2});
    Circle("Disc", {0, 5, 0}, 1);

    // The direction's length does not scale the result: {2, 0} with a limit of 8 still travels 4
    // to the edge at x = -1, giving fraction 4 / 8 = 0.5. A limit of 3 stops short of that edge. A
    // ray that starts inside hits at once, at its own origin, with a normal opposite to its
    // direction. A ray along y = 1 runs on the square's top edge and still counts as a hit.
    const struct
    {
        Vector2 origin;
        Vector2 direction;
        float distance;
        const char* expected;
        Vector2 point;
        Vector2 normal;
        float travelled;
        float fraction;
    } cases[] = {
        {{-5, 0}, {1, 0}, noLimit, "Square", {-1, 0}, {-1, 0}, 4, 0},
        {{-5, 0}, {2, 0}, 8, "Square", {-1, 0}, {-1, 0}, 4, 0.5f},
        {{-5, 0}, {1, 0}, 3, "(none)", {}, {}, 0, 0},
        {{-5, 0}, {-1, 0}, noLimit, "(none)", {}, {}, 0, 0},
        {{0, 0}, {1, 0}, noLimit, "Square", {0, 0}, {-1, 0}, 0, 0},
        {{-5, 1}, {1, 0}, noLimit, "Square", {-1, 1}, {-1, 0}, 4, 0},
        {{0, 10}, {0, -1}, noLimit, "Disc", {0, 6}, {0, 1}, 4, 0},
        {{3, 5}, {-1, 0}, 10, "Disc", {1, 5}, {1, 0}, 2, 0.2f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "from " << c.origin.x << ", " << c.origin.y);
        const RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance);
        EXPECT_EQ(NameOf(hit.collider), c.expected);
        // The rows that expect a miss hold only fillers in the remaining columns, so there is
        // nothing further to compare.
        if (!hit)
            continue;
        EXPECT_THAT(hit.point, IsNear(c.point));
        EXPECT_THAT(hit.normal, IsNear(c.normal));
        EXPECT_THAT(hit.distance, FloatNear(c.travelled, 1e-4f));
        EXPECT_THAT(hit.fraction, FloatNear(c.fraction, 1e-4f));
    }
}

TEST_F(Queries2D, AZeroRayIsAPointTestThatAnswersTheLowestZTriggersIncluded)
{
    Box("Back", {0, 0, 5}, {2, 2});
    Box("Middle", {0, 0, 2}, {2, 2});
    Box("Front", {0, 0, -1}, {2, 2})->isTrigger = true;
    // The nearest of the stack by z, yet the default mask leaves its layer out, so it shows up
    // only when a query asks for all layers.
    Box("Hidden", {0, 0, -3}, {2, 2})->GetGameObject()->SetLayer(Engine::Layers::ignoreRaycast);
    // The turned box's bounds hold more than its shape does.
    Box("Diamond", {3, 0, 0}, {2, 2})->GetTransform()->SetLocalEulerAngles({0, 0, 45});

    EXPECT_EQ(NameOf(Physics2D::Raycast({0.5f, 0.5f}, {0, 0}).collider), "Front");
    EXPECT_EQ(NameOf(Physics2D::Raycast({0.5f, 0.5f}, {0, 0}, noLimit, LayerMask::All()).collider), "Hidden");
    // The last argument is a minimum depth. At 0 it drops "Hidden" at z = -3 and "Front" at z =
    // -1, which leaves "Middle" at z = 2 as the lowest.
    EXPECT_EQ(NameOf(Physics2D::Raycast({0.5f, 0.5f}, {0, 0}, noLimit, LayerMask::All(), 0).collider), "Middle");
    // The diamond reaches 1.414 from its centre along each axis and holds points whose x and y
    // offsets add up to no more than that. Here 0.9 + 0.85 = 1.75 is outside, though both offsets
    // are within the bounds; in the next check 1.3 + 0 is inside.
    EXPECT_EQ(NameOf(Physics2D::Raycast({3.9f, 0.85f}, {0, 0}).collider), "(none)");
    EXPECT_EQ(NameOf(Physics2D::Raycast({4.3f, 0}, {0, 0}).collider), "Diamond");

    std::array<RaycastHit2D, 3> hits;
    // The trigger counts, the ignored layer does not, and the diamond starts only at about x =
    // 1.59, so three hits remain.
    ASSERT_EQ(Physics2D::RaycastNonAlloc({0.5f, 0.5f}, {0, 0}, hits), 3);
    EXPECT_THAT((std::array{NameOf(hits[0].collider), NameOf(hits[1].collider), NameOf(hits[2].collider)}),
                ElementsAre("Front", "Middle", "Back"));
    EXPECT_THAT(hits[0].point, IsNear(Vector2(0.5f, 0.5f)));
    EXPECT_EQ(hits[0].distance, 0);
}

TEST_F(Queries2D, EqualsComeInTheOrderTheyWereMade)
{
    Circle("First", {0, 0, 1}, 1);
    Circle("Second", {0, 0, 1}, 1);
    Circle("Third", {0, 0, 1}, 1);
    // A fresh start in the broad phase must not change the order.
    Find("First")->SetActive(false);
    // Switching the object back on makes "First" the last to become active, so an order taken from
    // activation would put it behind the other two.
    Find("First")->SetActive(true);

    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({0, 0})), "First");
    std::array<Ref<Engine::Collider2D>, 3> found;
    ASSERT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 0.5f, found), 3);
    EXPECT_THAT(Names(found), ElementsAre("First", "Second", "Third"));
}

TEST_F(Queries2D, AllTheHitsOfARayComeNearestFirstAndFillTheBufferAtMost)
{
    // Created out of order along the ray, so that neither creation order nor its reverse could
    // pass for order by distance. "Aside" sits at y = 3, clear of the ray.
    Box("Far", {6, 0, 0});
    Box("Near", {2, 0, 0});
    Box("Middle", {4, 0, 0});
    Box("Aside", {4, 3, 0});

    std::array<RaycastHit2D, 8> all;
    ASSERT_EQ(Physics2D::RaycastNonAlloc({0, 0}, {1, 0}, all), 3);
    EXPECT_THAT((std::array{NameOf(all[0].collider), NameOf(all[1].collider), NameOf(all[2].collider)}),
                ElementsAre("Near", "Middle", "Far"));
    // With no size given the box is 1 wide, so its near edge is at 6 - 0.5 = 5.5.
    EXPECT_THAT(all[2].distance, FloatNear(5.5f, 1e-4f));

    // A buffer too small for all three hits must keep the two nearest, not the first two found;
    // "Far" was made first and has to be the one left out.
    std::array<RaycastHit2D, 2> two;
    ASSERT_EQ(Physics2D::RaycastNonAlloc({0, 0}, {1, 0}, two), 2);
    EXPECT_EQ(NameOf(two[0].collider), "Near");
    EXPECT_EQ(NameOf(two[1].collider), "Middle");
    // An empty buffer is allowed and simply gives a count of 0.
    EXPECT_EQ(Physics2D::RaycastNonAlloc({0, 0}, {1, 0}, std::span<RaycastHit2D>()), 0);
}

TEST_F(Queries2D, CirclesHitWhatTheyMerelyTouch)
{
    Box("Square", {0, 0, 0}, {2, 2});

    // The square's right edge is at x = 1, so a circle at x = 2 with radius 1 touches it in
    // exactly one point and counts. From (2, 2) the nearest corner is (1, 1), about 1.41421 away:
    // 1.4143 reaches it and 1.41 does not. The last two rows put one shape wholly inside the
    // other, where no outlines cross.
    const struct
    {
        Vector2 center;
        float radius;
        bool hits;
    } cases[] = {
        {{2, 0}, 1, true},      {{2.01f, 0}, 1, false}, {{2, 2}, 1.4143f, true},
        {{2, 2}, 1.41f, false}, {{0, 0}, 0.1f, true},   {{0, 0}, 10, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "at " << c.center.x << ", " << c.center.y << " radius " << c.radius);
        EXPECT_EQ(bool(Physics2D::OverlapCircle(c.center, c.radius)), c.hits);
    }
}

TEST_F(Queries2D, BoxesOverlapByTheirTurnedShape)
{
    Box("Square", {0, 0, 0}, {2, 2});

    // Angles are in degrees. At x = 2.5 the 3.2 wide strip reaches back to 0.9 and overlaps the
    // edge at 1; turned by 90 it reaches only to 2.4. The 2.4 square ends at 1.3 and misses, but
    // turned by 45 its corner reaches 2.5 - 1.70 = 0.80 and hits.
    const struct
    {
        Vector2 center;
        Vector2 size;
        float angle;
        bool hits;
    } cases[] = {
        {{2.5f, 0}, {3.2f, 0.2f}, 0, true}, {{2.5f, 0}, {3.2f, 0.2f}, 90, false}, {{0, 0}, {10, 10}, 30, true},
        {{0, 0}, {0.5f, 0.5f}, 10, true},   {{2.5f, 0}, {2.4f, 2.4f}, 0, false},  {{2.5f, 0}, {2.4f, 2.4f}, 45, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "at " << c.center.x << ", " << c.center.y << " turned " << c.angle);
        EXPECT_EQ(bool(Physics2D::OverlapBox(c.center, c.size, c.angle)), c.hits);
    }
}

TEST_F(Queries2D, OverlapsComeLowestZFirstAndAreCappedByTheBuffer)
{
    // z falls as i rises, from 5 for "C0" to 0 for "C5", so the three to be kept are the last ones
    // made.
    for (int i = 0; i < 6; ++i)
        Circle("C" + std::to_string(i), {0, 0, float(5 - i)}, 1);

    std::array<Ref<Engine::Collider2D>, 3> found;
    ASSERT_EQ(Physics2D::OverlapCircleNonAlloc({0.5f, 0}, 0.1f, found), 3);
    EXPECT_THAT(Names(found), ElementsAre("C5", "C4", "C3"));
    ASSERT_EQ(Physics2D::OverlapPointNonAlloc({0.5f, 0}, found), 3);
    EXPECT_THAT(Names(found), ElementsAre("C5", "C4", "C3"));
    ASSERT_EQ(Physics2D::OverlapBoxNonAlloc({0.5f, 0}, {0.1f, 0.1f}, 0, found), 3);
    EXPECT_THAT(Names(found), ElementsAre("C5", "C4", "C3"));
}

TEST_F(Queries2D, FiltersChooseLayersDepthsAndTriggers)
{
    Box("Solid", {0, 0, 1});
    Box("Trigger", {0, 0, 0})->isTrigger = true;

    std::array<Ref<Engine::Collider2D>, 4> found;
    Engine::ContactFilter2D filter;
    // A filter left at its defaults accepts both colliders, the trigger included.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, filter, found), 2);
    filter.useTriggers = false;
    ASSERT_EQ(Physics2D::OverlapPoint({0, 0}, filter, found), 1);
    EXPECT_EQ(NameOf(found[0]), "Solid");
    filter.useTriggers = true;
    // The trigger at z = 0 falls below this depth and the solid box at z = 1 stays, so one
    // collider is left even with triggers allowed again.
    filter.minDepth = 0.5f;
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, filter, found), 1);
    // Lifts the depth limit again, so that the count of 0 that follows can come only from the
    // layer mask.
    filter.minDepth = -Engine::Math::infinity;
    filter.layerMask = LayerMask::Of(Engine::Layers::ui);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, filter, found), 0);
}

TEST_F(Queries2D, ALayerChangeIsSeenByTheNextRayInTheSameFrame)
{
    const Ref<Engine::GameObject> hotspot = Box("Hotspot", {0, 0, 0})->GetGameObject();
    const LayerMask hotspots = LayerMask::Of(Engine::Layers::defaultLayer);

    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {0, 0}, noLimit, hotspots));
    hotspot->SetLayer(Engine::Layers::ignoreRaycast);
    // The layer change is checked with a ray of zero direction, which acts as a point test, and
    // then with a ray that travels, because both have to respect it.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}, noLimit, hotspots));
    EXPECT_FALSE(Physics2D::Raycast({-3, 0}, {1, 0}, noLimit, hotspots));
    hotspot->SetLayer(Engine::Layers::defaultLayer);
    EXPECT_TRUE(Physics2D::Raycast({-3, 0}, {1, 0}, noLimit, hotspots));
}

TEST_F(Queries2D, OnlyEnabledCollidersOfActiveObjectsAreSeen)
{
    const Ref<Engine::BoxCollider2D> box = Box("Box", {0, 0, 0});
    box->SetEnabled(false);
    EXPECT_FALSE(Physics2D::OverlapPoint({0, 0}));
    box->SetEnabled(true);
    EXPECT_TRUE(Physics2D::OverlapPoint({0, 0}));
    box->GetGameObject()->SetActive(false);
    EXPECT_FALSE(Physics2D::OverlapPoint({0, 0}));
    // The object is active again before it is destroyed, so the last miss is owed to the
    // destruction and not to the earlier deactivation.
    box->GetGameObject()->SetActive(true);
    Engine::DestroyImmediate(box->GetGameObject());
    EXPECT_FALSE(Physics2D::OverlapPoint({0, 0}));
}

TEST_F(Queries2D, MovesAndResizesAreSeenByTheNextQuery)
{
    const Ref<Engine::BoxCollider2D> box = Box("Box", {0, 0, 0});
    const Ref<Engine::CircleCollider2D> disc = Circle("Disc", {0, 10, 0}, 0.5f);

    box->GetTransform()->SetPosition({20, 0, 0});
    EXPECT_FALSE(Physics2D::OverlapPoint({0, 0}));
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({20, 0})), "Box");
    // Half of 4 around x = 20 puts the edge at 22. The offset that follows moves the centre to 30
    // and the edge to 32, so each probe lies 0.1 inside and would miss the shape as it was before.
    box->SetSize({4, 4});
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({21.9f, 0})), "Box");
    box->SetOffset({10, 0});
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({31.9f, 0})), "Box");
    // The centre at y = 10 less the new radius of 2 gives a distance of 8; the old radius would
    // have given 9.5.
    disc->SetRadius(2);
    EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {0, 1}).collider), "Disc");
    EXPECT_THAT(Physics2D::Raycast({0, 0}, {0, 1}).distance, FloatNear(8, 1e-4f));

    // A parent's move carries its children's colliders.
    const Ref<Engine::GameObject> parent = AddObject("Parent", {0, -10, 0});
    // With false the disc keeps its local position (0, 10, 0), so under a parent at y = -10 it
    // lands on the world origin.
    disc->GetTransform()->SetParent(parent->GetTransform(), false);
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({0, 0})), "Disc");
    parent->GetTransform()->SetPosition({0, -20, 0});
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({0, -10})), "Disc");
}

TEST_F(Queries2D, ACollidersOwnQueriesFollowItsTransform)
{
    const Ref<Engine::BoxCollider2D> box = Box("Box", {1, 1, 3}, {2, 2});
    box->GetTransform()->SetLocalEulerAngles({0, 0, 45});
    // Half the diagonal of a 2 by 2 box: the distance from the centre to each corner once the box
    // is turned by 45 degrees.
    const float diagonal = std::sqrt(2.f);

    const Engine::Bounds bounds = box->GetBounds();
    EXPECT_THAT(bounds.center, IsNear(Vector3(1, 1, 3)));
    EXPECT_THAT(bounds.extents, IsNear(Vector3(diagonal, diagonal, 0)));
    EXPECT_TRUE(box->OverlapPoint({1 + diagonal - 0.01f, 1}));
    // (2, 2) is a corner of the unturned box, but the turned shape no longer reaches it.
    EXPECT_FALSE(box->OverlapPoint({2, 2}));
    EXPECT_THAT(box->ClosestPoint({5, 1}), IsNear(Vector2(1 + diagonal, 1)));
    // A point already inside is its own closest point; only a point outside is moved to the
    // outline.
    EXPECT_THAT(box->ClosestPoint({1.2f, 1}), IsNear(Vector2(1.2f, 1)));

    const Ref<Engine::CircleCollider2D> disc = Circle("Disc", {0, -5, 0}, 1);
    disc->SetOffset({1, 0});
    disc->GetTransform()->SetLocalScale({2, 2, 1});
    // The scale of 2 applies to the offset and to the radius alike: the centre moves to x = 2 and
    // the radius grows to 2, so the rightmost point is at x = 4.
    EXPECT_THAT(disc->ClosestPoint({10, -5}), IsNear(Vector2(4, -5)));
}

} // namespace
