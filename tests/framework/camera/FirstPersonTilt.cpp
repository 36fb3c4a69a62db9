/*
 * Tests the first-person head camera of a player: tilting, bobbing while walking and zooming with
 * the wheel. StartWith writes a player template with or without the head, selects first-person
 * movement and starts the game, so the head is found through the player as in play. Tilt is set on
 * the player and read back from both player and head, while bob and zoom are checked on the head
 * itself. The wheel is simulated by a subscription to the input's axis delegate.
 */
#include "engine/render/Camera.h"
#include "framework/camera/FirstPersonCamera.h"
#include "framework/camera/MainCamera.h"
#include "framework/characters/Player.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerInput.h"
#include "tests/support/GameTest.h"

#include <cmath>
#include <numbers>

using namespace Ovix;
using testing::HasSubstr;

namespace
{

/// A first-person player whose head camera sits 1.6 units up.
class FirstPersonTilt : public GameTest
{
protected:
    void StartWith(bool withHead, std::string_view animationEngine = "Legacy")
    {
        // Without the head the template has no child at all, so the player finds no
        // FirstPersonCamera at the start and warns of it.
        const std::string head = withHead ? R"(, "children": [{"name": "Head", "position": [0, 1.6, 0],
                         "components": [{"type": "Camera", "fieldOfView": 60},
                                        {"type": "FirstPersonCamera", "allowMouseWheelZooming": true}]}])"
                                          : "";
        WriteContent("templates/Hero.json",
                     R"({"name": "Hero", "components": [{"type": "Player", "animationEngine": ")" +
                         std::string(animationEngine) + R"("}])" + head + "}");
        PatchManager("SettingsManager", R"({"player": "templates/Hero.json", "movementMethod": "FirstPerson"})");
        WriteGameScene("Main");
        Start();
        player = VaraZirizev::GetPlayer();
    }

    Ref<Player> player;
};

} // namespace

TEST_F(FirstPersonTilt, TheHeadTiltsWithinItsLimitsAndLooksAtAPoint)
{
    StartWith(true);
    TakeWarnings();
    const Ref<FirstPersonCamera> head = player->FirstPersonCameraComponent();
    ASSERT_TRUE(head);
    EXPECT_EQ(player->FirstPersonCamera(), head->GetTransform());
    EXPECT_FALSE(player->IsTilting());
    VaraZirizev::GetMainCamera()->SetFirstPerson();
    EXPECT_EQ(VaraZirizev::GetMainCamera()->attachedCamera(), Ref<_Camera>(head))
        << "in first person the head is the game camera";
    EXPECT_TRUE(GetSettings()->IsInFirstPerson());

    player->SetTilt(80, true);
    RunFrame();
    EXPECT_FLOAT_EQ(player->GetTilt(), 60) << "held at the limit";
    // Only the tilt that is shown is limited to 60; the target keeps the 80 that was asked for.
    EXPECT_FLOAT_EQ(head->GetTargetTilt(), 80);
    EXPECT_NEAR(head->GetTransform()->LocalEulerAngles().x, 60, 1e-3f);

    // Clears the 80 left in the target, so the increase starts from 0. An amount of 0.5 comes out
    // as 7.5 degrees, at once and without a frame.
    head->SetPitch(0, true);
    head->IncreasePitch(0.5f);
    EXPECT_FLOAT_EQ(player->GetTilt(), 7.5f);
    EXPECT_FLOAT_EQ(head->GetTargetTilt(), 7.5f);

    // A point as far ahead as it is below the head: 45 degrees down.
    player->SetTilt(head->GetTransform()->Position() + Vector3(0, -2, 2), true);
    EXPECT_NEAR(head->GetTargetTilt(), 45, 1e-3f);
    // Downward is positive, so a point 2 up and 2 ahead gives -45. This turn is not instant, so
    // the target is checked and not the tilt.
    player->SetTilt(head->GetTransform()->Position() + Vector3(0, 2, 2), false);
    EXPECT_NEAR(head->GetTargetTilt(), -45, 1e-3f);
}

TEST_F(FirstPersonTilt, APlayerWithoutAHeadCameraIsWarnedOfAndNeverTilts)
{
    StartWith(false);
    EXPECT_THAT(TakeWarnings(),
                testing::Contains(HasSubstr("Could not find a FirstPersonCamera script on the Player")));
    player->SetTilt(30, true);
    EXPECT_FALSE(player->IsTilting());
    EXPECT_EQ(player->GetTilt(), 0);
}

