/*
 * Plays a small game from end to end with the shipped controls, using a virtual pad, touches and a
 * mouse. The input manager comes from a startup template, and the tests wait for it to set itself
 * up before they plug the pad in. They then steer the cursor onto a crate and press South, or tap
 * or click the crate, while an event subscription counts the interactions. That running count
 * shows both that an input worked and that it did not act twice.
 */
#include "tests/support/PortingTest.h"

#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "framework/camera/MainCamera.h"
#include "framework/core/EventManager.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/CursorManager.h"
#include "framework/interface/PlayerInput.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SceneChanger.h"

namespace
{

using Engine::DeviceEvent;
using Engine::PadAxis;
using Engine::PadButton;
using Engine::Vector2;
using Ovix::InputMethod;
using Ovix::VaraZirizev;

// A fragment of two scene objects: the crate, and the interaction that its use button names. The
// crate's position is repeated in CrateOnScreen, so the two must be changed together.
constexpr std::string_view crate = R"({"name": "Crate", "position": [3, 1.5, 0], "components": [
    {"type": "BoxCollider2D", "size": [1, 1]},
    {"type": "Hotspot", "hotspotName": "Crate", "provideUseInteraction": true, "useButtons": [{"interaction": "UseCrate"}]}]},
    {"name": "UseCrate", "components": [{"type": "Interaction"}]})";

/// A touch game of two scenes with a crate up and to the right of the middle, on the shipped controls: the player
/// plugs a pad in and out.
class PadPlay : public PortingTest
{
protected:
    PadPlay()
    {
        CopyContent("sample/input", "input");
        CopyContent("sample/templates", "templates");
        PatchSettings(R"({"_startup": {"_prefabsOnAwake": ["templates/InputManager.json"]}})");
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        // The order of writing matters: Main is scene 0 and Yard is scene 1, the index used below.
        // Both hold the same crate, so one way of steering serves for both.
        WriteGameScene("Main", crate);
        WriteGameScene("Yard", crate);
        interactions = Ovix::EventManager::OnHotspotInteract.Subscribe([this] { ++used; });
    }

    static InputMethod Method() { return VaraZirizev::GetSettingsManager()->inputMethod; }
    static bool CursorAllowed() { return VaraZirizev::GetCursorManager()->allowMainCursor; }
    static Vector2 Cursor() { return VaraZirizev::GetPlayerInput()->GetMousePosition(); }

    // Worked out afresh on each call, because the point depends on the main camera of the moment.
    static Vector2 CrateOnScreen()
    {
        const Engine::Vector3 point = Engine::Camera::Main()->WorldToScreenPoint({3, 1.5f, 0});
        return {point.x, point.y};
    }

    /// Pushes the left stick towards the crate until the cursor is over it, and lets go.
    bool SteerOntoCrate()
    {
        // Runs once a frame and aims again from the cursor's present position, until it is within
        // 12 pixels or the limit of 10 runs out.
        const bool arrived = RunUntil(
            [&] {
                const Vector2 toCrate = CrateOnScreen() - Cursor();
                if (Engine::Math::Magnitude(toCrate) < 12)
                    return true;
                // Full tilt while far, easing off near it; the stick's dead zone stops it within a few pixels.
                const Vector2 push = toCrate / std::max(Engine::Math::Magnitude(toCrate), 30.f);
                Device().SetVirtualPadAxis(pad, PadAxis::LeftX, push.x);
                Device().SetVirtualPadAxis(pad, PadAxis::LeftY, push.y);
                return false;
            },
            10);
        // The stick is centred whether or not the cursor arrived, or it would go on pushing during
        // the steps that follow.
        Device().SetVirtualPadAxis(pad, PadAxis::LeftX, 0);
        Device().SetVirtualPadAxis(pad, PadAxis::LeftY, 0);
        RunFrames(2);
        return arrived;
    }

    // The button is down for one whole frame, so that both the press and the release are seen, and
    // three more frames let the interaction run.
    void PressSouth()
    {
        Device().SetVirtualPadButton(pad, PadButton::South, true);
        RunFrame();
        Device().SetVirtualPadButton(pad, PadButton::South, false);
        RunFrames(3);
    }

