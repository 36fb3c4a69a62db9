/*
 * Plays the camera actions through short action lists and checks the main camera they act on: its
 * attached view, transition, shake, fade and split. The tests bracket a waiting time by looking
 * shortly before and shortly after it should be over, and they skip some lists to see that the
 * final view is reached at once. Most start on two flat views and a painted one, with "Flat"
 * attached. The lists and the test share one main camera, so a later step in a test begins with
 * whatever the earlier one left there.
 */
#include "tests/support/GameTest.h"

#include "framework/actionlists/Cutscene.h"
#include "framework/actions/camera/ActionCamera.h"
#include "framework/actions/camera/ActionCameraCrossfade.h"
#include "framework/actions/camera/ActionCameraShake.h"
#include "framework/actions/camera/ActionCameraSplit.h"
#include "framework/actions/camera/ActionCameraTP.h"
#include "framework/actions/camera/ActionFade.h"
#include "framework/camera/GameCamera25D.h"
#include "framework/camera/GameCamera2D.h"
#include "framework/camera/MainCamera.h"
#include "framework/core/VaraZirizev.h"

using namespace Ovix;
using Engine::Ref;
using testing::ElementsAre;

namespace
{

class CameraActions : public GameTest
{
public:
    void SetUp() override { PatchManager("SettingsManager", R"({"movementMethod": "None"})"); }

    // Without an argument the scene holds one flat view. The member mainCamera stays unset here,
    // so a test that starts this way has to fetch the camera itself.
    void StartScene(
        std::string_view objects = R"({"name": "Flat", "components": [{"type": "Camera"}, {"type": "GameCamera2D"}]})")
    {
        WriteGameScene("Main", std::string(objects));
        Start();
        TakeWarnings(); // the game has no player
    }

    /// Two flat views ten units apart and a painted one; the main camera starts on "Flat".
    void StartOnTwoViews()
    {
        StartScene(R"({"name": "Flat", "components": [{"type": "Camera"}, {"type": "GameCamera2D"}]},
            {"name": "Far", "position": [10, 0, 0], "components": [{"type": "Camera"}, {"type": "GameCamera2D"}]},
            {"name": "Painted", "components": [{"type": "Camera"}, {"type": "GameCamera25D"}]})");
        mainCamera = VaraZirizev::GetMainCamera();
        mainCamera->SetGameCamera(View("Flat"));
    }

    // Looks the camera up by its base type, so that flat and painted views are found alike and can
    // be compared with what the main camera has attached.
    Ref<_Camera> View(std::string_view name) { return Find(name)->GetComponent<_Camera>(); }

    // Set by StartOnTwoViews and empty until then.
    Ref<MainCamera> mainCamera;

