/*
 * Builds a small scene from JSON, with one sorting map and sprites that follow it, and checks the
 * scale, speed, sorting order and depth the followers end up with. A test starts the scene through
 * StartWith, moves objects with MoveTo and lets frames run before it reads sprites or pixels. The
 * map's forward is -y, so an object at y -3 is 3 along the map, and the expected numbers follow
 * from that distance. One test outside the fixture covers how new areas get their values.
 */
#include "engine/render/SpriteRenderer.h"
#include "framework/characters/FollowSortingMap.h"
#include "framework/characters/SortingMap.h"
#include "tests/framework/camera/CameraGame.h"

using namespace Ovix;
using Engine::Color;
using Engine::Ref;
using Engine::Vector3;

namespace
{

/// A map at the origin pointing down the screen, with its origin at half size and two areas: (z 2, order 1, scale
/// 70) and (z 4, order 3, scale 100). The camera shows ten units from top to bottom, ten pixels to a unit.
class SortingMapsInPlay : public CameraGame
{
public:
    static constexpr std::string_view map =
        R"({"name": "Map", "rotation": [90, 0, 0], "components": [{"type": "SortingMap", "affectScale": true,
            "affectSpeed": true, "originScale": 50, "sortingAreas": [{"z": 2, "order": 1, "scale": 70},
            {"z": 4, "order": 3, "scale": 100}]}]})";

    // Gives the JSON of an object at z 0 with a sprite and a follower. The text in fields is
    // spliced in right after a value, so it has to begin with a comma.
    static std::string Walker(std::string_view name, std::string_view colour, float x, float y,
                              std::string_view fields = {})
    {
        return fmt::format(R"({{"name": "{}", "position": [{}, {}, 0], "components": [)"
                           R"({{"type": "SpriteRenderer", "sprite": "art/{}.svg"}},)"
                           R"({{"type": "FollowSortingMap", "followSortingMap": true{}}}]}})",
                           name, x, y, colour, fields);
    }

    void StartWith(std::string_view objects, std::string_view sceneSettings = R"("sortingMap": "Map")")
    {
        WriteGameScene("Main", std::string(map) + ", " + std::string(objects), sceneSettings);
        Device().Resize({width, height});
        Start();
    }

    // Sets z as well, so a caller that wants to keep an object's depth must pass it back in. The
    // follower takes up the new place when the next frame runs.
    void MoveTo(std::string_view name, Vector3 position) { Find(name)->GetTransform()->SetPosition(position); }
};

} // namespace

TEST_F(SortingMapsInPlay, AWalkerScalesSlowsAndSortsByTheAreaItHasReached)
{
    // The prop has no follower and keeps order 2, between the areas' orders 1 and 3, so the hero
    // has to pass from behind it to in front of it.
    StartWith(Walker("Hero", "red", 0, -1) +
              R"(, {"name": "Prop", "position": [0, -1, 0], "components": [)"
              R"({"type": "SpriteRenderer", "sprite": "art/blue.svg", "sortingOrder": 2}]})");
    const Ref<FollowSortingMap> hero = Find<FollowSortingMap>("Hero");
    ASSERT_THAT(Find("Map")->GetTransform()->Forward(), IsNear(Vector3(0, -1, 0))) << "the map points down the screen";

    RunFrame();
    // One unit along is halfway from the origin's 50 to the 70 at z 2: 60 percent, given as 0.6.
    EXPECT_NEAR(hero->GetLocalScale(), 0.6f, 1e-4f);
    EXPECT_NEAR(hero->GetLocalSpeed(), 0.6f, 1e-4f);
    EXPECT_EQ(hero->SortingOrder(), 1);
    // The middle of the screen is at pixel row 50, counted from the bottom, so y -1 is at row 40
    // and y -3 at row 20.
    EXPECT_THAT(PixelAt(100, 40), ColourNear(Color::blue, 0.05f)) << "behind the prop of order 2";

    // Both move, so that they still cover the same pixel. At 3 along, the hero is halfway from 70
    // to 100, which gives 85 percent, and being past z 2 it takes the order of the area at z 4.
    MoveTo("Hero", {0, -3, 0});
    MoveTo("Prop", {0, -3, 0});
    RunFrame();
    EXPECT_NEAR(hero->GetLocalScale(), 0.85f, 1e-4f);
    EXPECT_NEAR(hero->GetLocalSpeed(), 0.85f, 1e-4f);
    EXPECT_EQ(Find<Engine::SpriteRenderer>("Hero")->sortingOrder, 3);
    EXPECT_THAT(PixelAt(100, 20), ColourNear(Color::red, 0.05f)) << "in front of it";
}