    // The index alone is not enough. A load into the scene already shown has the right index from
    // the start, so the scene changer and the save system must be idle too.
    bool Settled(int sceneIndex)
    {
        return RunUntil([&] {
            return Ovix::SceneChanger::CurrentSceneIndex() == sceneIndex &&
                   !VaraZirizev::GetSceneChanger()->isLoading &&
                   VaraZirizev::GetSaveSystem()->loadingGame() == Ovix::LoadingGame::No;
        });
    }

    // Set once a pad is attached, which has to come before any steering or pressing.
    int pad = -1;
    int used = 0;
    Engine::Subscription interactions;
};

TEST_F(PadPlay, APadPluggedInMidGameDrivesTheCursorAndHotspotsAcrossScenesAndLoads_AndTouchComesBackWithoutIt)
{
    Start();
    // The input module sets itself up once it has looked for the engine's UI module for ten frames.
    RunFrames(12);
    TakeWarnings();
    EXPECT_THAT(TakeInfos(),
                testing::Contains(testing::EndsWith("[InputModule_Mapper] Initialized; Player: Player0(0)")));
    ASSERT_EQ(Method(), InputMethod::TouchScreen);
    EXPECT_FALSE(CursorAllowed());
    EXPECT_FALSE(VaraZirizev::GetSettingsManager()->doubleTapHotspots);
    EXPECT_TRUE(VaraZirizev::GetSettingsManager()->inventoryDragDrop);

    pad = Device().AttachVirtualPad();
    RunFrames(2);
    EXPECT_EQ(Method(), InputMethod::KeyboardOrController);
    EXPECT_TRUE(CursorAllowed()) << "the cursor appears";
    EXPECT_FALSE(VaraZirizev::GetSettingsManager()->inventoryDragDrop);

    // Asserted, because a press away from the crate would only show up as a wrong count.
    ASSERT_TRUE(SteerOntoCrate()) << "the stick moves the cursor";
    PressSouth();
    EXPECT_EQ(used, 1);

    ASSERT_TRUE(VaraZirizev::GetSceneChanger()->ChangeScene(1, true));
    ASSERT_TRUE(Settled(1));
    RunFrames(6);
    ASSERT_TRUE(SteerOntoCrate());
    PressSouth();
    EXPECT_EQ(used, 2) << "after a scene change";

    // Saved in Yard, so the load returns to scene 1. The pad stays attached throughout and has to
    // work without being plugged in again.
    Ovix::SaveSystem::SaveGame(1);
    RunFrames(2);
    Ovix::SaveSystem::LoadGame(1);
    ASSERT_TRUE(Settled(1));
    RunFrames(6);
    ASSERT_TRUE(SteerOntoCrate());
    PressSouth();
    EXPECT_EQ(used, 3) << "after a load";

    Device().DetachVirtualPad(pad);
    RunFrames(2);
    EXPECT_EQ(Method(), InputMethod::TouchScreen);
    EXPECT_FALSE(CursorAllowed()) << "the cursor hides";
    // With the pad gone there is no cursor to steer, so the tap goes straight to the crate's point
    // on the screen.
    const Vector2 tap = CrateOnScreen();
    for (const Engine::TouchPhase phase : {Engine::TouchPhase::Began, Engine::TouchPhase::Ended})
        Device().Inject({.kind = DeviceEvent::Kind::Touch, .position = tap, .finger = 1, .phase = phase});
    RunFrames(3);
    EXPECT_EQ(used, 4) << "taps work again";
    TakeWarnings();
}

TEST_F(PadPlay, AMouseClickDuringPadPlayGoesBackToTouchAndActsOnce)
{
    Start();
    RunFrames(12);
    TakeWarnings();
    pad = Device().AttachVirtualPad();
    RunFrames(2);
    ASSERT_EQ(Method(), InputMethod::KeyboardOrController);

    const Vector2 click = CrateOnScreen();
    // Press and release get a frame each, as with a real click.
    for (const bool down : {true, false})
    {
        Device().Inject({.kind = DeviceEvent::Kind::MouseButton, .position = click, .button = 0, .down = down});
        RunFrame();
    }
    RunFrames(3);
    EXPECT_EQ(Method(), InputMethod::TouchScreen);
    EXPECT_FALSE(CursorAllowed());
    // The click does two things: it ends pad play and it uses the crate. A count of 0 would mean
    // that the switch swallowed it, and 2 that both input methods acted on it.
    EXPECT_EQ(used, 1);
    TakeWarnings();
}

} // namespace
