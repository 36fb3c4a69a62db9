/*
 * Checks how the main camera moves from one game camera to another: at once, over time, in the
 * middle of another transition, or from a player start. Tests attach cameras through SetGameCamera
 * and read the main camera's own place, which is a blend while a transition runs. They also follow
 * the state kept besides the view, such as the camera a transition comes from, the last gameplay
 * camera and the switch event.
 */
#include "framework/characters/PlayerStart.h"
#include "framework/core/EventManager.h"
#include "framework/core/StateHandler.h"
#include "tests/framework/camera/CameraGame.h"

using namespace Ovix;
using Engine::Color;
using Engine::Ref;
using Engine::Vector3;
using testing::Contains;
using testing::StartsWith;

namespace
{

// Two cameras ten units apart with a red mark midway, so a half-done switch shows in the numbers
// and on the screen.
class MainCameraAttaching : public CameraGame
{
public:
    void StartWithTwoCameras()
    {
        StartOn(GameCamera("Left", 0) + ", " + GameCamera("Right", 10) + ", " + Square("Mark", "red", 5));
        left = Camera("Left");
        right = Camera("Right");
    }

    // Reads the main camera, not the attached one, since only the main camera holds the blended
    // place.
    float ViewX() { return mainCamera->Transform()->Position().x; }

    Ref<_Camera> left;
    Ref<_Camera> right;
};

} // namespace

TEST_F(MainCameraAttaching, ALinearSwitchOverTwoSecondsIsHalfWayAfterOne)
{
    StartWithTwoCameras();
    mainCamera->SetGameCamera(left);
    RunFrame();
    EXPECT_NEAR(ViewX(), 0, 1e-4f);
    EXPECT_NE(CentrePixel().r, 1) << "the mark is off the screen at first";

    mainCamera->SetGameCamera(right, 2, MoveMethod::Linear);
    EXPECT_EQ(mainCamera->GetTransitionFromCamera(), left);
    // One of two seconds at an even speed covers half of the ten units. The tolerance leaves room
    // for a frame more or less.
    RunFor(1);
    EXPECT_TRUE(mainCamera->IsInTransition());
    EXPECT_NEAR(ViewX(), 5, 0.1f);
    EXPECT_THAT(CentrePixel(), ColourNear(Color::red, 0.02f)) << "the mark at x = 5 is at the screen's centre";

    // 2.1 seconds in all, just past the end of the switch.
    RunFor(1.1f);
    EXPECT_FALSE(mainCamera->IsInTransition());
    EXPECT_FALSE(mainCamera->GetTransitionFromCamera());
    EXPECT_NEAR(ViewX(), 10, 1e-4f);
}

TEST_F(MainCameraAttaching, ATransitionStandsStillWhileTimeDoes)
{
    StartWithTwoCameras();
    mainCamera->SetGameCamera(left);
    // No method is named here, and the default one must also be half way at half time.
    mainCamera->SetGameCamera(right, 1);
    RunFor(0.5f);
    const float halfWay = ViewX();
    EXPECT_NEAR(halfWay, 5, 0.2f);

    Engine::Time::SetScale(0);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(ViewX(), halfWay);
    // The time scale is shared by the whole program, so it has to be put back for the tests that
    // follow. The checks above do not leave the test when they fail, so this line is reached.
    Engine::Time::SetScale(1);
}

TEST_F(MainCameraAttaching, ASwitchDuringATransitionStartsFromTheBlendedViewWithoutRetainingSpeed)
{
    StartWithTwoCameras();
    mainCamera->SetGameCamera(left);
    mainCamera->SetGameCamera(right, 1, MoveMethod::Linear, nullptr, true);
    EXPECT_TRUE(mainCamera->retainPreviousSpeed);
    RunFor(0.5f);
    const float blended = ViewX();

    // Retaining the speed is asked for again but refused, because a transition is already running.
    // The new one starts near 5 and has about 5 units to go in a second, so a single frame moves
    // it only a little.
    mainCamera->SetGameCamera(left, 1, MoveMethod::Linear, nullptr, true);
    EXPECT_FALSE(mainCamera->retainPreviousSpeed);
    RunFrame();
    EXPECT_NEAR(ViewX(), blended, 0.2f) << "no jump back to where the first transition began";
}

