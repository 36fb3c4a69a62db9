/*
 * Checks that the backdrop belonging to the current 2.5D view is put into a full-screen UI
 * picture, drawn by a background camera, with the main camera drawing the scene over it.
 * StartWithViews builds that whole arrangement, then each test switches the main camera between
 * views and looks at the picture's texture, the camera settings and captured pixels. Still and
 * video backdrops, shaking, a shared texture and a scene lacking the background camera are
 * covered.
 */
#include "framework/camera/BackgroundCamera.h"
#include "framework/camera/BackgroundImage.h"
#include "framework/camera/BackgroundImageUI.h"
#include "framework/camera/GameCamera25D.h"
#include "tests/framework/camera/CameraGame.h"

#include "engine/render/VideoPlayer.h"
#include "engine/ui/RawImage.h"
#include "tests/support/TestVideo.h"

using namespace Ovix;
using Engine::Color;
using Engine::Ref;

namespace
{

/// Two 2.5D views, "Red" and "Blue", each with a backdrop of its colour for the background camera, a plain view
/// "Plain", and a black character square at the centre.
class BackgroundImages : public CameraGame
{
public:
    // The layer has to be in the game's settings before it starts, since the backdrops and the
    // cameras' culling masks are checked against the layer of this name.
    BackgroundImages() { PatchContent("game.json", R"({"layers": ["BackgroundImage"]})"); }

    // `moreObjects` is appended directly after the last object of the list, so it has to begin
    // with a comma when it isn't empty.
    void StartWithViews(bool withBackgroundCamera = true, std::string_view moreObjects = {})
    {
        // The depth of -1 puts this camera's drawing beneath the main camera's.
        const std::string backgroundCamera =
            withBackgroundCamera ? R"({"name": "BackgroundCamera", "position": [0, 0, -10], "components": [)"
                                   R"({"type": "Camera", "depth": -1},)"
                                   R"( {"type": "BackgroundCamera"}]},)"
                                 : "";
        // The picture's anchors span its whole parent and its size delta is zero, so it fills the
        // canvas and the backdrop reaches the corners of the screen.
        StartOn(
            backgroundCamera +
            R"({"name": "BackgroundImageUI", "components": [{"type": "RectTransform"}, {"type": "Canvas", "renderMode": "ScreenSpaceCamera"},)"
            R"( {"type": "BackgroundImageUI", "canvas": "BackgroundImageUI",)"
            R"( "rawImage": "BackgroundImageUI/Picture"}], "children": [{"name": "Picture", "components": [)"
            R"({"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},)"
            R"( {"type": "RawImage"}]}]},)"
            R"({"name": "RedBack", "components": [{"type": "BackgroundImage", "backgroundTexture": "art/red.svg"}]},)"
            R"({"name": "BlueBack", "components": [{"type": "BackgroundImage", "backgroundTexture": "art/blue.svg"}]},)" +
            GameCamera("Red", 0, "GameCamera25D", R"("targetIsPlayer": false, "backgroundImage": "RedBack")") + ", " +
            GameCamera("Blue", 0, "GameCamera25D", R"("targetIsPlayer": false, "backgroundImage": "BlueBack")") + ", " +
            GameCamera("Plain", 0) + ", " + Square("Character", "black", 0) + std::string(moreObjects));
    }

    Ref<GameCamera25D> View(std::string_view name) { return Find<GameCamera25D>(name); }
    Ref<Engine::RawImage> Picture() { return Find<Engine::RawImage>("BackgroundImageUI/Picture"); }
};

} // namespace

