/*
 * Drives the sample's menus by touch and checks what they show against the state of the game.
 * Helpers turn a world point or a menu button into a screen point and tap it, and read a label's
 * text back from its UI element. The tests follow subtitles and the hotspot label through play and
 * cutscene, then a round of pausing, saving, resuming and loading, and last the menu layout on two
 * screen shapes. Because taps take effect over later frames, the tests run the game until a state
 * is reached before they check it.
 */
#include "engine/core/Time.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "framework/camera/MainCamera.h"
#include "framework/characters/Player.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Dialog.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/Speech.h"
#include "framework/interface/menus/MenuButton.h"
#include "framework/interface/menus/MenuLabel.h"
#include "framework/save/SaveSystem.h"
#include "tests/sample/SampleContent.h"
#include "tests/support/EngineTest.h"

#include "engine/scene/GameObject.h"

namespace
{

using Ovix::GameState;

/// The sample game with its own menus, played by touch.
class SampleMenus : public EngineTest
{
public:
    void StartAtNightfall() { StartOnTheQuay(*this); }

    static GameState State() { return Ovix::VaraZirizev::GetStateHandler()->GetGameState(); }
    static std::shared_ptr<Ovix::Menu> Menu(std::string_view title)
    {
        return Ovix::PlayerMenus::GetMenuWithName(title);
    }

    /// The text that an engine-UI label of a menu shows.
    static std::string Shown(std::string_view menu, std::string_view label)
    {
        // The cast gives null for a missing element or one of another type, and the placeholder
        // text then shows up in the failed comparison. The menu itself must exist, as it is used
        // without a check.
        const auto element = std::dynamic_pointer_cast<Ovix::MenuLabel>(Menu(menu)->GetElementWithName(label));
        return element && element->uiText ? element->uiText->text : "(no label)";
    }

    void Touch(Engine::Vector2 screen) { TapScreen(*this, screen); }

    // The point is taken at depth 0, and the screen point holds only for where the camera stands
    // now, so it is worked out at the moment of the tap.
    void TapWorld(Engine::Vector2 world)
    {
        Touch(Engine::Vector2(Engine::Camera::Main()->WorldToScreenPoint(Engine::Vector3(world, 0))));
    }

    /// A tap on the middle of a menu button's engine-UI control, as the player sees it.
    void TapButton(std::string_view menu, std::string_view button)
    {
        const auto element = std::dynamic_pointer_cast<Ovix::MenuButton>(Menu(menu)->GetElementWithName(button));
        // A failed assertion leaves only this helper: the calling test records the failure and
        // runs on without the tap.
        ASSERT_TRUE(element && element->uiButton) << menu << "/" << button;
        Touch(element->uiButton->GetGameObject()->GetComponent<Engine::RectTransform>()->ScreenRect().Center());
    }

