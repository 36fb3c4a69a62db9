/*
 * Checks how a facing becomes an angle, the angle a direction suffix, and the suffix what the
 * sprite child shows. Angles start at 0 for down and go on through left at 90 and up at 180 to
 * right at 270. The SpriteDirectionData tests use its table of upper bounds alone, while the
 * fixture starts a 2D scene, turns the character's root and asks Char for the outcome. The last
 * test covers the snapping of angles, which needs no scene.
 */
#include "framework/characters/Char.h"
#include "framework/characters/SpriteDirectionData.h"
#include "framework/core/AdvGame.h"
#include "tests/support/GameTest.h"

using namespace Ovix;
using Engine::Ref;
using Engine::Vector3;

TEST(SpriteDirectionData, EightDirectionsSplitTheCircleAtTheMidpoints)
{
    // A direction ends halfway to the next one, so with steps of 45 down ends at 22.5. What lies
    // past the last bound, 337.5, belongs to down again.
    const SpriteDirectionData eight(true, true);
    std::vector<float> bounds;
    for (const auto& direction : eight.SpriteDirections())
        bounds.push_back(direction.maxAngle);
    EXPECT_THAT(bounds, testing::ElementsAre(22.5f, 67.5f, 112.5f, 157.5f, 202.5f, 247.5f, 292.5f, 337.5f));

    const SpriteDirectionData four(true, false);
    bounds.clear();
    for (const auto& direction : four.SpriteDirections())
        bounds.push_back(direction.maxAngle);
    EXPECT_THAT(bounds, testing::ElementsAre(45, 135, 225, 315));
}

TEST(SpriteDirectionData, AnglesFindTheirSuffixes)
{
    SpriteDirectionData sides;
    // Just left and right are on, so they share the circle in halves, and an angle of 10, though
    // close to down, falls to the left.
    sides.SetDirections(false, true, true, false, false, false, false, false);
    SpriteDirectionData none;
    none.SetDirections(false, false, false, false, false, false, false, false);
    const SpriteDirectionData eight(true, true);
    const SpriteDirectionData four(true, false);

    struct Case
    {
        // A reference, so the sets above have to outlive the loop.
        const SpriteDirectionData& set;
        float angle;
        std::string_view suffix;
    };
    // A bound belongs to the direction it ends: 337.5 is still DR, while 350 is past it and wraps
    // round to D. Angles off the circle are brought back onto it, -10 as 350 and 370 as 10. A set
    // with no directions gives an empty suffix.
    for (const Case& c : {Case{eight, 350, "D"},
                          {eight, 337.5f, "DR"},
                          {eight, 0, "D"},
                          {eight, 100, "L"},
                          {eight, 200, "U"},
                          {eight, 270, "R"},
                          {eight, -10, "D"},
                          {eight, 370, "D"},
                          {four, 46, "L"},
                          {four, 314, "R"},
                          {four, 316, "D"},
                          {sides, 10, "L"},
                          {none, 90, ""}})
        EXPECT_EQ(c.set.GetDirectionalSuffix(c.angle), c.suffix) << "at " << c.angle;
}

TEST(SpriteDirectionData, TheSavedStringNamesTheFlagsAndABadOneIsIgnored)
{
    SpriteDirectionData set(true, false);
    // The first and fourth flags are down and up. They sit at 0 and 180, so the bounds fall midway
    // between them, at 90 and 270.
    set.LoadData("10010000");
    EXPECT_EQ(set.directions, SpriteDirectionData::Directions::Custom);
    ASSERT_EQ(set.SpriteDirections().size(), 2u);
    EXPECT_EQ(set.SpriteDirections()[0].maxAngle, 90);
    EXPECT_EQ(set.SpriteDirections()[1].maxAngle, 270);
    EXPECT_EQ(set.SaveData(), "10010000");

    set.LoadData("1111");
    EXPECT_EQ(set.SaveData(), "10010000") << "not eight long";
    set.LoadData("11111111");
    EXPECT_EQ(set.directions, SpriteDirectionData::Directions::Eight);
    // This string has the right length and is taken. The x is not a 1 and counts as off, which
    // leaves the four main directions.
    set.LoadData("1111x000");
    EXPECT_EQ(set.directions, SpriteDirectionData::Directions::Four);
}

namespace
{

/// A character in a 2D scene whose sprite hangs on a child.
class SpriteDirections : public GameTest
{
public:
    void SetUp() override
    {
        // Patched before Start, so that the scene already comes up in 2D.
        PatchManager("SettingsManager", R"({"cameraPerspective": "TwoD", "movingTurning": "Engine2D"})");
        WriteGameScene("Main", R"({"name": "Hero", "components": [{"type": "Char", "spriteChild": "Hero/Sprite"}],
                                   "children": [{"name": "Sprite", "components": [{"type": "SpriteRenderer"}]}]})");
        Start();
        hero = Find<Char>("Hero");
    }