TEST_F(BackgroundImages, SwitchingViewsShowsTheNewBackdropInThatFrameOverWhichTheMainCameraDraws)
{
    StartWithViews();
    mainCamera->SetGameCamera(View("Red"));
    RunFrame();
    const Ref<BackgroundImage> red = Find<BackgroundImage>("RedBack");
    const Ref<BackgroundImage> blue = Find<BackgroundImage>("BlueBack");
    EXPECT_EQ(Picture()->texture, red->backgroundTexture);
    // Clearing only depth keeps the colours the background camera has already drawn; a main camera
    // that cleared colour as well would wipe the backdrop out.
    EXPECT_EQ(mainCamera->Camera()->clearFlags, Engine::CameraClearFlags::Depth);
    const int backgroundLayer = Engine::Layers::NameToLayer("BackgroundImage");
    EXPECT_FALSE(mainCamera->Camera()->cullingMask.Contains(backgroundLayer)) << "the backdrop is left to its camera";
    EXPECT_EQ(Find<Engine::Camera>("BackgroundCamera")->cullingMask, Engine::LayerMask::Of(backgroundLayer));
    EXPECT_FLOAT_EQ(Find<Engine::Camera>("BackgroundCamera")->nearClipPlane, 0.01f) << "in front of the picture";
    // The character is one unit wide in a view two units high, so on the 200 by 100 screen it
    // covers x from 75 to 125 and y from 25 to 75. The point (20, 20) lies outside it and shows
    // the backdrop, while the centre shows the character.
    EXPECT_THAT(PixelAt(20, 20), ColourNear(Color::red, 0.05f)) << "the backdrop is drawn";
    EXPECT_THAT(CentrePixel(), ColourNear(Color::black, 0.05f)) << "with the character in front";

    // A transition time of 1 is asked for, yet the backdrop has to change at once. No frame is run
    // before the checks, so the switch itself must set the texture, and the pixels come from a
    // capture taken on the spot.
    mainCamera->SetGameCamera(View("Blue"), 1);
    EXPECT_EQ(Picture()->texture, blue->backgroundTexture) << "in that frame, and as a cut";
    EXPECT_THAT(PixelAt(20, 20), ColourNear(Color::blue, 0.05f)) << "the new backdrop shows at once";
    EXPECT_THAT(CentrePixel(), ColourNear(Color::black, 0.05f)) << "still in front";
    EXPECT_EQ(Find("BlueBack")->Layer(), backgroundLayer);
    // A backdrop is switched on and off by its layer: the shown one sits on the layer the
    // background camera draws, the other is moved away from it.
    EXPECT_EQ(Find("RedBack")->Layer(), Engine::Layers::ignoreRaycast) << "the other is turned off";

    mainCamera->SetGameCamera(Camera("Plain"), 1);
    EXPECT_NE(mainCamera->Camera()->clearFlags, Engine::CameraClearFlags::Depth) << "a plain view clears again";
}

TEST_F(BackgroundImages, AVideoBackdropShowsOnceItIsPreparedAndStopsWhenItsViewIsLeft)
{
    WriteContent("video/Sea.ogv", TestVideo({Color::green, Color::green}, 2));
    StartWithViews(
        true, R"(, {"name": "SeaBack", "components": [{"type": "BackgroundImage",)"
              R"( "backgroundImageSource": "VideoClip", "backgroundVideo": "video/Sea.ogv"}]}, )" +
                  GameCamera("Sea", 0, "GameCamera25D", R"("targetIsPlayer": false, "backgroundImage": "SeaBack")"));
    const Ref<BackgroundImage> sea = Find<BackgroundImage>("SeaBack");
    // The object in the scene lists no video player, so this one was created by the backdrop
    // component.
    ASSERT_TRUE(sea->videoPlayer) << "one is added to play it";
    EXPECT_TRUE(sea->videoPlayer->isLooping);
    EXPECT_FALSE(sea->videoPlayer->IsPlaying());

    // Showing red first gives the picture a texture that would stay visible if the video view
    // didn't remove it while its own video is still being prepared.
    mainCamera->SetGameCamera(View("Red"));
    RunFrame();
    mainCamera->SetGameCamera(View("Sea"));
    EXPECT_NE(Picture()->texture, Find<BackgroundImage>("RedBack")->backgroundTexture) << "the old backdrop goes";
    // Preparing takes an unknown number of frames, so the test waits for playback with a limit,
    // then runs two more frames because the picture receives the video's texture a frame after
    // playing begins.
    ASSERT_TRUE(RunUntil([&] { return sea->videoPlayer->IsPlaying(); }, 2));
    RunFrames(2);
    EXPECT_EQ(Picture()->texture, sea->videoPlayer->GetTexture()) << "a frame after it plays";
    EXPECT_THAT(PixelAt(20, 20), ColourNear(Color::green, 0.1f));
    EXPECT_THAT(CentrePixel(), ColourNear(Color::black, 0.05f)) << "with the character in front";

    mainCamera->SetGameCamera(View("Blue"));
    RunFrame();
    EXPECT_FALSE(sea->videoPlayer->IsPlaying());
    EXPECT_THAT(PixelAt(20, 20), ColourNear(Color::blue, 0.05f));
}

