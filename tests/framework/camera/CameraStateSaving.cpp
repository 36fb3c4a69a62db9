/*
 * Tests that the main camera's state survives a trip through PlayerData: the attached camera, a
 * split or overlay, a running shake and the pose. The usual path is to set a state up, call
 * SaveData, change the view, call LoadData and compare. Cameras are recorded by the number of
 * their ConstantID component, so the scenes give them one through WithID. Viewports are checked
 * both as rectangles and as pixels, where the colour tells which camera drew them. Other tests
 * cover how splits, overlays and shakes behave while they run, and the warnings given on saving.
 */
#include "framework/save/PlayerData.h"
#include "framework/save/SaveSystem.h"

#include "engine/scene/Scenes.h"
#include "tests/framework/camera/CameraGame.h"

using namespace Ovix;
using Engine::Color;
using Engine::Rect;
using Engine::Ref;
using Engine::Vector3;

namespace
{

// Rectangles are compared with a tolerance because sums such as 1 - 0.49 are not exact in float;
// `what` names the rectangle in a failure.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-4f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-4f) << what;
}

class CameraStateSaving : public CameraGame
{
public:
    /// A camera at x = 0 looking at a red square, one at x = 10 at a blue square, one at x = 20 at nothing.
    void StartWithThreeCameras()
    {
        // The squares lie at the x of their cameras, so each appears in the middle of its camera's
        // viewport, wherever that is on the screen.
        StartOn(WithID(GameCamera("Left", 0), 11) + ", " + WithID(GameCamera("Right", 10), 12) + ", " +
                WithID(GameCamera("Far", 20), 13) + ", " + Square("Red", "red", 0) + ", " + Square("Blue", "blue", 10));
        left = Camera("Left");
        right = Camera("Right");
        far = Camera("Far");
    }

    /// Adds a constant ID to the components of an object written by GameCamera.
    static std::string WithID(std::string object, int id)
    {
        // The last "]}" closes the components array, so the new component goes in at its end. The
        // leading comma requires that the array already holds a component and that nothing follows
        // it in the object.
        object.insert(object.rfind("]}"), fmt::format(R"(, {{"type": "ConstantID", "constantID": {}}})", id));
        return object;
    }

    Rect MainRect() { return mainCamera->Camera()->rect; }

    Ref<_Camera> left;
    Ref<_Camera> right;
    Ref<_Camera> far;
};

} // namespace

TEST_F(CameraStateSaving, ASavedSplitIsDrawnAgainAfterTheViewChanged)
{
    StartWithThreeCameras();
    mainCamera->SetSplitScreen(left, right, CameraSplitOrientation::Horizontal, true, 0.6f, 0.4f);
    RunFrame();
    PlayerData record;
    mainCamera->SaveData(record);
    EXPECT_TRUE(record.isSplitScreen);
    EXPECT_EQ(record.gameCamera, 11);
    EXPECT_EQ(record.splitCameraID, 12);

    // The view is changed in both respects, no split and another camera, so that the state seen
    // after LoadData can come only from the record.
    mainCamera->RemoveSplitScreen();
    EXPECT_FALSE(right->Camera()->Enabled()) << "the second camera stops drawing";
    mainCamera->SetGameCamera(far);
    RunFrame();
    EXPECT_THAT(PixelAt(width / 2, height - 10), ColourNear(Color::black, 0.3f)) << "nothing to see from far";

    mainCamera->LoadData(record);
    RunFrame();
    EXPECT_EQ(mainCamera->attachedCamera(), left);
    EXPECT_TRUE(mainCamera->isSplitScreen);
    // Viewports are measured from the bottom, so the upper part starts at 0.4 and is 0.6 high.
    ExpectRect(MainRect(), {0, 0.4f, 1, 0.6f}, "the main camera takes the top 60%");
    ExpectRect(right->Camera()->rect, {0, 0, 1, 0.4f}, "the second the bottom 40%");
    EXPECT_EQ(mainCamera->midBorderRect, Rect{}) << "amounts that fill the screen leave no middle border";
    // On a screen 100 pixels high the main view spans 40 to 100 and the second 0 to 40; 70 and 20
    // are their middles, where the squares are.
    EXPECT_THAT(PixelAt(width / 2, 70), ColourNear(Color::red, 0.05f)) << "the main view is drawn";
    EXPECT_THAT(PixelAt(width / 2, 20), ColourNear(Color::blue, 0.05f)) << "and the second view under it";
}

