/*
 * Checks that an options menu built from engine-UI controls and the stored options stay in step,
 * with input coming from touches or from a change of the selected object. A test calls StartGame,
 * then OpenOptions, and compares three things: the control in the scene, the value in Options, and
 * the menu events recorded as "menu/element/slot" strings. The scene is assembled from JSON pieces
 * whose constant ids the menu data refers to.
 */
#include "engine/platform/HeadlessPlatform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/core/EventManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuElement.h"
#include "framework/interface/MenuManager.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/save/Options.h"
#include "tests/support/GameTest.h"

#include <fmt/format.h>

using namespace Ovix;

namespace
{

/// A pausing options menu on a canvas of the scene, with a Subtitles toggle and a Music slider, played on a touch
/// screen.
class EngineUiOptionsMenuTest : public GameTest
{
public:
    // Has to run before OpenOptions, which looks the menu up by name. Options are set after it and
    // before the menu is opened, so that opening has a known value to show.
    void StartGame()
    {
        WriteGameScene("Main",
                       R"({"name": "OptionsCanvas", "components": [
                {"type": "RectTransform"}, {"type": "Canvas"}, {"type": "GraphicRaycaster"},
                {"type": "ConstantID", "constantID": 100}],
             "children": [)" +
                           Control("Subtitles", 101, {100, 500, 100, 100}, R"("type": "Toggle", "isOn": false)") + "," +
                           Control("Music", 102, {100, 300, 400, 40},
                                   R"("type": "Slider", "fillRect": "Fill", "handleRect": "Handle")", sliderParts) +
                           "]}");
        PatchManager("SettingsManager", R"({"inputMethod": "TouchScreen", "movementMethod": "None"})");
        // linkedUiID picks the control by its constantID: 101 is the toggle and 102 the slider
        // written above. The canvas is found the same way through 100.
        PatchManager("MenuManager", R"({"hasUpgraded": true, "menus": [{"type": "Menu", "id": 0, "title": "Options",
            "menuSource": "EngineUiInScene", "canvasID": 100, "pauseWhenEnabled": true, "elements": [
              {"type": "MenuToggle", "ID": 0, "title": "Subtitles", "toggleType": "Subtitles", "linkedUiID": 101,
               "appendState": false},
              {"type": "MenuSlider", "ID": 1, "title": "Music", "sliderType": "Music", "linkedUiID": 102}]}]})");
        Start();
        RunFrames(2);
    }

    /// A control at a rectangle of pixels from the bottom left of the canvas, with an image to hit.
    static std::string Control(std::string_view name, int constantID, Engine::Rect rect, std::string_view control,
                               std::string_view children = "")
    {
        // This is a format string, so literal braces are doubled and {{{}}} gives one pair of
        // braces around the control's fields. The children are passed as an argument and keep
        // single braces; with none given, the array comes out empty.
        return fmt::format(
            R"({{"name": "{}", "components": [{{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                 "pivot": [0, 0], "anchoredPosition": [{}, {}], "sizeDelta": [{}, {}]}},
                 {{"type": "Image"}}, {{{}}}, {{"type": "ConstantID", "constantID": {}}}], "children": [{}]}})",
            name, rect.x, rect.y, rect.width, rect.height, control, constantID, children);
    }

    /// A slider's fill and handle, each in a track the size of the slider.
    static constexpr std::string_view sliderParts = R"(
        {"name": "FillArea", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                             "sizeDelta": [0, 0]}],
         "children": [{"name": "Fill", "components": [{"type": "RectTransform", "sizeDelta": [0, 0]},
                                                      {"type": "Image"}]}]},
        {"name": "HandleArea", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                               "sizeDelta": [0, 0]}],
         "children": [{"name": "Handle", "components": [{"type": "RectTransform", "sizeDelta": [20, 0]},
                                                        {"type": "Image"}]}]})";

    // Looks the menu up on each call instead of keeping it, so that it also works after a restart.
    // The frames that follow let the menu open and its controls take their values before a test
    // reads them.
    std::shared_ptr<Menu> OpenOptions()
    {
        std::shared_ptr<Menu> options = PlayerMenus::GetMenuWithName("Options");
        options->TurnOn(false);
        RunFrames(2);
        return options;
    }

    void Touch(Engine::TouchPhase phase, Engine::Vector2 position)
    {
        Device().Inject({.kind = Engine::DeviceEvent::Kind::Touch, .position = position, .finger = 1, .phase = phase});
        RunFrame();
    }
    // Takes the position from the laid-out rectangle, so touches still land if a control is moved
    // in the scene.
    Engine::Vector2 CenterOf(std::string_view name) { return Find<Engine::RectTransform>(name)->ScreenRect().Center(); }

    std::vector<std::string> clicks;
    // Declared after clicks and therefore destroyed before it, as members go in reverse order. It
    // is in place before the game starts, so a click raised while the menu opens would be recorded
    // too.
    Subscription onClick = EventManager::OnMenuElementClick.Subscribe(
        [this](std::shared_ptr<Menu> menu, std::shared_ptr<MenuElement> element, int slot, int) {
            clicks.push_back(menu->title + "/" + element->title + "/" + std::to_string(slot));
        });
};

