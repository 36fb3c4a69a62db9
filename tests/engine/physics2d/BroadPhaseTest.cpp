/*
 * Compares the 2D world's point and ray queries with a plain loop over all colliders, which serves
 * as the reference. The fixture scatters some three hundred shapes by modular arithmetic, so the
 * layout looks irregular but is the same in each run and a failure can be repeated. Numbers of
 * hits are compared, not which colliders were hit. A last test covers distances and sizes far
 * beyond that layout.
 */
#include "tests/engine/physics2d/Colliders2D.h"

#include <array>

using Engine::Physics2D;
using Engine::Ref;
using Engine::Vector2;

namespace
{

/// Many colliders of many sizes, some of them moved across cells after they were placed: every query must find
/// exactly what testing each collider finds.
class BroadPhase : public Colliders2D
{
protected:
    BroadPhase()
    {
        for (int i = 0; i < 300; ++i)
        {
            // Centres fall within -30 to 30 along x and -23 to 23 along y, on four depths.
            const Engine::Vector3 place{float((i * 37) % 61) - 30, float((i * 53) % 47) - 23, float(i % 4)};
            if (i % 3 == 1)
                all.emplace_back(Circle("C" + std::to_string(i), place, 0.2f + float(i % 5) * 0.4f));
            else if (i % 3 == 2)
                all.emplace_back(Polygon("P" + std::to_string(i), place,
                                         {{{-1, -1}, {1.5f, -1}, {0.5f, 1}}, {{-0.2f, -0.5f}, {0.4f, -0.5f}, {0, 0}}}));
            else
                all.emplace_back(Box("B" + std::to_string(i), place, {0.3f + float(i % 7), 0.5f + float(i % 3)}));
            all.back()->GetTransform()->SetLocalEulerAngles({0, 0, float(i % 7) * 13});
        }
        // Larger than the grid keeps in its cells.
        all.emplace_back(Box("Huge", {0, 0, 9}, {40, 30}));
        // Moves every seventh collider to a new place, so an index that keeps the old one would
        // miss it or find it where it no longer is.
        for (int i = 0; i < 300; i += 7)
            all[std::size_t(i)]->GetTransform()->SetPosition({float(i % 13) * 3 - 20, float(i % 11) * 3 - 15, 0});
    }

    int CountContaining(Vector2 point) const
    {
        int count = 0;
        for (const Ref<Engine::Collider2D>& collider : all)
            count += collider->OverlapPoint(point) ? 1 : 0;
        return count;
    }

    int CountOnRay(Vector2 origin, Vector2 direction, float distance) const
    {
        int count = 0;
        for (const Ref<Engine::Collider2D>& collider : all)
        {
            // Required as outputs by the shape's Raycast, but just whether it hit is counted.
            float travelled;
            Vector2 normal;
            count += collider->WorldShape().Raycast(origin, direction, distance, travelled, normal) ? 1 : 0;
        }
        return count;
    }

    std::vector<Ref<Engine::Collider2D>> all;
};

TEST_F(BroadPhase, PointsAndRaysFindWhatTestingEveryColliderFinds)
{
    // Room for 400 is more than the 301 colliders, so the count is never cut short by the buffer.
    std::array<Ref<Engine::Collider2D>, 400> found;
    std::array<Engine::RaycastHit2D, 400> hits;
    const Engine::LayerMask everything = Engine::LayerMask::All();
    for (int i = 0; i < 200; ++i)
    {
        const Vector2 point{float((i * 71) % 83) * 0.9f - 37, float((i * 29) % 61) * 0.8f - 24};
        SCOPED_TRACE(testing::Message() << "at " << point.x << ", " << point.y);
        EXPECT_EQ(Physics2D::OverlapPointNonAlloc(point, found), CountContaining(point));

        const Vector2 direction = Engine::Math::Rotated({1, 0}, float(i * 17));
        // Every third ray has no end; the others are 5 to 24 long, so both kinds are compared.
        const float distance = i % 3 ? 5.f + float(i % 20) : Engine::Math::infinity;
        EXPECT_EQ(Physics2D::RaycastNonAlloc(point, direction, hits, distance, everything),
                  CountOnRay(point, direction, distance));
    }
}

TEST_F(Colliders2D, FarAndHugeCollidersAreFound)
{
    Box("Far", {100000, 0, 0}, {2, 2});
    Box("Everywhere", {0, 0, 5}, {1e30f, 1e30f});

    // The origin lies within Everywhere, so the depth range of -1 to 1 is needed to leave that
    // collider out, at z 5, and let Far be found.
    EXPECT_EQ(
        NameOf(Physics2D::Raycast({0, 0.5f}, {1, 0}, Engine::Math::infinity, Engine::LayerMask::All(), -1, 1).collider),
        "Far");
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({-5e28f, 3e28f})), "Everywhere");
    // This point lies in both boxes; Far, at z 0, is expected ahead of Everywhere at z 5.
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({99999.5f, 0})), "Far");
}

} // namespace
