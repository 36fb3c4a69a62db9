/*
 * Carries, throws, zooms and drops a crate in front of a camera and checks where it goes and how
 * fast. Some tests grab it through injected pointer and button events, others call Grab and LetGo
 * directly; GrabAndHold joins the two, with a scripted grab and the pointer resting on the crate.
 * Buttons and axes are stood in for by subscriptions on the player input, which read local
 * variables that the test changes as it goes. Effects on the body need a physics step before they
 * can be measured, so frames are run between an action and its check.
 */
#include "framework/actionlists/ActionListManager.h"
#include "framework/actionlists/Interaction.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerInput.h"
#include "framework/moveables/Moveable_PickUp.h"
#include "tests/support/GameTest.h"

#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"

#include <gmock/gmock.h>

using namespace Ovix;
using Engine::DeviceEvent;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;

namespace
{

/// A crate two units in front of a perspective camera, above a floor.
class PickUps : public GameTest
{
public:
    // The fields are pasted right after the component's type, so text that isn't empty has to
    // begin with a comma.
    void StartWithCrate(std::string_view pickUpFields = {})
    {
        WriteGameScene("Main", std::string(R"({"name": "Floor", "position": [0, -3, -8],
                                                "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
                                               {"name": "Crate", "position": [0, 0, -8], "components": [
                                                {"type": "BoxCollider", "size": [0.5, 0.5, 0.5]},
                                                {"type": "Rigidbody"},
                                                {"type": "Moveable_PickUp")") +
                                   std::string(pickUpFields) + "}]}");
        Start();
        Warnings();
        camera = VaraZirizev::CameraMain();
        camera->orthographic = false;
        crate = Find<Moveable_PickUp>("Crate");
        body = crate->GetComponent<Engine::Rigidbody>();
        RunFrame();
    }

    /// Grabs the crate at its centre as a script would, with the pointer resting over it, so that the hold lasts
    /// without a button held down.
    void GrabAndHold()
    {
        Pointer(ScreenPointOf(crate->GetTransform()->Position()));
        RunFrame();
        crate->Grab(crate->GetTransform()->Position());
        // The grab has to come first, since front() needs an entry in the list of held objects.
        VaraZirizev::GetPlayerInput()->heldObjectDatas.front().ignoreDragState = true;
    }

    // Drops the depth that the camera returns as z and keeps the pixel position.
    Vector2 ScreenPointOf(Vector3 world)
    {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    void Pointer(Vector2 position) { Device().Inject({.kind = DeviceEvent::Kind::PointerMoved, .position = position}); }
    void Button(bool down, Vector2 position)
    {
        // The move goes in first, so that the pointer is already over the spot when the button
        // changes.
        Pointer(position);
        Device().Inject({.kind = DeviceEvent::Kind::MouseButton, .position = position, .button = 0, .down = down});
    }

    /// Of the grabbed point: the carried object keeps it as the pointer moves off the centre.
    float DistanceFromCamera() const
    {
        return Engine::Math::Distance(crate->GetGrabPosition(), camera->GetTransform()->Position());
    }

    Ref<Engine::Camera> camera;
    Ref<Moveable_PickUp> crate;
    Ref<Engine::Rigidbody> body;
};

TEST_F(PickUps, AGrabbedCrateFollowsThePointerAtItsDistanceAndFallsWhenReleased)
{
    StartWithCrate();
    const Vector2 start = ScreenPointOf(crate->GetTransform()->Position());
    Button(true, start);
    // The grab comes from the input's own handling of the button, so it is waited for and not
    // expected at once.
    ASSERT_TRUE(RunUntil([&] { return crate->IsHeld(); }, 1));
    // Grabbed where the pointer's ray meets its front face, a quarter unit before its centre.
    EXPECT_NEAR(crate->originalDistanceToCamera, 1.75f, 0.01f);

    // Twenty steps of 10 pixels, one per frame, drag the pointer 200 pixels to the right, so the
    // crate is led there and not torn away in one jump.
    for (int step = 1; step <= 20; ++step)
    {
        Pointer(start + Vector2(10.f * step, 0));
        RunFrame();
    }
    // The crate trails the pointer, so it gets a second to catch up before its place is compared.
    RunFor(1);
    ASSERT_TRUE(crate->IsHeld());
    EXPECT_GT(crate->GetTransform()->Position().x, 0.2f) << "it went with the pointer";
    EXPECT_NEAR(ScreenPointOf(crate->GetGrabPosition()).x, start.x + 200, 5) << "the grabbed point is under it";
    EXPECT_NEAR(DistanceFromCamera(), 1.75f, 0.05f) << "at the distance it was grabbed from";

    Button(false, start + Vector2(200, 0));
    ASSERT_TRUE(RunUntil([&] { return !crate->IsHeld(); }, 1));
    RunFor(2);
    // The floor's centre is at -3 and it is 1 high, so its top is at -2.5; half the crate's height
    // of 0.5 puts its centre at -2.25.
    EXPECT_NEAR(crate->GetTransform()->Position().y, -2.25f, 0.05f) << "resting on the floor";
}

TEST_F(PickUps, AJointPulledPastItsBreakForceLetsTheCrateFall)
{
    StartWithCrate(R"(, "breakForce": 1)");
    crate->Grab(crate->GetTransform()->Position());
    RunFor(0.5f);
    EXPECT_FALSE(crate->IsHeld()) << "its own weight breaks a joint of 1 N";
    // The reference itself has to turn empty, so that nothing goes on using a joint that has
    // broken.
    EXPECT_FALSE(crate->fixedJoint);
    RunFor(2);
    EXPECT_LT(crate->GetTransform()->Position().y, -2);
}

TEST_F(PickUps, AThrowTakesTheShareOfItsForceThatTheChargeReached)
{
    float speeds[2] = {};
    // The pass number chooses the length of the charge and the slot for the speed: 0 is a half
    // charge, 1 a full one.
    for (const int each : {0, 1})
    {
        // A joint that holds however hard the pull back towards the camera tugs.
        StartWithCrate(R"(, "allowThrow": true, "chargeTime": 0.5, "breakForce": 100000)");
        // Declared before the subscription that captures it by reference; setting it later presses
        // or releases the throw button.
        bool throwHeld = false;
        const Engine::Subscription button = VaraZirizev::GetPlayerInput()->InputGetButtonDelegate.Subscribe(
            [&](std::string_view name) { return name == "ThrowMoveable" && throwHeld; });
        GrabAndHold();
        RunFor(0.2f);
        throwHeld = true;
        // With a chargeTime of 0.5, holding for 0.25 seconds gives a charge of 0.5, while 2
        // seconds is four times what is needed and shows that the charge stops at 1.
        RunFor(each == 0 ? 0.25f : 2.f);
        EXPECT_TRUE(crate->IsHeld());
        EXPECT_NEAR(crate->throwCharge, each == 0 ? 0.5f : 1, 0.05f);
        const Vector3 forward = camera->GetTransform()->Forward();
        // What the throw adds to the way the crate was being carried.
        const float carried = Engine::Math::Dot(body->Velocity(), forward);
        throwHeld = false;
        RunFrame();
        EXPECT_FALSE(crate->IsHeld()) << "letting go of the button throws";
        // Long enough for a physics step to come due whatever is left over from the frames before.
        RunFrame(Engine::Time::fixedDeltaTime * 1.5f);
        speeds[each] = Engine::Math::Dot(body->Velocity(), forward) - carried;
        Stop();
    }
    EXPECT_GT(speeds[1], 5) << "thrown away from the camera";
    // The speeds are compared as a ratio, so the test holds whatever the crate's mass or the full
    // throwing force may be.
    EXPECT_NEAR(speeds[0] / speeds[1], 0.5f, 0.1f);
}

TEST_F(PickUps, ZoomingStopsAtTheNearestAndFarthestDistances)
{
    StartWithCrate(R"(, "allowZooming": true, "minZoom": 1, "maxZoom": 3, "breakForce": 100000)");
    // The subscription reads this variable on each call, so changing its sign below reverses the
    // zoom without a new subscription.
    float axis = 1;
    const Engine::Subscription zoom = VaraZirizev::GetPlayerInput()->InputGetAxisDelegate.Subscribe(
        [&](std::string_view name) { return name == "ZoomMoveable" ? axis : 0.f; });
    GrabAndHold();
    // Ten seconds is far more than the way to the limit takes. The exact comparison shows that the
    // distance is held at the limit itself and doesn't overshoot it.
    RunFor(10);
    EXPECT_FLOAT_EQ(crate->originalDistanceToCamera, 3);
    axis = -1;
    RunFor(10);
    EXPECT_FLOAT_EQ(crate->originalDistanceToCamera, 1);
}

TEST_F(PickUps, AReleaseThatIgnoresInteractionsDropsWithoutAFlingButRunsTheDropList)
{
    StartWithCrate();
    // The list pauses for 5 seconds, so it is still running when the test looks for it a frame
    // after the drop.
    AddJson(R"({"name": "Dropped", "components": [{"type": "Interaction", "actionListType": "RunInBackground",
                 "actions": [{"type": "ActionPause", "timeToPause": 5}]}]})");
    crate->interactionOnDrop = Find<Ovix::Interaction>("Dropped");
    crate->Grab(crate->GetTransform()->Position());
    // Stands for a fast sweep of the hand at the moment of release, which an ordinary drop would
    // turn into a fling. LetGo(true) has to leave it unused.
    crate->deltaMovement = Vector3(50, 0, 0);
    crate->LetGo(true);
    // One full physics step, so that any force given on release would show in the velocity.
    RunFrame(Engine::Time::fixedDeltaTime);
    EXPECT_NEAR(body->Velocity().x, 0, 1e-3f) << "no fling";
    EXPECT_TRUE(VaraZirizev::GetActionListManager()->IsListRunning(crate->interactionOnDrop));
}

} // namespace