TEST_F(SortingMapsInPlay, BeforeTheOriginAndBeyondTheLastAreaTheEndsHold)
{
    // At y 1 the hero is one unit before the origin. The origin has a scale but no order of its
    // own, so the first area's order counts there.
    StartWith(Walker("Hero", "red", 0, 1));
    const Ref<FollowSortingMap> hero = Find<FollowSortingMap>("Hero");
    RunFrame();
    EXPECT_NEAR(hero->GetLocalScale(), 0.5f, 1e-4f) << "the origin's scale before the origin";
    EXPECT_EQ(hero->SortingOrder(), 1);

    MoveTo("Hero", {0, -9, 0});
    RunFrame();
    EXPECT_NEAR(hero->GetLocalScale(), 1, 1e-4f);
    EXPECT_EQ(hero->SortingOrder(), 3) << "the last area's order beyond it";
}

TEST_F(SortingMapsInPlay, WithoutAMapOrItsFlagsScaleIsLeftAloneAndSpeedIsFull)
{
    StartWith(Walker("Hero", "red", 0, -1), "");
    const Ref<FollowSortingMap> hero = Find<FollowSortingMap>("Hero");
    // The two defaults differ because a scale of 0 means there is none to apply, while the speed
    // is a factor and has to stay 1.
    EXPECT_EQ(hero->GetLocalScale(), 0);
    EXPECT_EQ(hero->GetLocalSpeed(), 1);

    const Ref<SortingMap> map = Find<SortingMap>("Map");
    map->sortingAreas.clear();
    hero->SetSortingMap(map);
    EXPECT_EQ(hero->GetLocalScale(), 0) << "a map with no areas";
    EXPECT_EQ(hero->GetLocalSpeed(), 1) << "a speed of 0 would freeze the walker";
}

TEST_F(SortingMapsInPlay, ALockedFollowerKeepsItsOrderAcrossAreas)
{
    StartWith(Walker("Hero", "red", 0, -1));
    const Ref<FollowSortingMap> hero = Find<FollowSortingMap>("Hero");
    // Locked while still in the first area. At 3 along, the map would give order 3.
    hero->LockSortingOrder(7);
    MoveTo("Hero", {0, -3, 0});
    RunFrame();
    EXPECT_EQ(hero->SortingOrder(), 7);
    EXPECT_EQ(Find<Engine::SpriteRenderer>("Hero")->sortingOrder, 7);
}

TEST_F(SortingMapsInPlay, FollowersSharingAnAreaStandApartByScreenPositionWithoutDrifting)
{
    // A and B are 1 and 1.5 along, both in the first area, and C is in the second. A step of
    // shared depth is worth 0.1: B takes step 0 and A step 1.
    StartWith(Walker("A", "red", -2, -1) + ", " + Walker("B", "blue", 2, -1.5f) + ", " + Walker("C", "red", 0, -3),
              R"("sortingMap": "Map", "sharedLayerSeparationDistance": 0.1)");
    const auto depthOf = [&](std::string_view name) { return Find(name)->GetTransform()->Position().z; };

    // Several frames, because a push added to the current z each time would take A to 0.5 after
    // five of them.
    RunFrames(5);
    EXPECT_NEAR(depthOf("B"), 0, 1e-5f) << "the lowest on screen is in front";
    EXPECT_NEAR(depthOf("A"), 0.1f, 1e-5f) << "and the depths do not add up from frame to frame";
    EXPECT_NEAR(depthOf("C"), 0, 1e-5f) << "alone in its area";
    EXPECT_EQ(Find<FollowSortingMap>("A")->SharedDepth(), 1);

    // At 1.8 along, A is lower than B at 1.5 but still short of z 2, so the two swap within the
    // same area. A keeps its depth of 0.1 in the move, and the follower has to take it back.
    MoveTo("A", {-2, -1.8f, depthOf("A")});
    RunFrame();
    EXPECT_NEAR(depthOf("A"), 0, 1e-5f);
    EXPECT_NEAR(depthOf("B"), 0.1f, 1e-5f);
}

