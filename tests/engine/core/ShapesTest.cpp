/*
 * Checks the overlap of 2D rectangles, and how 3D boxes turn, grow and answer questions about
 * points and other boxes. A box is given by its center and its extents, which are half its size.
 */
#include "engine/core/Bounds.h"
#include "engine/core/Rect.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(Rect, IntersectionIsEmptyWhenApart)
{
    const Rect a{0, 0, 4, 4};
    EXPECT_EQ(a.Intersection({2, 1, 10, 2}), (Rect{2, 1, 2, 2}));
    EXPECT_EQ(a.Intersection({4, 0, 1, 1}).Size(), Vector2(0, 0)); // touching edges share nothing
    EXPECT_EQ(a.Intersection({-9, -9, 1, 1}).Size(), Vector2(0, 0));
}

TEST(Bounds, TransformedBoxStillHoldsTheTurnedBox)
{
    const Bounds box{{1, 0, 0}, {2, 1, 0.5f}};
    // The center (1, 0, 0) turns to (0, 1, 0) and then moves up by 10, while the extents 2 and 1
    // trade axes.
    const Bounds turned = box.Transformed(Math::Compose({0, 10, 0}, Math::Euler(0, 0, 90), Math::one));
    EXPECT_NEAR(turned.center.x, 0, 1e-5f);
    EXPECT_NEAR(turned.center.y, 11, 1e-5f);
    EXPECT_NEAR(turned.extents.x, 1, 1e-5f);
    EXPECT_NEAR(turned.extents.y, 2, 1e-5f);
    EXPECT_NEAR(turned.extents.z, 0.5f, 1e-5f);

    const Bounds tilted = Bounds{{0, 0, 0}, {1, 1, 1}}.Transformed(Math::Compose({}, Math::Euler(0, 45, 0), Math::one));
    // Each corner reaches cos 45° + sin 45° = √2 along x.
    EXPECT_NEAR(tilted.extents.x, std::sqrt(2.f), 1e-5f);
}

TEST(Bounds, EncapsulateAndClosestPoint)
{
    Bounds box{{0, 0, 0}, {1, 1, 1}};
    box.Encapsulate({3, 0, 0});
    EXPECT_EQ(box.Min(), Vector3(-1, -1, -1));
    EXPECT_EQ(box.Max(), Vector3(3, 1, 1));
    EXPECT_TRUE(box.Contains({3, 1, 1}));
    EXPECT_FALSE(box.Contains({3.1f, 0, 0}));
    EXPECT_EQ(box.ClosestPoint({5, 0.5f, -7}), Vector3(3, 0.5f, -1));
    // This box begins at x = 3, just where the other ends. Touching counts as intersecting here,
    // unlike for Rect.
    EXPECT_TRUE(box.Intersects({{4, 0, 0}, {1, 1, 1}}));
    EXPECT_FALSE(box.Intersects({{5, 0, 0}, {1, 1, 1}}));
}
