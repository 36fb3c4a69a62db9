/*
 * Checks a third-person camera that circles a hero: where its angles and distance put it, how a
 * wall draws it closer, and what may turn it. Spin and pitch can be driven by input axes, by a
 * scripted action or by the tests themselves, and the place and view direction follow from them in
 * the next frame. While a scripted turn runs, the camera's auto control flags are set. Attaching
 * the camera again can reset the angles and end such a turn.
 */
#include "engine/physics/BoxCollider.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/actions/camera/ActionCamera.h"
#include "framework/actions/camera/ActionCameraTP.h"
#include "framework/camera/GameCameraThirdPerson.h"
#include "framework/interface/PlayerInput.h"
#include "tests/framework/camera/CameraGame.h"

#include <cmath>
#include <fmt/format.h>

using namespace Ovix;
using Engine::Ref;
using Engine::Vector3;
using testing::FloatNear;

namespace
{

/// A third-person camera orbiting a hero at the origin that has a collider of its own, with a wall to put in between.
class OrbitCamera : public CameraGame
{
public:
    // The fields replace the default as a whole, so a test that passes its own must state
    // targetIsPlayer again. The wall waits far off to the side until a test moves it. On return
    // the camera is attached and has run one frame.
    void StartOrbiting(std::string_view fields = R"("targetIsPlayer": false)")
    {
        StartOn(fmt::format(R"({{"name": "Hero", "components": [{{"type": "SphereCollider", "radius": 0.5}}]}},)"
                            R"( {{"name": "Wall", "position": [100, 0, 0], "components": [)"
                            R"( {{"type": "BoxCollider", "size": [4, 4, 0.2]}}]}},)"
                            R"( {{"name": "Orbit", "components": [{{"type": "Camera", "orthographic": false}},)"
                            R"( {{"type": "GameCameraThirdPerson", "target": "Hero", {}}}]}})",
                            fields));
        orbit = Find<GameCameraThirdPerson>("Orbit");
        wall = Find("Wall");
        mainCamera->SetGameCamera(orbit);
        RunFrame();
    }

    Vector3 Position() { return orbit->GetTransform()->Position(); }

    Ref<GameCameraThirdPerson> orbit;
    Ref<Engine::GameObject> wall;

    // Wraps one action in a new cutscene without running it; the caller starts it with Interact.
    Ref<Cutscene> ListOf(std::shared_ptr<Action> action)
    {
        const Ref<Cutscene> list = Add<Cutscene>("Script");
        list->actions = {std::move(action)};
        return list;
    }
};

} // namespace

TEST_F(OrbitCamera, ByDefaultItLooksDownAtFortyDegreesFromAboveAndBehind)
{
    StartOrbiting();
    const float pitch = 40 * Engine::Math::degToRad;
    EXPECT_FLOAT_EQ(orbit->pitch, 40);
    // The camera circles a point 2 above the hero at a distance of 2. At 40 degrees that gives a
    // height of about 3.29 and a z of about -1.53.
    EXPECT_THAT(Position(), IsNear(Vector3(0, 2 + 2 * std::sin(pitch), -2 * std::cos(pitch)), 1e-4f));
    EXPECT_THAT(orbit->GetTransform()->EulerAngles().x, FloatNear(40, 1e-3f));
}

TEST_F(OrbitCamera, AWallInBetweenPullsTheCameraInFrontOfItButNoNearerThanTheClosestZoom)
{
    // With no height and no pitch, the camera looks straight along z, so distances to the wall can
    // be read off one axis.
    StartOrbiting(R"("targetIsPlayer": false, "distance": 3, "verticalOffset": 0, "maxPitch": 0)");
    EXPECT_THAT(Position(), IsNear(Vector3(0, 0, -3), 1e-4f)) << "the hero's own collider is passed over";

    // The wall is 0.2 thick. At -1.5 its near face is at -1.4, and a ball of radius 0.3 stops with
    // its centre at -1.1. At -0.8 the same sum gives -0.4, which is nearer than the closest zoom,
    // so the camera stays at -1.
    const struct
    {
        float wallZ;
        float cameraZ;
    } cases[] = {
        {-1.5f, -1.1f}, // the ball of 0.3 stops at the wall's face
        {-0.8f, -1.0f}, // no nearer than one unit
    };
    for (const auto& c : cases)
    {
        wall->GetTransform()->SetPosition({0, 0, c.wallZ});
        RunFrame();
        EXPECT_THAT(Position(), IsNear(Vector3(0, 0, c.cameraZ), 1e-3f)) << "wall at " << c.wallZ;
        wall->GetTransform()->SetPosition({100, 0, 0});
        RunFrame();
        EXPECT_THAT(Position(), IsNear(Vector3(0, 0, -3), 1e-4f)) << "back once the wall is gone";
    }
}

