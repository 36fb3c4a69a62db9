/*
 * Checks when a character counts as standing on the ground, for a plain capsule and for a
 * character controller that falls and walks. Each scene is written with a floor whose top is at y
 * = 0, so heights can be read straight from positions.
 */
#include "framework/characters/Char.h"
#include "tests/support/GameTest.h"

#include <fmt/format.h>

using namespace Ovix;

namespace
{

/// A 3D character with a capsule, above a floor box whose top is at y = 0.
class CharacterGround : public GameTest
{
protected:
    // `height` is the gap between the capsule's foot and the floor. The capsule reaches 1 below
    // its centre, so the object is placed at height + 1. `charFields` must begin with a comma,
    // since it is pasted after another field.
    void StartAt(float height, std::string_view charFields = {})
    {
        WriteGameScene("Main", fmt::format(R"(
            {{"name": "Floor", "position": [0, -0.5, 0], "scale": [10, 1, 10], "components": [{{"type": "BoxCollider"}}]}},
            {{"name": "Hero", "position": [0, {}, 0], "components": [
                {{"type": "CapsuleCollider"}}, {{"type": "Char", "animationEngine": "Legacy"{}}}]}})",
                                           height + 1, charFields));
        Start();
        TakeWarnings(); // the scene has no player
        hero = Find<Char>("Hero");
    }

    Ref<Char> hero;
};

} // namespace

// A gap of 0.02 still counts as standing, a gap of 1 does not; that second case would pass as
// grounded if the check hit the character's own capsule. A layer mask of 0 leaves no ground to
// find even when the foot touches the floor.
TEST_F(CharacterGround, ACapsuleStandsOnTheGroundLayersBelowItButNotOnItself)
{
    const struct
    {
        float height;
        const char* fields;
        bool grounded;
    } cases[] = {
        {0, "", true},
        {0.02f, "", true},
        {1, "", false},
        {0, R"(, "groundCheckLayerMask": 0)", false},
    };
    for (const auto& test : cases)
    {
        StartAt(test.height, test.fields);
        EXPECT_EQ(hero->IsGrounded(true), test.grounded) << test.height << test.fields;
        Stop();
    }
}

TEST_F(CharacterGround, ACharacterControllerFallsToTheFloorAndWalksIntoAWallWithoutPassingIt)
{
    WriteGameScene("Main", R"(
        {"name": "Floor", "position": [0, -0.5, 0], "scale": [20, 1, 20], "components": [{"type": "BoxCollider"}]},
        {"name": "Wall", "position": [3, 1, 0], "scale": [1, 2, 4], "components": [{"type": "BoxCollider"}]},
        {"name": "Hero", "position": [0, 3, 0], "components": [
            {"type": "CharacterController"}, {"type": "NPC", "animationEngine": "Legacy"}]})");
    Start();
    TakeWarnings(); // the scene has no player
    hero = Find<Char>("Hero");

    RunFor(1.5f);
    EXPECT_NEAR(hero->GetTransform()->Position().y, 1, 0.05f) << "the capsule's foot rests on the floor";
    EXPECT_TRUE(hero->IsGrounded());

    // The target lies behind the wall and is never reached, so the test runs for a fixed time
    // instead of waiting for arrival. The capsule's radius of 0.5 keeps its centre at 2.5 - 0.5 =
    // 2.
    hero->MoveToPoint({6, 1, 0}, false, false);
    RunFor(5);
    const Engine::Vector3 position = hero->GetTransform()->Position();
    EXPECT_NEAR(position.x, 2, 0.05f) << "the capsule stops against the wall's face at x = 2.5";
    EXPECT_NEAR(position.y, 1, 0.05f);
    EXPECT_TRUE(hero->IsGrounded()) << "walking presses the capsule onto the floor";
}