    static Engine::Vector3 SailorPosition() { return Ovix::VaraZirizev::GetPlayer()->GetTransform()->Position(); }
};

TEST_F(SampleMenus, TheSubtitlesShowTheLineAndItsSpeaker_AndTheLabelNamesTheHotspotUnderThePointer)
{
    CopySampleFromTheHarbour(*this);
    Start();
    const Engine::Ref<Ovix::Dialog> dialog = Ovix::VaraZirizev::GetDialog();
    ASSERT_TRUE(RunUntil([&] { return dialog->IsAnySpeechPlaying(); }));
    RunFor(3);
    EXPECT_TRUE(Menu("Subtitles")->IsOn()) << "the narrator's line shows";
    EXPECT_EQ(Shown("Subtitles", "Line"), "Night settles on the harbour, and the gulls go quiet.");
    ASSERT_TRUE(RunUntil([&] { return State() == GameState::Normal; }));
    RunFrames(2);
    EXPECT_TRUE(Menu("Subtitles")->IsOff()) << "no line, no subtitles";
    EXPECT_TRUE(Menu("Hotspot")->IsOff()) << "nothing is under the pointer";
    EXPECT_TRUE(Menu("PauseButton")->IsOn()) << "the pause button shows during play";
    RunFor(0.5f);

    TapWorld({5.3f, 1.3f});
    // Waits for this very line by its full text, since the latest speech may still be an earlier
    // one. The label is compared further down, because it reaches the full text later than the
    // speech does.
    ASSERT_TRUE(RunUntil([&] {
        const std::shared_ptr<Ovix::Speech> line = dialog->GetLatestSpeech();
        return line && line->isAlive && line->FullText() == "The lamp is dark. Nobody can see the rocks tonight.";
    }));
    RunFrames(2);
    EXPECT_TRUE(Menu("Subtitles")->IsOn());
    EXPECT_EQ(Shown("Subtitles", "Speaker"), "Sailor");
    // The line scrolls in, letter by letter, while it plays.
    EXPECT_TRUE(RunUntil(
        [&] {
            return dialog->IsAnySpeechPlaying() &&
                   Shown("Subtitles", "Line") == "The lamp is dark. Nobody can see the rocks tonight.";
        },
        3));
    EXPECT_TRUE(Menu("Subtitles")->IsOn());
    EXPECT_TRUE(Menu("Hotspot")->IsOff()) << "the walk and the line are a cutscene";

    // Back in play the pointer still rests where the finger lifted, on the lighthouse.
    ASSERT_TRUE(RunUntil([&] { return State() == GameState::Normal; }));
    RunFrames(2);
    EXPECT_TRUE(Menu("Subtitles")->IsOff());
    EXPECT_TRUE(Menu("Hotspot")->IsOn());
    EXPECT_EQ(Shown("Hotspot", "HotspotName"), "Lighthouse");

    // Held over the door, it names the door.
    const Engine::Vector2 door(Engine::Camera::Main()->WorldToScreenPoint({5.3f, -0.7f, 0}));
    // No Ended event follows, so the finger stays down and the label is read while it is held. The
    // door shares the lighthouse's x and lies 2 units below the point tapped before, so a change
    // of name comes from the move alone.
    Device().Inject(
        {.kind = Engine::DeviceEvent::Kind::Touch, .position = door, .finger = 1, .phase = Engine::TouchPhase::Began});
    RunFrames(3);
    EXPECT_EQ(Shown("Hotspot", "HotspotName"), "Door");
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(SampleMenus, ThePauseButtonPausesWithAFade_SaveWritesSlotOne_LoadBringsItBack_AndResumePlays)
{
    StartAtNightfall();
    TapWorld({5.3f, 1.3f});
    // The cutscene must be seen first. Right after the tap the state can still be Normal, and
    // waiting for that alone could end before the sailor has set off.
    ASSERT_TRUE(RunUntil([&] { return State() == GameState::Cutscene; }));
    ASSERT_TRUE(RunUntil([&] { return State() == GameState::Normal; })) << "he has spoken at the lighthouse";
    RunFor(0.5f);
    // Kept as the mark for the whole test: the save is made here, and the load must bring him back
    // to it.
    const Engine::Vector3 atTheLighthouse = SailorPosition();

    TapButton("PauseButton", "Pause");
    const std::shared_ptr<Ovix::Menu> pause = Menu("Pause");
    EXPECT_EQ(State(), GameState::Paused);
    EXPECT_EQ(Engine::Time::Scale(), 0) << "the game stands still";
    EXPECT_TRUE(pause->IsFadingIn());
    ASSERT_TRUE(pause->canvasGroup);
    EXPECT_GT(pause->canvasGroup->alpha, 0);
    EXPECT_LT(pause->canvasGroup->alpha, 1) << "half way into a fade of 0.3 s";
    // The time scale is 0 here, so the fade has to finish without game time moving on.
    RunFor(0.3f);
    EXPECT_FALSE(pause->IsFading());
    EXPECT_EQ(pause->canvasGroup->alpha, 1);
    EXPECT_TRUE(Menu("PauseButton")->IsOff()) << "the pause button is for play";

    // Slot 1 must start empty, or the wait after the tap would pass on an older save.
    EXPECT_FALSE(Ovix::SaveSystem::DoesSaveExist(1));
    TapButton("Pause", "Save");
    ASSERT_TRUE(RunUntil([] { return Ovix::SaveSystem::DoesSaveExist(1); }, 2));
    EXPECT_EQ(State(), GameState::Paused) << "saving keeps the menu up";

    TapButton("Pause", "ResumeButton");
    ASSERT_TRUE(RunUntil([&] { return pause->IsOff(); }, 1));
    EXPECT_EQ(State(), GameState::Normal);
    EXPECT_GT(Engine::Time::Scale(), 0);

    // Away along the pier, then back to the save through the pause button and Load. The keys and the pad's Start
    // pause through the porting layer, which this run leaves out.
    TapWorld({-1, -2.15f});
    // More than 3 units away first, so that coming within 0.05 of the mark later can only be the
    // load's doing and not a walk that never happened.
    ASSERT_TRUE(RunUntil([&] { return Engine::Math::Distance(SailorPosition(), atTheLighthouse) > 3; }, 10));
    TapButton("PauseButton", "Pause");
    EXPECT_EQ(State(), GameState::Paused);
    RunFor(0.4f);
    TapButton("Pause", "Load");
    ASSERT_TRUE(RunUntil([&] { return Engine::Math::Distance(SailorPosition(), atTheLighthouse) < 0.05f; }, 5))
        << "the load puts him back by the lighthouse";
    RunFrames(2);

    TapButton("Pause", "ResumeButton");
    // The menu is looked up again by name here, not through the pointer taken before the load.
    ASSERT_TRUE(RunUntil([&] { return Menu("Pause")->IsOff(); }, 1));
    EXPECT_EQ(State(), GameState::Normal);
    RunFrames(2);
    EXPECT_TRUE(Menu("PauseButton")->IsOn());
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(SampleMenus, OnScreensOfOtherShapesTheMenusKeepInsideThePictureAndItsCorners)
{
    // One screen is narrower than 16:9 (1024 / 768 is about 1.33) and one wider (2400 / 1080 is
    // about 2.22), so the borders fall above and below on the first and at the sides on the
    // second.
    for (const Engine::Vector2Int& size : {Engine::Vector2Int(1024, 768), Engine::Vector2Int(2400, 1080)})
    {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        // Resized before the start, so the game comes up at this size; the stop at the end of each
        // pass lets the next one start afresh.
        Device().Resize(size);
        StartAtNightfall();
        const Engine::Rect picture = Ovix::VaraZirizev::GetMainCamera()->GetPlayableScreenArea(false);
        ASSERT_NEAR(picture.width / picture.height, 16.f / 9, 0.01f) << "the harbour keeps its shape, with borders";
        // Menu sizes are given for a picture 720 high and scaled by this. A picture 1024 x 576
        // gives 0.8, so the margin of 20 becomes 16 pixels and the button's 72 becomes 57.6; one
        // 1080 high gives 1.5, so 30 and 108.
        const float unit = picture.height / 720;

        const auto rectOf = [](std::string_view menu) { return Menu(menu)->rectTransform->ScreenRect(); };
        const Engine::Rect button = rectOf("PauseButton");
        EXPECT_NEAR(button.x + button.width, picture.x + picture.width - 20 * unit, 1) << "right, inside the picture";
        // Screen y grows upwards, so y plus height is the top edge, and the subtitles' plain y
        // below is their bottom edge.
        EXPECT_NEAR(button.y + button.height, picture.y + picture.height - 20 * unit, 1) << "top";
        EXPECT_NEAR(button.width, 72 * unit, 1) << "sized with the picture";

        Menu("Pause")->TurnOn(false);
        RunFrames(2);
        const Engine::Rect panel = rectOf("Pause");
        EXPECT_NEAR(panel.Center().x, picture.Center().x, 1);
        EXPECT_NEAR(panel.Center().y, picture.Center().y, 1);
        EXPECT_NEAR(panel.height, 560 * unit, 1) << "fitted to its title and six buttons";
        const Engine::Rect subtitles = rectOf("Subtitles");
        EXPECT_NEAR(subtitles.y, picture.y + 28 * unit, 1) << "low in the picture, above its lower border";
        Stop();
    }
}

} // namespace
