/*
 * Starts the sample in the harbour with the porting layer and checks three things around the game:
 * the settings and preferences at the start, the picture, safe area and taps after a change of
 * window size, and the switch of input method when a pad comes and goes. Device events are
 * injected through the headless device, and the results are read from the framework's own
 * managers, from captured frames and from the active scene. Two small helpers turn world points
 * into screen points and screen points into pixels.
 */
#include "tests/sample/SampleContent.h"
#include "tests/support/PortingTest.h"

#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/scene/Scenes.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/CursorManager.h"
#include "framework/interface/Dialog.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/save/Options.h"
#include "porting/core/KSEngine.h"
#include "porting/core/KSSettings.h"
#include "porting/core/ScreenManager.h"

namespace
{

using SamplePorting = PortingTest;

TEST_F(SamplePorting, TheHarbourStartsWithThePortingLayerOnTheSamplesSettings)
{
    CopySampleFromTheHarbour(*this);
    Start();
    const Engine::Ref<Kestrum::KSSettings> settings = Kestrum::KSEngine::Settings();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->BUILD_PREFS_VERSION(), 1);
    EXPECT_EQ(settings->Screen().Resolutions().size(), 3u);
    // The version has to have reached the stored preferences as well, not just the settings
    // object.
    EXPECT_EQ(Engine::Preferences::GetInt(Kestrum::KSEngine::PREFS_VERSION_KEY), 1);
    EXPECT_EQ(Device().VSyncCount(), 1);
    EXPECT_TRUE(Ovix::Options::AreSubtitlesOn());
    // Compared as a float with a small tolerance, because 0.6 has no exact binary form.
    EXPECT_FLOAT_EQ(Ovix::Options::GetMusicVolume(), 0.6f);
    EXPECT_EQ(Ovix::Options::GetLanguage(), 1) << "English, from the device's language";
    RunFor(1);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

/// Where the main camera shows a world point, in pixels from the bottom left.
Engine::Vector2 OnScreen(Engine::Vector2 world)
{
    // The point is taken at depth 0, and the depth of the result is dropped.
    return Engine::Vector2(Engine::Camera::Main()->WorldToScreenPoint(Engine::Vector3(world, 0)));
}

Engine::Color PixelAt(const Engine::CapturedImage& image, Engine::Vector2 screen)
{
    // Screen points count y from the bottom and the picture's rows run from the top, so y is
    // turned over: in a picture 720 high, y 0 is row 719. The cast drops the fraction, and the
    // point has to lie inside the picture.
    return image.At(static_cast<int>(screen.x), image.height - 1 - static_cast<int>(screen.y));
}

TEST_F(SamplePorting, AResizedWindowKeepsThePictureTheSafeAreaAndTheTapsInStep)
{
    CopySampleFromTheHarbour(*this);
    Start();
    EXPECT_FALSE(Device().IsFullscreen()) << "the stored preference: a window";
    EXPECT_EQ(Device().ScreenSize(), Engine::Vector2Int(1280, 720));
    ASSERT_TRUE(
        RunUntil([] { return Ovix::VaraZirizev::GetStateHandler()->GetGameState() == Ovix::GameState::Normal; }));
    RunFor(0.5f);

    const Engine::Vector2 door(5.3f, -0.7f);
    const Engine::Vector2 before = OnScreen(door);
    // Taken before the resize, as the colour to look for at the door's new place.
    const Engine::Color doorColour = PixelAt(Engine::Capture::Frame(), before);

    std::vector<Engine::Rect> safeAreas;
    // The handler writes into safeAreas, which is declared first and so outlives the subscription.
    const Engine::Subscription heard =
        Kestrum::ScreenManager::OnChangeSafeArea.Subscribe([&](Engine::Rect area) { safeAreas.push_back(area); });
    // The window below is 960 wide, so 48 pixels are kept free on the left and 48 on the right: 48
    // + 864 + 48.
    const Engine::Rect notched{48, 0, 864, 540};
    // Size and safe area both change before a frame runs, and the listener must hear of it exactly
    // once, with the final area.
    Device().Resize({960, 540});
    Device().SetSafeArea(notched);
    RunFrames(2);
    EXPECT_THAT(safeAreas, testing::ElementsAre(notched));
    EXPECT_EQ(Kestrum::ScreenManager::SafeArea(), notched);

    const Engine::Vector2 after = OnScreen(door);
    // 960 / 1280 and 540 / 720 are both 0.75, so one factor serves both axes: a point at (800,
    // 300) moves to (600, 225). One pixel of difference is allowed.
    EXPECT_THAT(after, IsNear(before * 0.75f, 1)) << "the view scales with the window";
    const Engine::CapturedImage picture = Engine::Capture::Frame();
    ASSERT_EQ(picture.width, 960);
    EXPECT_EQ(PixelAt(picture, after), doorColour) << "the door is drawn where it is tapped";

    // The keeper draws the bolt only for a sailor who brings oil.
    Ovix::VaraZirizev::GetRuntimeInventory()->Add(OilTin);
    // Both phases carry the same finger, so they make one tap. It lands where the door is after
    // the resize, and the frames run in the wait that follows.
    for (const Engine::TouchPhase phase : {Engine::TouchPhase::Began, Engine::TouchPhase::Ended})
        Device().Inject({.kind = Engine::DeviceEvent::Kind::Touch, .position = after, .finger = 1, .phase = phase});
    EXPECT_TRUE(RunUntil([] { return Engine::Scenes::Active()->Name() == "Lighthouse"; }))
        << "the tap on the door still opens it";
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(SamplePorting, APadPluggedIntoTheHarbourShowsTheCursor_StartPausesAndPullingItOutGoesBackToTouch)
{
    CopySampleFromTheHarbour(*this);
    Start();
    ASSERT_TRUE(
        RunUntil([] { return Ovix::VaraZirizev::GetStateHandler()->GetGameState() == Ovix::GameState::Normal; }));
    const Engine::Ref<Ovix::SettingsManager> settings = Ovix::VaraZirizev::GetSettingsManager();
    EXPECT_EQ(settings->inputMethod, Ovix::InputMethod::TouchScreen);

    const int pad = Device().AttachVirtualPad();
    RunFrames(2);
    EXPECT_EQ(settings->inputMethod, Ovix::InputMethod::KeyboardOrController);
    EXPECT_TRUE(Ovix::VaraZirizev::GetCursorManager()->allowMainCursor);
    for (const bool down : {true, false})
    {
        Device().SetVirtualPadButton(pad, Engine::PadButton::Start, down);
        RunFrame();
    }
    EXPECT_EQ(Ovix::VaraZirizev::GetStateHandler()->GetGameState(), Ovix::GameState::Paused);
    // Just one frame has run since the button was let go, so the fade may still be under way. The
    // test therefore asks that the menu is not off rather than that it is on.
    EXPECT_FALSE(Ovix::PlayerMenus::GetMenuWithName("Pause")->IsOff()) << "the pause menu fades in";

    // The game is still paused here, so the return to touch must work outside normal play too.
    Device().DetachVirtualPad(pad);
    RunFrames(2);
    EXPECT_EQ(settings->inputMethod, Ovix::InputMethod::TouchScreen);
    EXPECT_FALSE(Ovix::VaraZirizev::GetCursorManager()->allowMainCursor);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

} // namespace