TEST_F(OrbitCamera, AScriptedTurnEndsWhenItsTimeIsUpAndASkippedOneTurnsAtOnce)
{
    StartOrbiting(R"("targetIsPlayer": false, "pitchLock": "Free")");
    // The first two numbers are the pitch and the spin to reach, as the skipped turn at the end of
    // this test confirms.
    const auto turn = ActionCameraTP::CreateNew(20, 90, false, 2, true);
    turn->linkedCamera = orbit;
    const Ref<Cutscene> list = ListOf(turn);
    list->Interact();
    // A few frames into the turn the spin must lie strictly between its start and its goal, which
    // rules out a jump.
    RunFrames(5);
    EXPECT_TRUE(orbit->autoControlSpin);
    EXPECT_GT(orbit->spin, 0);
    EXPECT_LT(orbit->spin, 90);
    EXPECT_TRUE(RunUntil([&] { return !list->AreActionsRunning(); }));
    // The flags are read one frame after the list has ended, once the camera has updated again.
    RunFrame();
    EXPECT_FALSE(orbit->autoControlSpin || orbit->autoControlPitch) << "the turn is over";
    const float reached = orbit->spin;
    RunFrames(3);
    EXPECT_FLOAT_EQ(orbit->spin, reached) << "and leaves the angle it reached";
    // The view must match the stored angles, not only the numbers themselves.
    EXPECT_THAT(orbit->GetTransform()->Forward(),
                IsNear(Engine::Math::Euler(orbit->pitch, reached, 0) * Engine::Math::forward, 1e-4f));

    const auto skipped = ActionCameraTP::CreateNew(-10, 45, false, 2, true);
    skipped->linkedCamera = orbit;
    // No list runs this action, so its values are assigned by hand before it is skipped. The
    // angles are then set without running a frame.
    skipped->AssignValues(nullptr);
    skipped->Skip();
    EXPECT_FLOAT_EQ(orbit->spin, 45);
    EXPECT_FLOAT_EQ(orbit->pitch, -10);
}

TEST_F(OrbitCamera, InputIsTakenOnlyWhileAttachedAndSwitchingBackResetsTheAngles)
{
    StartOrbiting(R"("targetIsPlayer": false, "pitchLock": "Free", "resetSpinWhenSwitch": true)");
    EXPECT_TRUE(orbit->CanAcceptInput());
    orbit->spin = 30;
    // Clears the field directly instead of switching, so none of the effects of a switch, such as
    // the reset tested below, come into play here.
    mainCamera->_attachedCamera = {};
    EXPECT_FALSE(orbit->CanAcceptInput()) << "another camera is attached";

    // Starts a turn of the spin alone, towards 80, for the switch below to cut off.
    orbit->ForceRotation(false, 0, true, 80, 5);
    // One action does two jobs: it attaches the camera again with no transition time, and its
    // cutscene is still running when the input is checked.
    ListOf(ActionCamera::CreateNew(orbit, 0, false))->Interact();
    EXPECT_EQ(mainCamera->attachedCamera(), Ref<_Camera>(orbit));
    EXPECT_FALSE(orbit->CanAcceptInput()) << "not while a cutscene runs";
    orbit->canRotateDuringCutscenes = true;
    EXPECT_TRUE(orbit->CanAcceptInput());
    EXPECT_FLOAT_EQ(orbit->spin, orbit->initialSpin) << "the switch put the spin back";
    EXPECT_FALSE(orbit->autoControlSpin) << "and ended the scripted turn";
}

TEST_F(OrbitCamera, ALimitedSpinSlowsWithinFiveDegreesOfItsLimitAndStopsThere)
{
    StartOrbiting(R"("targetIsPlayer": false, "spinLock": "Limited")");
    orbit->spin = 38;
    orbit->deltaSpin = -2;
    RunFrame();
    // The velocity first loses its share for the frame, then is scaled by the distance left, 2 of
    // 5 degrees. Were the loss 10%, -2 would become -1.8 and then -0.72. The velocity is
    // subtracted, so the spin would rise to 38.72.
    const float coasting = -2 * (1 - orbit->spinDeceleration * Engine::Time::DeltaTime());
    EXPECT_NEAR(orbit->deltaSpin, coasting * 0.4f, 1e-4f) << "two degrees short of 40: 40% of its velocity";
    EXPECT_NEAR(orbit->spin, 38 - coasting * 0.4f, 1e-4f);

    // A speed far beyond the range shows that the limit is a hard stop and not only the result of
    // slowing down.
    orbit->deltaSpin = -1000;
    RunFrames(3);
    EXPECT_FLOAT_EQ(orbit->spin, 40) << "held at the limit";
}

TEST_F(OrbitCamera, ItsInputAxesSpinAndTiltItAndTheWheelZoomsItWithinItsLimits)
{
    StartOrbiting(R"("targetIsPlayer": false, "pitchLock": "Limited", "spinAxis": "Turn", "pitchAxis": "Tilt",)"
                  R"( "invertPitch": true, "allowMouseWheelZooming": true)");
    float wheel = 0;
    // Stands in for the input devices: both turning axes are held at 1. The wheel is captured by
    // reference, so a later change to the variable reaches the camera.
    const Engine::Subscription axes =
        VaraZirizev::GetPlayerInput()->InputGetAxisDelegate.Subscribe([&](std::string_view name) {
            return name == "Turn" ? 1.0f : name == "Tilt" ? 1.0f : name == "Mouse ScrollWheel" ? wheel : 0.0f;
        });
    RunFor(0.5f);
    EXPECT_LT(orbit->spin, 0) << "a positive turn spins against the input, as a drag pulls the view";
    EXPECT_GT(orbit->pitch, 0) << "an inverted tilt goes with it";
    EXPECT_LE(orbit->pitch, orbit->maxPitch);

    wheel = -1;
    // Long enough to reach the limit from any distance in the range; the check is for the exact
    // limit, not for a direction.
    RunFor(3);
    EXPECT_FLOAT_EQ(orbit->distance, orbit->maxDistance) << "zoomed out as far as it goes";
    wheel = 1;
    RunFor(3);
    EXPECT_FLOAT_EQ(orbit->distance, orbit->minDistance);
}
