/*
 * Plays the signal lever through injected touch events and checks which of two things a touch
 * moves, the lever or the sailor. World points go through the main camera to screen points, which
 * are sent to the device as touches, and the tests then read the lever's position and the
 * player's. One test drags the grip and expects the sailor to stand still; the other taps beside
 * it and expects him to walk.
 */
#include "tests/sample/SampleContent.h"
#include "tests/support/PortingTest.h"

#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/characters/Player.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/moveables/Moveable_Drag.h"

#include <gmock/gmock.h>

namespace
{

/// The harbour's signal lever, worked by touch with the porting layer running, as the game plays it.
class SampleLever : public PortingTest
{
protected:
    void SetUp() override { StartOnTheQuay(*this); }

    static Ovix::GameState State() { return Ovix::VaraZirizev::GetStateHandler()->GetGameState(); }
    static Engine::Vector3 PlayerPosition() { return Ovix::VaraZirizev::GetPlayer()->GetTransform()->Position(); }
    static Engine::Vector2 OnScreen(Engine::Vector3 world)
    {
        return Engine::Vector2(Engine::Camera::Main()->WorldToScreenPoint(world));
    }

    // Runs one frame per event, so that a gesture's phases arrive in separate frames. The finger
    // number stays 1 throughout, which ties Began, Moved and Ended into one gesture.
    void Touch(Engine::TouchPhase phase, Engine::Vector2 screen)
    {
        Device().Inject({.kind = Engine::DeviceEvent::Kind::Touch, .position = screen, .finger = 1, .phase = phase});
        RunFrame();
    }
};

TEST_F(SampleLever, DraggingTheLeverOverMovesItAlone_TheSailorStaysWhereHeStood)
{
    const Engine::Ref<Ovix::Moveable_Drag> lever = Find<Ovix::Moveable_Drag>("SignalLever/Grip");
    ASSERT_TRUE(lever);
    const float before = lever->GetPositionAlong();
    const Engine::Vector3 standing = PlayerPosition();

    // The finger goes down on the grip's middle and sweeps it over to the left.
    const Engine::Vector3 grip = lever->GetTransform()->TransformPoint({0, 0.45f, 0});
    const Engine::Vector2 from = OnScreen(grip);
    const Engine::Vector2 to = OnScreen(grip + Engine::Vector3(-1.2f, -0.2f, 0));
    constexpr int steps = 12;
    Touch(Engine::TouchPhase::Began, from);
    // Starts at 1 because Began already covered the start point. Step 3 of 12 lies a quarter of
    // the way, and step 12 lands exactly on the end point, where the finger then lifts.
    for (int step = 1; step <= steps; ++step)
        Touch(Engine::TouchPhase::Moved, from + (to - from) * (float(step) / steps));
    Touch(Engine::TouchPhase::Ended, to);
    // Gives a wrongly started walk a second to show before the position is compared.
    RunFor(1);

    EXPECT_GT(std::abs(lever->GetPositionAlong() - before), 0.5f) << "the lever was pulled over";
    EXPECT_THAT(PlayerPosition(), IsNear(standing, 0.01f)) << "the drag sent the sailor nowhere";
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(SampleLever, ATapBesideTheLeverStillWalksTheSailor)
{
    const Engine::Vector3 standing = PlayerPosition();
    const Engine::Vector3 grip = Find("SignalLever/Grip")->GetTransform()->Position();
    TapScreen(*this, OnScreen(grip + Engine::Vector3(-2.0f, 0.2f, 0)));
    RunFor(1);
    EXPECT_GT(glm::distance(PlayerPosition(), standing), 0.3f) << "the pier is walkable there";
}

} // namespace