TEST_F(CameraStateSaving, SplitViewportsAndTheMiddleBorderFollowOrientationAndSide)
{
    StartWithThreeCameras();
    // Two amounts of 0.49 leave 0.02 of the screen between the views. Of 200 by 100 pixels that is
    // a strip 2 high from y = 49, or 4 wide from x = 98. The flag swaps the two viewports and
    // leaves the border where it is.
    const struct
    {
        CameraSplitOrientation orientation;
        bool topLeft;
        Rect main;
        Rect other;
        Rect border;
    } cases[] = {
        {CameraSplitOrientation::Horizontal, true, {0, 0.51f, 1, 0.49f}, {0, 0, 1, 0.49f}, {0, 49, 200, 2}},
        {CameraSplitOrientation::Horizontal, false, {0, 0, 1, 0.49f}, {0, 0.51f, 1, 0.49f}, {0, 49, 200, 2}},
        {CameraSplitOrientation::Vertical, true, {0, 0, 0.49f, 1}, {0.51f, 0, 0.49f, 1}, {98, 0, 4, 100}},
        {CameraSplitOrientation::Vertical, false, {0.51f, 0, 0.49f, 1}, {0, 0, 0.49f, 1}, {98, 0, 4, 100}},
    };
    for (const auto& c : cases)
    {
        mainCamera->SetSplitScreen(left, right, c.orientation, c.topLeft, 0.49f, 0.49f);
        ExpectRect(MainRect(), c.main, "main");
        ExpectRect(right->Camera()->rect, c.other, "other");
        ExpectRect(mainCamera->midBorderRect, c.border, "border");
        // Taking the split away in each pass makes the next case start from the whole screen, so
        // no rectangle is left over from the case before.
        mainCamera->RemoveSplitScreen();
        ExpectRect(MainRect(), {0, 0, 1, 1}, "the whole screen again");
    }
    EXPECT_TRUE(mainCamera->IsPointInCamera({5, 5})) << "always without a split";
}

TEST_F(CameraStateSaving, ASavedBoxOverlayComesBackAsAnOverlay)
{
    StartWithThreeCameras();
    const float depth = mainCamera->Camera()->depth;
    // The first camera is the underlay, which fills the screen, and the second is shown by the
    // main camera in the box.
    mainCamera->SetBoxOverlay(right, left, {0.1f, 0.1f, 0.3f, 0.3f}, false);
    PlayerData record;
    mainCamera->SaveData(record);
    // An overlay has no split amounts, so this field of the record carries the main camera's
    // earlier depth instead. LoadData has to read it according to the orientation.
    EXPECT_FLOAT_EQ(record.splitAmountMain, depth) << "the depth from before the overlay";
    mainCamera->RemoveSplitScreen();
    EXPECT_EQ(mainCamera->attachedCamera(), right) << "the underlay's view goes on";
    EXPECT_FLOAT_EQ(mainCamera->Camera()->depth, depth);

    // Attaching a third camera makes sure that neither the overlay nor its underlay is still in
    // place when the record is loaded.
    mainCamera->SetGameCamera(far);
    mainCamera->LoadData(record);
    RunFrame();
    EXPECT_EQ(mainCamera->splitOrientation, CameraSplitOrientation::Overlay);
    EXPECT_EQ(mainCamera->attachedCamera(), left);
    ExpectRect(MainRect(), {0.1f, 0.1f, 0.3f, 0.3f}, "the box");
    ExpectRect(right->Camera()->rect, {0, 0, 1, 1}, "the underlay fills the view");
    // The camera with the greater depth draws later, so the box has to be above the underlay or it
    // would be covered.
    EXPECT_GT(mainCamera->Camera()->depth, right->Camera()->depth);
    // The box covers x from 20 to 80 and y from 10 to 40 in pixels, so {50, 30} lies in it, while
    // {100, 50} is beyond its right edge and in the middle of the underlay.
    EXPECT_THAT(PixelAt(50, 30), ColourNear(Color::red, 0.05f)) << "the box shows the overlay's view";
    EXPECT_THAT(PixelAt(100, 50), ColourNear(Color::blue, 0.05f)) << "the underlay fills the rest";
    EXPECT_TRUE(mainCamera->IsPointInCamera({50, 30}));
    EXPECT_FALSE(mainCamera->IsPointInCamera({150, 80}));
}