TEST_F(BackgroundImages, TwoBackdropsOfOneTextureStayShownWhicheverComesFirst)
{
    StartWithViews();
    // With one texture shared by both, comparing textures can't tell whose backdrop is on the
    // picture. A backdrop being left that cleared the picture whenever it held its own texture
    // could therefore remove what the new one had just set.
    Find<BackgroundImage>("BlueBack")->backgroundTexture = Find<BackgroundImage>("RedBack")->backgroundTexture;
    mainCamera->SetGameCamera(View("Blue"));
    RunFrame();
    mainCamera->SetGameCamera(View("Red"));
    RunFrame();
    EXPECT_EQ(Picture()->texture, Find<BackgroundImage>("RedBack")->backgroundTexture);
}

TEST_F(BackgroundImages, ABackdropShakeMovesAndScalesThePictureALittleAndSettles)
{
    StartWithViews();
    mainCamera->SetGameCamera(View("Red"));
    RunFrame();
    const Ref<BackgroundImage> back = Find<BackgroundImage>("RedBack");
    // Shakes at intensity 1 for half a second. The loop checks before each frame it runs, and
    // holds the picture to a scale between 1 and 1.004 and an offset of at most 0.4 on either
    // axis. The added 1e-6 allows for float rounding.
    back->Shake(1, 0.5f);
    for (int frame = 0; frame < 10; ++frame)
    {
        const float scale = Picture()->GetTransform()->LocalScale().x;
        EXPECT_GE(scale, 1);
        EXPECT_LE(scale, 1.004f + 1e-6f);
        const Engine::Vector2 at = Find<Engine::RectTransform>("BackgroundImageUI/Picture")->anchoredPosition;
        EXPECT_LE(std::abs(at.x), 0.4f + 1e-6f);
        EXPECT_LE(std::abs(at.y), 0.4f + 1e-6f);
        RunFrame();
    }
    // One second is twice the length of the shake, so the intensity must be exactly 0 and the
    // scale back at 1.
    RunFor(1);
    EXPECT_EQ(back->shakeIntensity, 0);
    EXPECT_FLOAT_EQ(Picture()->GetTransform()->LocalScale().x, 1) << "it settles";
}

TEST_F(BackgroundImages, WithoutABackgroundCameraTheTextureIsStillSetWithAWarning)
{
    // Everything but the background camera is present, so the view can still hand its texture to
    // the picture, and both warnings have to name what the scene lacks.
    StartWithViews(false);
    mainCamera->SetGameCamera(View("Red"));
    RunFrame();
    EXPECT_EQ(Picture()->texture, Find<BackgroundImage>("RedBack")->backgroundTexture);
    const std::vector<std::string> warnings = TakeWarnings();
    EXPECT_THAT(warnings, testing::Contains("Cannot find BackgroundCamera"));
    EXPECT_THAT(warnings, testing::Contains("No 'BackgroundCamera' found - is it present in the scene? If not, drag "
                                            "it in from /Ovix/Prefabs/Automatic."));
}