TEST_F(MainCameraAttaching, AMissingCameraChangesNothingAndRaisesNoEvent)
{
    StartWithTwoCameras();
    int switches = 0;
    const Engine::Subscription subscription =
        EventManager::OnSwitchCamera.Subscribe([&](Ref<_Camera>, Ref<_Camera>, float) { ++switches; });
    mainCamera->SetGameCamera(left);
    // Only the first switch is counted. The empty camera leaves the left one attached and starts
    // no transition, though a time is given.
    mainCamera->SetGameCamera({}, 1);
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(mainCamera->attachedCamera(), left);
    EXPECT_FALSE(mainCamera->IsInTransition());
}

TEST_F(MainCameraAttaching, ReattachingTheSameCameraStillTransitionsButFromNoCamera)
{
    StartWithTwoCameras();
    mainCamera->SetGameCamera(left);
    // The time given still starts a transition, but a camera cannot be its own origin, so the
    // origin stays empty.
    mainCamera->SetGameCamera(left, 1);
    EXPECT_TRUE(mainCamera->IsInTransition());
    EXPECT_FALSE(mainCamera->GetTransitionFromCamera());
}

TEST_F(MainCameraAttaching, TheLastGameplayCameraIsTheOneBeforeTheCurrentUntilACutsceneTakesOver)
{
    StartOn(GameCamera("A", 0) + ", " + GameCamera("B", 1) + ", " + GameCamera("C", 2));
    EXPECT_FALSE(mainCamera->GetLastGameplayCamera());
    EXPECT_THAT(TakeWarnings(), Contains(StartsWith("Could not get the last gameplay camera")));

    mainCamera->SetGameCamera(Camera("A"));
    // With no earlier camera to give, the attached one is returned.
    EXPECT_EQ(mainCamera->GetLastGameplayCamera(), Camera("A"));
    mainCamera->SetGameCamera(Camera("B"));
    EXPECT_EQ(mainCamera->GetLastGameplayCamera(), Camera("A")) << "while B is attached";

    // The mode must be on before C is attached, so that C counts as a cutscene camera and B, the
    // last one attached in gameplay, is kept.
    GetStateHandler()->SetEnforceCutsceneMode(true);
    mainCamera->SetGameCamera(Camera("C"));
    RunFrames(2);
    EXPECT_EQ(mainCamera->GetLastGameplayCamera(), Camera("B")) << "a cutscene camera is not a gameplay camera";
    GetStateHandler()->SetEnforceCutsceneMode(false);
}

TEST_F(MainCameraAttaching, TheForwardVectorIsFlattenedWithoutRenormalising)
{
    StartOn("");
    mainCamera->Transform()->SetEulerAngles({30, 0, 0});
    // At 30 degrees down, forward is (0, -0.5, 0.866). Dropping y leaves a length of 0.866, not 1.
    const Vector3 forward = mainCamera->ForwardVector();
    EXPECT_FLOAT_EQ(forward.y, 0);
    EXPECT_LT(Engine::Math::Magnitude(forward), 0.9f);
    // The x of the input goes along the camera's right and the z along the flattened forward, so
    // (1, 0, 1) is their plain sum.
    EXPECT_THAT(mainCamera->PositionRelativeToCamera({1, 0, 1}), IsNear(forward + mainCamera->Transform()->Right()));
}

TEST_F(MainCameraAttaching, APlayerStartsCameraIsAttachedAtOnceAsTheGameplayCamera)
{
    StartOn(GameCamera("Dock", 4) +
            R"(, {"name": "Start", "components": [{"type": "PlayerStart", "cameraOnStart": "Dock"}]})");
    // No frame runs after this call, so the checks below show that the view itself has moved at
    // once.
    Find<PlayerStart>("Start")->SetCameraOnStart();
    EXPECT_EQ(mainCamera->attachedCamera(), Camera("Dock"));
    EXPECT_EQ(mainCamera->lastNavCamera, Camera("Dock"));
    EXPECT_FALSE(mainCamera->IsInTransition());
    EXPECT_NEAR(mainCamera->Transform()->Position().x, 4, 1e-4f);
}