TEST_F(SortingMapsInPlay, WithNoSeparationNobodyIsPushed)
{
    // The two share an area, as in the test above, but the scene settings give no separation
    // distance. Depth is compared exactly, so even a tiny push would fail.
    StartWith(Walker("A", "red", -2, -1, R"(, "depthAxis": "Z")") + ", " + Walker("B", "blue", 2, -1.5f));
    RunFrames(3);
    EXPECT_EQ(Find("A")->GetTransform()->Position().z, 0);
    EXPECT_EQ(Find("B")->GetTransform()->Position().z, 0);
}

TEST(SortingAreas, NewAreasFollowTheLastOrSitMidway)
{
    SortingArea last(2, 1);
    last.scale = 70;
    // One further in z and in order, with the scale taken over.
    const SortingArea after = SortingArea::After(last);
    EXPECT_EQ(after.z, 3);
    EXPECT_EQ(after.order, 2);
    EXPECT_EQ(after.scale, 70);
    EXPECT_EQ(after.color.a, 1);

    SortingArea far(5, 4);
    far.scale = 100;
    // The means of both areas, with z and order cut to whole numbers: (1 + 4) / 2 = 2.5 gives
    // order 2, while (70 + 100) / 2 gives scale 85.
    const SortingArea between = SortingArea::Between(last, far);
    EXPECT_EQ(between.z, 3) << "3.5 truncated";
    EXPECT_EQ(between.order, 2);
    EXPECT_EQ(between.scale, 85);
}

TEST_F(SortingMapsInPlay, ChildrenKeepTheirAuthoredOrderDifferencesWhenAsked)
{
    // At 3 along, the map's order is 3. The lowest authored order, 4, becomes that 3 and 6 keeps
    // its distance of two, which makes 5.
    StartWith(R"({"name": "Hero", "position": [0, -3, 0], "components": [{"type": "FollowSortingMap",
                  "followSortingMap": true, "affectChildren": true, "offsetOriginal": true}],
                  "children": [{"name": "Shadow", "components": [{"type": "SpriteRenderer", "sortingOrder": 4}]},
                               {"name": "Body", "components": [{"type": "SpriteRenderer", "sortingOrder": 6}]}]})");
    RunFrame();
    EXPECT_EQ(Find<Engine::SpriteRenderer>("Hero/Shadow")->sortingOrder, 3);
    EXPECT_EQ(Find<Engine::SpriteRenderer>("Hero/Body")->sortingOrder, 5) << "still two above its shadow";

    // Without the offset a child takes the area's order itself.
    Find<FollowSortingMap>("Hero")->offsetOriginal = false;
    RunFrame();
    EXPECT_EQ(Find<Engine::SpriteRenderer>("Hero/Body")->sortingOrder, 3);
}

TEST_F(SortingMapsInPlay, ACurveGivesTheScaleAlongTheWholeMap)
{
    StartWith(Walker("Hero", "red", 0, 1));
    const Ref<SortingMap> map = Find<SortingMap>("Map");
    map->sortingMapScaleType = SortingMapScaleType::AnimationCurve;
    // The curve's time runs from 0 at the origin to 1 at the last area's z of 4. At y -1 it is
    // read at 1/4, which gives 0.5 + 0.5 / 4 = 0.625, so 62.5: GetScale answers in percent, unlike
    // the follower's GetLocalScale. The places y 1 and y -9 lie off the map and get the curve's
    // ends.
    map->scalingAnimationCurve = Engine::AnimationCurve::Linear(0, 0.5f, 1, 1);
    for (const auto& [y, scale] : {std::pair{1.0f, 50.0f}, {-1, 62.5f}, {-2, 75}, {-9, 100}})
        EXPECT_NEAR(map->GetScale({0, y, 0}), scale, 1e-3f) << "at " << -y << " along";
}