    Ref<Cutscene> ListOf(std::shared_ptr<Action> action)
    {
        const Ref<Cutscene> list = Add<Cutscene>("Script");
        list->actions = {std::move(action)};
        return list;
    }
};

TEST_F(CameraActions, AShakeIsScaledToTheKindOfViewAndTheListWaitsItsDuration)
{
    StartScene();
    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();

    // Not yet attached to the flat view: the strength is taken as for a 3D one.
    mainCamera->SetGameCamera({});
    // The strength given is scaled by the kind of view: 67 comes out as an intensity of 1 here,
    // while for the flat view further down 33 is enough for the same 1.
    const Ref<Cutscene> list = ListOf(ActionCameraShake::CreateNew(67, 0.5f, true));
    list->Interact();
    // The intensity is set within Interact, before a frame has passed.
    EXPECT_FLOAT_EQ(mainCamera->shakeStartIntensity, 1);
    EXPECT_TRUE(list->AreActionsRunning()) << "the list waits for the shake";
    EXPECT_TRUE(RunUntil([&] { return !list->AreActionsRunning(); }));

    mainCamera->SetGameCamera(Find<GameCamera2D>("Flat").As<_Camera>());
    const Ref<Cutscene> flat = ListOf(ActionCameraShake::CreateNew(33, 0.5f, false));
    flat->Interact();
    EXPECT_FLOAT_EQ(mainCamera->shakeStartIntensity, 1);
    EXPECT_TRUE(mainCamera->IsShaking());
    EXPECT_FALSE(flat->AreActionsRunning()) << "without waiting the list goes straight on";
}

TEST_F(CameraActions, ASwitchOverTwoSecondsHoldsTheListThatLongAndASkipEndsItInTheFinalView)
{
    StartOnTwoViews();
    const Ref<Cutscene> list = ListOf(ActionCamera::CreateNew(View("Far"), 2, true));
    list->Interact();
    // The new view counts as attached from the start of the switch. Only IsInTransition tells that
    // the picture is still on its way.
    EXPECT_EQ(mainCamera->attachedCamera(), View("Far"));
    EXPECT_TRUE(mainCamera->IsInTransition());
    // 1.9 and then 2.1 seconds bracket the 2 seconds of the switch.
    RunFor(1.9f);
    EXPECT_TRUE(list->AreActionsRunning());
    RunFor(0.2f);
    EXPECT_FALSE(list->AreActionsRunning());

    const Ref<Cutscene> back = ListOf(ActionCamera::CreateNew(View("Flat"), 2, true));
    back->Interact();
    RunFor(0.5f);
    back->Skip();
    EXPECT_FALSE(mainCamera->IsInTransition()) << "a skip snaps to the new view";
    EXPECT_EQ(mainCamera->attachedCamera(), View("Flat"));
}

TEST_F(CameraActions, ASwitchAndAFadeThatBothWaitEndTheListAfterBothTimesAndASkipShowsTheFadedNewView)
{
    StartOnTwoViews();
    // Makes a new list with new actions for each use, so that the skipped run does not share state
    // with the one already played out.
    const auto switchAndFade = [&] {
        const Ref<Cutscene> list = Add<Cutscene>("Script");
        list->actions = {ActionCamera::CreateNew(View("Far"), 2, true),
                         ActionFade::CreateNew(FadeType::fadeOut, 1, true)};
        return list;
    };
    const Ref<Cutscene> played = switchAndFade();
    played->Interact();
    // The list runs its actions one after the other, so the times add up: 2 seconds of switching
    // and 1 of fading. It still runs after 2.9 seconds and is over after 3.1.
    RunFor(2.9f);
    EXPECT_TRUE(played->AreActionsRunning());
    RunFor(0.2f);
    EXPECT_FALSE(played->AreActionsRunning());

    // The played list left "Far" attached and the view covered. Both are put back, the fade in no
    // time, or the checks after the skip would hold without the skip doing anything.
    mainCamera->SetGameCamera(View("Flat"));
    mainCamera->FadeIn(0);
    const Ref<Cutscene> skipped = switchAndFade();
    skipped->Interact();
    // Half a second falls within the switch, before the fade has begun. The skip therefore has to
    // finish one action and carry out the other from nothing.
    RunFor(0.5f);
    skipped->Skip();
    RunFrame();
    EXPECT_EQ(mainCamera->attachedCamera(), View("Far"));
    EXPECT_FALSE(mainCamera->IsInTransition());
    EXPECT_FLOAT_EQ(mainCamera->GetFadeAlpha(), 1);
}

TEST_F(CameraActions, ASwitchToTheAttachedViewFinishesAtOnceAndAPaintedViewIsSwitchedToInstantly)
{
    StartOnTwoViews();
    // "Flat" is already attached, so there is nothing to move to and the 2 seconds are not waited.
    const Ref<Cutscene> same = ListOf(ActionCamera::CreateNew(View("Flat"), 2, true));
    same->Interact();
    EXPECT_FALSE(same->AreActionsRunning());
    EXPECT_FALSE(mainCamera->IsInTransition());

    // One second is asked for, but the painted view is attached without a transition and a warning
    // says so.
    ListOf(ActionCamera::CreateNew(View("Painted"), 1, false))->Interact();
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(testing::HasSubstr("Switching to a 2.5D camera (Painted) must be instantaneous.")));
    EXPECT_EQ(mainCamera->attachedCamera(), View("Painted"));
    EXPECT_FALSE(mainCamera->IsInTransition());
}

TEST_F(CameraActions, ACrossfadeWaitsItsTimeAndASkipLeavesTheNewViewWithNoFade)
{
    StartOnTwoViews();
    const Ref<Cutscene> list = ListOf(ActionCameraCrossfade::CreateNew(View("Far"), 1, true));
    list->Interact();
    RunFor(0.5f);
    EXPECT_TRUE(list->AreActionsRunning());
    EXPECT_TRUE(RunUntil([&] { return !list->AreActionsRunning(); }));
    EXPECT_EQ(mainCamera->attachedCamera(), View("Far"));

    const Ref<Cutscene> skipped = ListOf(ActionCameraCrossfade::CreateNew(View("Flat"), 1, true));
    // The list is skipped without having been started, so the skip alone has to attach the new
    // view and leave no fade behind.
    skipped->Skip();
    RunFrame();
    EXPECT_EQ(mainCamera->attachedCamera(), View("Flat"));
    EXPECT_NEAR(mainCamera->GetFadeAlpha(), 0, 1e-4f);
}