TEST_F(CameraStateSaving, ASplitWhoseSecondCameraIsGoneStaysOff)
{
    StartWithThreeCameras();
    mainCamera->SetSplitScreen(left, right, CameraSplitOrientation::Vertical, true, 0.5f, 0.5f);
    PlayerData record;
    mainCamera->SaveData(record);
    mainCamera->RemoveSplitScreen();
    // The cameras have the IDs 11, 12 and 13, so 99 finds none. The split is dropped as a whole,
    // while the attached camera is kept.
    record.splitCameraID = 99;
    mainCamera->LoadData(record);
    EXPECT_FALSE(mainCamera->isSplitScreen);
    ExpectRect(MainRect(), {0, 0, 1, 1}, "the whole screen");
    EXPECT_EQ(mainCamera->attachedCamera(), left);
}

TEST_F(CameraStateSaving, ASplitOrOverlayStartedOverAnotherLetsTheEarlierOneGo)
{
    StartWithThreeCameras();
    const float depth = mainCamera->Camera()->depth;
    mainCamera->SetSplitScreen(left, right, CameraSplitOrientation::Vertical, true, 0.5f, 0.5f);
    ASSERT_TRUE(right->Camera()->Enabled());

    // No RemoveSplitScreen comes in between: starting the overlay has to release the split by
    // itself, or the camera on the right would go on drawing.
    mainCamera->SetBoxOverlay(far, left, {0.1f, 0.1f, 0.3f, 0.3f}, false);
    EXPECT_FALSE(right->Camera()->Enabled()) << "the earlier second camera stops drawing";
    EXPECT_TRUE(far->Camera()->Enabled());

    mainCamera->SetBoxOverlay(right, left, {0.1f, 0.1f, 0.3f, 0.3f}, false);
    EXPECT_FALSE(far->Camera()->Enabled()) << "so does the earlier underlay";
    // The second overlay must not back up a depth set by the first. If it did, removing it would
    // leave the main camera at an overlay's depth.
    EXPECT_FLOAT_EQ(mainCamera->overlayDepthBackup, depth) << "the depth from before either overlay";
    mainCamera->RemoveSplitScreen();
    EXPECT_FLOAT_EQ(mainCamera->Camera()->depth, depth);
    EXPECT_FALSE(far->Camera()->Enabled());

    mainCamera->SetSplitScreen(left, right, CameraSplitOrientation::Horizontal, true, 0.5f, 0.5f);
    // Letting the earlier split go turns its second camera off, so the order matters when both
    // splits use the same one: it has to be on after the new split is set up.
    mainCamera->SetSplitScreen(left, right, CameraSplitOrientation::Vertical, true, 0.5f, 0.5f);
    EXPECT_TRUE(right->Camera()->Enabled()) << "the same second camera goes on drawing";
    ExpectRect(right->Camera()->rect, {0.5f, 0, 0.5f, 1}, "in its new part");
}

TEST_F(CameraStateSaving, ARunningShakeIsSavedAndRestartsAtItsIntensityForItsWholeTime)
{
    StartWithThreeCameras();
    mainCamera->SetGameCamera(left);
    mainCamera->Shake(0.5f, 5, CameraShakeEffect::Translate);
    RunFor(1.2f);
    // The shake fades from 0.5 to 0 over 5 seconds, so after 1.2 seconds 0.5 * (1 - 1.2 / 5) =
    // 0.38 is left.
    const float intensity = mainCamera->shakeIntensity;
    EXPECT_NEAR(intensity, 0.38f, 0.01f) << "faded linearly over the first 1.2 of 5 seconds";
    EXPECT_FALSE(mainCamera->Transform()->Position() == left->Transform()->Position()) << "it shakes";
    EXPECT_EQ(mainCamera->Transform()->Rotation(), left->Transform()->Rotation()) << "translation only";
    PlayerData record;
    mainCamera->SaveData(record);
    EXPECT_FLOAT_EQ(record.shakeIntensity, intensity);
    // The whole duration is recorded, not the 3.8 seconds that remain, so a loaded shake fades
    // more slowly than the one that was saved.
    EXPECT_FLOAT_EQ(record.shakeDuration, 5);

    mainCamera->StopShaking();
    mainCamera->LoadData(record);
    EXPECT_FLOAT_EQ(mainCamera->shakeStartIntensity, intensity);
    // The fade now runs from about 0.38 over 5 seconds: 0.19 is left after 2.5, and the further
    // 2.6 bring it to 5.1, just past the end.
    RunFor(2.5f);
    EXPECT_NEAR(mainCamera->shakeIntensity, intensity / 2, 0.01f) << "half way through the whole five seconds";
    RunFor(2.6f);
    EXPECT_FALSE(mainCamera->IsShaking());
    // The frame in which a shake ends may still show it, so the view is compared one frame later.
    RunFrame();
    EXPECT_EQ(mainCamera->Transform()->Position(), left->Transform()->Position()) << "still again";

    // With no shake running, the record gets zeros, so loading it does not start one.
    PlayerData still;
    mainCamera->SaveData(still);
    EXPECT_EQ(still.shakeIntensity, 0);
    EXPECT_EQ(still.shakeEffect, 0);
}