TEST_F(EngineUiOptionsMenuTest, OneTapOnAPausedMenuFlipsSubtitlesAndClicksOnce)
{
    StartGame();
    // Sets the starting value outright, so that the flip to true cannot come from a value left in
    // the options.
    Options::SetSubtitles(false);
    OpenOptions();
    ASSERT_EQ(GetStateHandler()->GetGameState(), GameState::Paused);
    const Ref<Engine::Toggle> toggle = Find<Engine::Toggle>("Subtitles");
    EXPECT_FALSE(toggle->IsOn());

    const Engine::Vector2 at = CenterOf("Subtitles");
    Touch(Engine::TouchPhase::Began, at);
    Touch(Engine::TouchPhase::Ended, at);
    RunFrames(2);

    EXPECT_TRUE(Options::AreSubtitlesOn());
    EXPECT_TRUE(toggle->IsOn());
    // Exactly one entry: a tap handled both by the toggle and by the menu would add a second, and
    // would flip the option back.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Options/Subtitles/0"}));
}

TEST_F(EngineUiOptionsMenuTest, ShowingTheOptionsEachFrameClicksNothing)
{
    StartGame();
    Options::SetSubtitles(true);
    // Both values differ from a plain start of the controls, so showing them means writing to the
    // toggle and the slider. Such a write must not come back as a click by the player.
    Options::SetMusicVolume(0.6f);
    OpenOptions();
    RunFrames(5);
    EXPECT_TRUE(Find<Engine::Toggle>("Subtitles")->IsOn());
    EXPECT_FLOAT_EQ(Find<Engine::Slider>("Music")->Value(), 0.6f);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(EngineUiOptionsMenuTest, AMusicSliderDraggedToAQuarterShowsAQuarterAfterARestart)
{
    StartGame();
    OpenOptions();
    const Engine::Rect track = Find<Engine::RectTransform>("Music")->ScreenRect();
    const float y = track.Center().y;
    // The track is 400 pixels wide from x = 100, so the finger lands at 400 and is dragged through
    // 340, 280 and 220 to 200, a quarter of the way.
    Touch(Engine::TouchPhase::Began, {track.x + track.width * 0.75f, y});
    for (const float fraction : {0.6f, 0.45f, 0.3f, 0.25f})
        Touch(Engine::TouchPhase::Moved, {track.x + track.width * fraction, y});
    Touch(Engine::TouchPhase::Ended, {track.x + track.width * 0.25f, y});
    RunFrame();
    // The tolerance of 0.01 is 4 pixels on this track.
    EXPECT_NEAR(Options::GetMusicVolume(), 0.25f, 0.01f);

    Restart();
    RunFrames(2);
    // The menu is opened anew because the restarted game has its own objects; the slider must take
    // its value from the stored option, not from the drag.
    OpenOptions();
    EXPECT_NEAR(Options::GetMusicVolume(), 0.25f, 0.01f);
    EXPECT_NEAR(Find<Engine::Slider>("Music")->Value(), 0.25f, 0.01f);
}

TEST_F(EngineUiOptionsMenuTest, ASlotSelectedByThePadCountsAsHoveredOnlyWhileKeysDriveTheMenu)
{
    StartGame();
    OpenOptions();
    std::vector<std::string> hovered;
    // The element can be null when the pointer is over a menu but not over one of its elements;
    // the middle part is then left empty. The subscription is kept in a variable for as long as
    // the events are wanted.
    const Subscription hovering = EventManager::OnMouseOverMenu.Subscribe(
        [&](std::shared_ptr<Menu> menu, std::shared_ptr<MenuElement> element, int slot) {
            hovered.push_back(menu->title + "/" + (element ? element->title : "") + "/" + std::to_string(slot));
        });
    const Ref<Engine::EventSystem> eventSystem = Engine::EventSystem::Current();
    eventSystem->SetSelectedGameObject(Find("Music"));
    // Checked without running a frame: the event is raised within the selection call itself.
    EXPECT_EQ(hovered, (std::vector<std::string>{"Options/Music/0"}));

    VaraZirizev::GetMenuManager()->keyboardControlWhenPaused = false;
    eventSystem->SetSelectedGameObject(Find("Subtitles"));
    // The list is unchanged, so the second selection raised no event once keyboard control was
    // off. The first entry stays as proof that the subscription works.
    EXPECT_EQ(hovered, (std::vector<std::string>{"Options/Music/0"}));
}

} // namespace