TEST_F(CameraActions, SplitAmountsShareOneScreenAndTurningOffEndsTheSplit)
{
    StartOnTwoViews();
    // The amounts asked for, then those expected. The first is kept up to 1 and the second gets at
    // most what is left: 0.7 and 0.5 become 0.7 and 0.3, 0.4 and 0.4 fit and stay, 1.5 and 0.2
    // become 1 and 0.
    const struct
    {
        float first, second, sharedFirst, sharedSecond;
    } amounts[] = {{0.7f, 0.5f, 0.7f, 0.3f}, {0.4f, 0.4f, 0.4f, 0.4f}, {1.5f, 0.2f, 1, 0}};
    for (const auto& row : amounts)
    {
        SCOPED_TRACE(testing::Message() << row.first << " and " << row.second);
        ListOf(ActionCameraSplit::CreateNew_AboveAndBelow(View("Flat"), View("Far"), true, row.first, row.second))
            ->Interact();
        EXPECT_TRUE(mainCamera->isSplitScreen);
        EXPECT_FLOAT_EQ(mainCamera->splitAmountMain, row.sharedFirst);
        EXPECT_FLOAT_EQ(mainCamera->splitAmountOther, row.sharedSecond);
    }
    // The orientation is that of the dividing line, so views above and below each other are split
    // horizontally and views side by side vertically.
    EXPECT_EQ(mainCamera->splitOrientation, CameraSplitOrientation::Horizontal);

    // With false the second view, "Far", is the main one. It takes the second amount, 0.6, and
    // "Flat" becomes the other camera.
    ListOf(ActionCameraSplit::CreateNew_SideBySide(View("Flat"), View("Far"), false, 0.3f, 0.6f))->Interact();
    EXPECT_EQ(mainCamera->splitOrientation, CameraSplitOrientation::Vertical);
    EXPECT_EQ(mainCamera->attachedCamera(), View("Far")) << "the right one is the main view";
    EXPECT_EQ(mainCamera->splitCamera, View("Flat"));
    EXPECT_FALSE(mainCamera->isTopLeftSplit);
    EXPECT_FLOAT_EQ(mainCamera->splitAmountMain, 0.6f);

    // Turning off needs no views: the action is left as made but for its flag.
    auto off = std::make_shared<ActionCameraSplit>();
    off->turnOff = true;
    ListOf(off)->Interact();
    EXPECT_FALSE(mainCamera->isSplitScreen);

    const Rect box{0.1f, 0.6f, 0.3f, 0.3f};
    ListOf(ActionCameraSplit::CreateNew_Overlay(View("Flat"), View("Far"), box))->Interact();
    EXPECT_EQ(mainCamera->splitOrientation, CameraSplitOrientation::Overlay);
    EXPECT_FLOAT_EQ(mainCamera->overlayRect.x, box.x);
    EXPECT_FLOAT_EQ(mainCamera->overlayRect.y, box.y);
    EXPECT_FLOAT_EQ(mainCamera->overlayRect.width, box.width);
}

TEST_F(CameraActions, AThirdPersonTurnReadFromContentHoldsTheListForItsTime)
{
    StartOnTwoViews();
    const Ref<Cutscene> list = AddList(R"([{"type": "ActionCameraTP", "transitionTime": 1,
        "willWait": true, "controlPitch": true, "newPitchAngle": 30, "moveMethod": "EaseIn"}])");
    // The cast is to a reference, so it throws if the content produced another type of action, and
    // at() throws if it produced none.
    const auto& turn = dynamic_cast<const ActionCameraTP&>(*list->actions.at(0));
    EXPECT_TRUE(turn.controlPitch);
    EXPECT_FLOAT_EQ(turn.newPitchAngle, 30);
    EXPECT_EQ(turn.moveMethod, MoveMethod::EaseIn);
    list->Interact();
    // None of the views in this scene is a third-person one, yet the list is held for the
    // transition time of 1 second: still running at 0.9, done at 1.1.
    RunFor(0.9f);
    EXPECT_TRUE(list->AreActionsRunning());
    RunFor(0.2f);
    EXPECT_FALSE(list->AreActionsRunning());
}

} // namespace