TEST_F(FirstPersonTilt, TheHeadBobsOnlyWhileThePlayerWalks)
{
    // A sprite-based player that is not jumping counts as grounded.
    StartWith(true, "SpritesStandard");
    TakeWarnings();
    const Ref<FirstPersonCamera> head = player->FirstPersonCameraComponent();
    ASSERT_TRUE(head);
    EXPECT_EQ(head->player, player);
    // The height is taken from the head's place in the template and is the level about which it
    // bobs.
    EXPECT_FLOAT_EQ(head->height, 1.6f);

    RunFrame();
    EXPECT_EQ(head->bobTimer, 0) << "standing still the bob does not advance";
    EXPECT_FLOAT_EQ(head->GetTransform()->LocalPosition().y, 1.6f);

    // At speed 1 the phase advances 5 radians a second, and the height shown trails it by a frame.
    player->moveSpeed = 1;
    const float step = 5 * EngineTest::frameTime;
    float lowest = 1.6f;
    float highest = 1.6f;
    // At 60 frames a second 120 frames advance the phase by about 10 radians, more than a full
    // turn of 6.28, so both the highest and the lowest point are passed.
    for (int frame = 0; frame < 120; ++frame)
    {
        // The phase before the frame is the one the frame shows, so it has to be read before
        // RunFrame.
        const float before = head->bobTimer;
        // Set again before every frame, so the step does not depend on what the player's own
        // update leaves in it.
        player->moveSpeed = 1;
        RunFrame();
        const float y = head->GetTransform()->LocalPosition().y;
        ASSERT_NEAR(y, 1.6f + std::sin(before) * 0.2f, 1e-4f) << "frame " << frame;
        // The phase wraps at a full turn, so the expected value is wrapped in the same way.
        ASSERT_NEAR(std::fmod(before + step, 2 * std::numbers::pi_v<float>), head->bobTimer, 1e-4f);
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    // The bob reaches 0.2 to either side of 1.6.
    EXPECT_NEAR(highest, 1.8f, 1e-3f);
    EXPECT_NEAR(lowest, 1.4f, 1e-3f);

    head->headBob = false;
    const float frozen = head->bobTimer;
    player->moveSpeed = 1;
    RunFrame();
    EXPECT_EQ(head->bobTimer, frozen);
}

TEST_F(FirstPersonTilt, TheWheelZoomsInStepsWithinLimitsOnlyInNormalPlay)
{
    StartWith(true);
    TakeWarnings();
    const Ref<FirstPersonCamera> head = player->FirstPersonCameraComponent();
    ASSERT_TRUE(head);
    const Ref<Engine::Camera> lens = head->Camera();
    ASSERT_TRUE(lens);
    // The callback holds this by reference, so later assignments change what it reports. It is
    // declared before the subscription and therefore outlives it.
    float wheel = 1;
    const Subscription axis = VaraZirizev::GetPlayerInput()->InputGetAxisDelegate.Subscribe(
        [&](std::string_view name) { return name == "Mouse ScrollWheel" ? wheel : 0.f; });

    // Called directly, so that one call is one step of the wheel: 60 - 3 = 57.
    head->_UpdateFPCamera();
    EXPECT_FLOAT_EQ(lens->fieldOfView, 57);
    for (int step = 0; step < 20; ++step)
        head->_UpdateFPCamera();
    // Twenty more steps of 3 would pass below zero, so the view is held at its lower limit of 13.
    EXPECT_FLOAT_EQ(lens->fieldOfView, 13);
    wheel = -1;
    for (int step = 0; step < 30; ++step)
        head->_UpdateFPCamera();
    // Thirty steps back from 13 would give 103, so it stops at the upper limit of 65.
    EXPECT_FLOAT_EQ(lens->fieldOfView, 65);

    VaraZirizev::GetStateHandler()->SetEnforceCutsceneMode(true);
    ASSERT_NE(VaraZirizev::GetStateHandler()->GetGameState(), GameState::Normal);
    // Turned towards zooming in, which has room from 65, so an unchanged view shows that the wheel
    // was ignored and not stopped by the limit.
    wheel = 1;
    head->_UpdateFPCamera();
    EXPECT_FLOAT_EQ(lens->fieldOfView, 65) << "outside normal play the wheel does nothing";
    VaraZirizev::GetStateHandler()->SetEnforceCutsceneMode(false);

    // Normal play is back by now, so only this flag can keep the view at 65.
    head->allowMouseWheelZooming = false;
    head->_UpdateFPCamera();
    EXPECT_FLOAT_EQ(lens->fieldOfView, 65);
}