TEST_F(CameraStateSaving, AShakeOfNoDurationTurnsTheViewForOneFrame)
{
    StartWithThreeCameras();
    mainCamera->SetGameCamera(left);
    mainCamera->Shake(1, 0, CameraShakeEffect::Rotate);
    // The shake has to move the view before its time is checked: after this frame it counts as
    // over, yet its turn is still visible.
    RunFrame();
    EXPECT_FALSE(mainCamera->IsShaking());
    EXPECT_EQ(mainCamera->Transform()->Position(), left->Transform()->Position()) << "rotation only";
    EXPECT_FALSE(mainCamera->Transform()->Rotation() == left->Transform()->Rotation()) << "turned in that frame";
    RunFrame();
    EXPECT_EQ(mainCamera->Transform()->Rotation(), left->Transform()->Rotation()) << "and no longer";
}

TEST_F(CameraStateSaving, WithoutAnAttachedCameraTheMainCamerasOwnPoseIsRestored)
{
    StartWithThreeCameras();
    mainCamera->_attachedCamera = {};
    mainCamera->Transform()->SetPosition({3, 2, -10});
    mainCamera->Transform()->SetEulerAngles({0, 0, 30});
    PlayerData record;
    // A stale ID, as in a record that is used again; SaveData has to overwrite it and not merely
    // skip the field when nothing is attached.
    record.gameCamera = 12;
    mainCamera->SaveData(record);
    EXPECT_EQ(record.gameCamera, 0) << "a camera attached at an earlier save is not brought back";
    EXPECT_FLOAT_EQ(record.mainCameraLocX, 3);

    // Moves the main camera away, so that the saved position has to come from the record.
    mainCamera->Transform()->SetPosition({-4, 0, -10});
    mainCamera->LoadData(record);
    EXPECT_THAT(mainCamera->Transform()->Position(), IsNear(Vector3(3, 2, -10)));
    EXPECT_NEAR(mainCamera->Transform()->EulerAngles().z, 30, 1e-3f);
    EXPECT_FALSE(mainCamera->attachedCamera());
}

TEST_F(CameraStateSaving, TheAttachedCameraJumpsToItsTargetOnlyWhenAskedTo)
{
    StartOn(
        WithID(R"({"name": "Follow", "position": [0, 0, -10], "components": [{"type": "Camera"}, )"
               R"({"type": "GameCamera2D", "targetIsPlayer": false, "target": "Walker", "lockHorizontal": false}]})",
               21) +
        R"(, {"name": "Walker"})");
    const Ref<_Camera> follow = Camera("Follow");
    mainCamera->SetGameCamera(follow);
    PlayerData record;
    mainCamera->SaveData(record);
    EXPECT_EQ(record.gameCamera, 21);

    Find("Walker")->GetTransform()->SetPosition({8, 0, 0});
    RunFrame();
    const float gliding = follow->Transform()->Position().x;
    // The glide has to be well short of 8, or the jump checked below could not be told from it.
    ASSERT_LT(gliding, 7) << "the camera glides after its target";
    // Loading without the jump attaches the same camera but leaves it where its glide had brought
    // it, to the last digit.
    mainCamera->LoadData(record, false);
    EXPECT_FLOAT_EQ(follow->Transform()->Position().x, gliding);
    mainCamera->LoadData(record, true);
    EXPECT_NEAR(follow->Transform()->Position().x, 8, 1e-3f);
    // No frame runs after LoadData, so the main camera has to take over the new place within the
    // call.
    EXPECT_NEAR(mainCamera->Transform()->Position().x, 8, 1e-3f) << "and the view with it";
}