    /// Turns the root to face the way asked, then works out and shows the sprite's direction.
    void Face(Vector3 facing)
    {
        hero->GetTransform()->SetForward(facing);
        // Called by hand and in this order, since the second call shows what the first has worked
        // out. No frame has to run before a test can read the result.
        hero->PrepareSpriteChild(false, true);
        hero->UpdateSpriteChild(false, true);
    }

    Ref<Char> hero;
};

} // namespace

TEST_F(SpriteDirections, AFacingSeenInTwoDGivesItsAngleAndSide)
{
    // The last case lands on 315, the bound between right and down in a set without diagonals, and
    // a bound belongs to the direction it ends, so it reads R.
    struct Case
    {
        Vector3 facing;
        float angle;
        std::string_view suffix;
    };
    // Exactly +x and -x are where a plain arc tangent of b / a shows the opposite side.
    for (const Case& c : {Case{{1, 0, 0}, 270, "R"},
                          {{-1, 0, 0}, 90, "L"},
                          {{0, 0, 1}, 180, "U"},
                          {{0, 0, -1}, 0, "D"},
                          {{1, 0, -1}, 315, "R"}})
    {
        Face(c.facing);
        EXPECT_NEAR(hero->GetSpriteAngle(), c.angle, 1e-3f) << c.suffix;
        EXPECT_EQ(hero->GetSpriteDirection(), "_" + std::string(c.suffix));
    }
}

TEST_F(SpriteDirections, LeftMirrorsRightShowsTheRightSideFlipped)
{
    hero->frameFlipping = Ovix_2DFrameFlipping::LeftMirrorsRight;
    // The side faced is L, but it is drawn with the mirrored frames of R. The plain queries name
    // the frames in use, and those given true name the side faced.
    Face({-1, 0, 0});
    EXPECT_EQ(hero->GetSpriteDirectionSuffix(), "R");
    EXPECT_TRUE(hero->flipFrames);
    EXPECT_EQ(hero->GetSpriteDirectionSuffix(true), "L");
    EXPECT_EQ(hero->GetSpriteDirectionInt(true), 1);
    const Ref<Engine::Transform> sprite = hero->spriteChild;
    EXPECT_LT(sprite->LocalScale().x, 0) << "the sprite child is mirrored";
    EXPECT_THAT(sprite->Rotation() * Vector3(0, 0, 1), IsNear(Vector3(0, 0, 1)))
        << "it faces the camera although the root has turned";

    // Facing right again has to undo the mirroring on the sprite child, not just clear the flag.
    Face({1, 0, 0});
    EXPECT_FALSE(hero->flipFrames);
    EXPECT_GT(sprite->LocalScale().x, 0);
}

TEST_F(SpriteDirections, ALockedDirectionHoldsAndSavesItsTrueSide)
{
    hero->frameFlipping = Ovix_2DFrameFlipping::LeftMirrorsRight;
    // UpLeft needs the diagonals, which the character's own set does not have.
    hero->GetSpriteDirectionData().SetDirections(true, true, true, true, true, true, true, true);
    hero->SetSpriteDirection(CharDirection::UpLeft);
    EXPECT_EQ(hero->GetSpriteDirectionSuffix(), "UR");
    // The frames shown are the mirrored UR, while the save keeps the side that was locked, so it
    // does not depend on the flipping.
    EXPECT_EQ(hero->GetSpriteDirectionToSave(), "UL");

    Face({1, 0, 0});
    EXPECT_EQ(hero->GetSpriteDirectionSuffix(), "UR") << "the lock holds against turning";
}

TEST(SpriteAngles, SnappingRoundsToTheNearestStep)
{
    struct Case
    {
        AngleSnapping snapping;
        float angle;
        float snapped;
    };
    // The result is the nearest multiple of the step: 316 / 90 = 3.51 gives 4 steps, and the 360
    // is not wrapped to 0. A tie goes down, as 315 / 90 = 3.5 gives 3 steps, 270. With steps of
    // 45, 23 / 45 = 0.51 gives one step.
    for (const Case& c : {Case{AngleSnapping::NinetyDegrees, 316, 360},
                          {AngleSnapping::NinetyDegrees, 315, 270},
                          {AngleSnapping::NinetyDegrees, 44, 0},
                          {AngleSnapping::FortyFiveDegrees, 23, 45},
                          {AngleSnapping::FortyFiveDegrees, 337.6f, 360},
                          {AngleSnapping::None, 123, 123}})
        EXPECT_EQ(Char::FlattenSpriteAngle(c.angle, c.snapping), c.snapped) << c.angle;
}
