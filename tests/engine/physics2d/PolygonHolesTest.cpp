/*
 * Checks a polygon collider whose later paths are cut out of its first, using points, circles,
 * boxes, rays and closest points. The constructor builds the same floor for every test; some then
 * edit its paths or its transform and query again without running a frame. Expected values follow
 * from the corner coordinates.
 */
#include "tests/engine/physics2d/Colliders2D.h"

#include <cmath>

using Engine::Physics2D;
using Engine::Ref;
using Engine::Vector2;
using testing::FloatNear;

namespace
{

/// A floor of 10 by 10 with two holes that overlap and a notch cut out of its edge.
class PolygonHoles : public Colliders2D
{
protected:
    PolygonHoles()
    {
        floor = Polygon("Floor", {0, 0, 0},
                        {{{0, 0}, {10, 0}, {10, 10}, {0, 10}},
                         {{2, 2}, {5, 2}, {5, 5}, {2, 5}},
                         {{4, 4}, {7, 4}, {7, 7}, {4, 7}},
                         {{8, -1}, {11, -1}, {11, 3}, {8, 3}}});
    }

    Ref<Engine::PolygonCollider2D> floor;
};

TEST_F(PolygonHoles, APointIsInsideWhenInTheOutlineAndInNoLaterPath)
{
    const struct
    {
        Vector2 point;
        bool inside;
    } cases[] = {
        {{1, 1}, true}, {{3, 3}, false}, {{4.5f, 4.5f}, false}, {{6, 6}, false},  {{9, 1}, false},      {{9, 5}, true},
        {{2, 3}, true}, {{5, 5}, false}, {{10, 10}, true},      {{11, 5}, false}, {{-0.01f, 5}, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "at " << c.point.x << ", " << c.point.y);
        EXPECT_EQ(bool(Physics2D::OverlapPoint(c.point)), c.inside);
        EXPECT_EQ(floor->OverlapPoint(c.point), c.inside);
    }
}

TEST_F(PolygonHoles, CirclesInAHoleHitOnlyWhenTheyReachItsEdge)
{
    EXPECT_FALSE(Physics2D::OverlapCircle({3.5f, 3.5f}, 1));
    // The hole's sides are exactly 1.5 from its centre, so touching counts as overlapping.
    EXPECT_TRUE(Physics2D::OverlapCircle({3.5f, 3.5f}, 1.5f));
    // Inside both holes, the edge of one that lies in the other is no edge of the floor.
    EXPECT_FALSE(Physics2D::OverlapCircle({4.5f, 4.5f}, 0.6f));
    // The outline's right side is just 0.5 away, but there the notch has removed it; the hit comes
    // from the notch's side at x 8.
    EXPECT_TRUE(Physics2D::OverlapCircle({9.5f, 1}, 1.5f));
    EXPECT_FALSE(Physics2D::OverlapBox({3.5f, 3.5f}, {1, 1}, 0));
    EXPECT_TRUE(Physics2D::OverlapBox({3.5f, 3.5f}, {3, 3}, 0));
}

TEST_F(PolygonHoles, RaysEnterTheFloorWhereItBegins)
{
    const Engine::RaycastHit2D fromHole = Physics2D::Raycast({3, 3}, {-1, 0});
    ASSERT_TRUE(fromHole);
    EXPECT_THAT(fromHole.point, IsNear(Vector2(2, 3)));
    EXPECT_THAT(fromHole.normal, IsNear(Vector2(1, 0)));

    // Through both holes: the first hole's far corner lies in the second, so the floor begins at the second's.
    const Engine::RaycastHit2D throughBoth = Physics2D::Raycast({4.5f, 4.5f}, {1, 1});
    ASSERT_TRUE(throughBoth);
    EXPECT_THAT(throughBoth.point, IsNear(Vector2(7, 7)));
    EXPECT_THAT(throughBoth.distance, FloatNear(2.5f * std::sqrt(2.f), 1e-4f));

    // The point is in the hole, 0.5 above its lower side and 1 from its left one, so the lower
    // side is nearest.
    EXPECT_THAT(floor->ClosestPoint({3, 2.5f}), IsNear(Vector2(3, 2)));
}

TEST_F(PolygonHoles, PathEditsAffectTheVeryNextQuery)
{
    EXPECT_FALSE(Physics2D::OverlapPoint({3, 3}));
    // An empty path cuts nothing but keeps its index, so the second hole is still path 2.
    floor->SetPath(1, {});
    EXPECT_TRUE(Physics2D::OverlapPoint({3, 3}));
    EXPECT_FALSE(Physics2D::OverlapPoint({4.5f, 4.5f}));

    // The index equals the number of paths, so this adds a fifth. The triangle removes what lies
    // below the line y = x + 8, which takes (1.5, 8.5) and leaves (0.5, 9.5).
    floor->SetPath(4, {{0, 8}, {2, 8}, {2, 10}});
    EXPECT_EQ(floor->PathCount(), 5);
    EXPECT_FALSE(Physics2D::OverlapPoint({1.5f, 8.5f}));
    EXPECT_TRUE(Physics2D::OverlapPoint({0.5f, 9.5f}));
    EXPECT_TRUE(floor->GetPath(3).size() == 4);
    EXPECT_TRUE(floor->GetPath(7).empty());

    floor->SetPathCount(1);
    EXPECT_TRUE(Physics2D::OverlapPoint({6, 6}));
    // Two points enclose no area, so even a point on the line between them is not found.
    floor->SetPath(0, {{0, 0}, {1, 0}});
    EXPECT_FALSE(Physics2D::OverlapPoint({0.5f, 0}));
}

TEST_F(PolygonHoles, TheFloorTurnsAndScalesWithItsObject)
{
    const Ref<Engine::Transform> transform = floor->GetTransform();
    transform->SetLocalScale({2, 1, 1});
    EXPECT_TRUE(Physics2D::OverlapPoint({19, 5}));
    // With x halved this is (3, 3) in the floor's space, inside the first hole.
    EXPECT_FALSE(Physics2D::OverlapPoint({6, 3}));
    transform->SetLocalEulerAngles({0, 0, 90});
    // (1, 1) in the floor's space now lies at (-1, 2).
    EXPECT_TRUE(Physics2D::OverlapPoint({-1, 2}));
    // Scale applies before the turn, so (3, 3) goes to (6, 3) and then to (-3, 6), still in the
    // hole.
    EXPECT_FALSE(Physics2D::OverlapPoint({-3, 6}));
}

TEST_F(PolygonHoles, ANegativePathIndexIsRefused)
{
    floor->SetPath(-1, {{0, 0}, {1, 0}, {1, 1}});
    EXPECT_EQ(floor->PathCount(), 4);
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("no path -1")));
}

} // namespace