TEST_F(CameraStateSaving, ASavedGameBringsTheSplitBack)
{
    PatchManager("SettingsManager", R"({"movementMethod": "None"})");
    StartWithThreeCameras();
    // With the flag false the main camera takes the right part, so its 0.6 of the width starts at
    // 0.4.
    mainCamera->SetSplitScreen(left, right, CameraSplitOrientation::Vertical, false, 0.6f, 0.4f);
    SaveSystem::SaveGame(1);
    // The game runs on after SaveGame and LoadGame before anything is changed or checked, as
    // neither result is looked at in the same frame.
    RunFrames(2);
    mainCamera->RemoveSplitScreen();
    mainCamera->SetGameCamera(far);

    SaveSystem::LoadGame(1);
    RunFrames(3);
    EXPECT_EQ(mainCamera->attachedCamera(), left);
    ASSERT_TRUE(mainCamera->isSplitScreen);
    ExpectRect(MainRect(), {0.4f, 0, 0.6f, 1}, "the main camera on the right");
    ExpectRect(right->Camera()->rect, {0, 0, 0.4f, 1}, "the second on the left");
    // The main view spans x from 80 to 200 and the second 0 to 80, so 140 and 40 are their
    // middles.
    EXPECT_THAT(PixelAt(140, height / 2), ColourNear(Color::red, 0.05f));
    EXPECT_THAT(PixelAt(40, height / 2), ColourNear(Color::blue, 0.05f));
}

TEST_F(CameraStateSaving, ACameraOfAnotherOpenSceneIsSavedWithAWarning)
{
    WriteScene("Side", WithID(GameCamera("Aside", 30), 31));
    StartWithThreeCameras();
    // Additive loading keeps the first scene open and active, so the camera 'Aside' exists but
    // belongs to a scene that is not the active one.
    ASSERT_TRUE(Engine::Scenes::Load(Engine::Scenes::IndexInBuild("Side"), Engine::LoadSceneMode::Additive));
    RunFrame();
    mainCamera->SetGameCamera(Camera("Aside"));
    PlayerData record;
    mainCamera->SaveData(record);
    // The warning does not stop the save: the ID is still written.
    EXPECT_EQ(record.gameCamera, 31);
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::StartsWith(
                                    "Cannot save the active camera 'Aside' as it is not in the active scene.")));
    EXPECT_FLOAT_EQ(record.mainCameraLocX, 30) << "the pose is still the attached camera's";

    // Back on a camera of the active scene the same call gives no such warning, so the earlier one
    // was due to the scene alone.
    mainCamera->SetGameCamera(left);
    mainCamera->SaveData(record);
    EXPECT_THAT(TakeWarnings(), testing::Not(testing::Contains(testing::HasSubstr("Cannot save the active camera"))));
}

TEST_F(CameraStateSaving, AHeadCameraWithoutAnIDIsReportedUnlessTheGameMovesInFirstPerson)
{
    // Both runs use the same player, whose head camera has no ConstantID, and differ only in the
    // movement method.
    for (const auto& [movementMethod, reported] : {std::pair{"PointAndClick", true}, {"FirstPerson", false}})
    {
        SCOPED_TRACE(movementMethod);
        WriteContent("templates/Hero.json", R"({"name": "Hero", "components": [{"type": "Player"}],
                     "children": [{"name": "Head", "components": [{"type": "Camera"}, {"type": "FirstPersonCamera"}]}]})");
        PatchManager("SettingsManager",
                     fmt::format(R"({{"player": "templates/Hero.json", "movementMethod": "{}"}})", movementMethod));
        StartOn("");
        mainCamera->SetFirstPerson();
        ASSERT_TRUE(mainCamera->attachedCamera());
        // Drops what the start and the attaching reported, so that the check below sees the
        // warnings of SaveData alone.
        TakeWarnings();
        PlayerData record;
        mainCamera->SaveData(record);
        const auto missingID = testing::Contains(testing::StartsWith("GameObject Head was not saved"));
        if (reported)
            EXPECT_THAT(TakeWarnings(), missingID);
        else
            EXPECT_THAT(TakeWarnings(), testing::Not(missingID));
        // Ends the game within the loop, since the next pass writes the template and the settings
        // again and starts anew.
        Stop();
    }
}
