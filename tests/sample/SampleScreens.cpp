/*
 * Plays the sample's menus from the title scene with keys, pad and taps, and checks that screens
 * lead where they should, that language and saves outlast a restart, and that hurried input leaves
 * a working screen. The tests call the start helper themselves, then move by what the selected
 * control's label reads or tap a button found by menu and element name. Changes of screen fade, so
 * a wait stands between most steps. Scene, game state, menus and save slots are read back from the
 * framework, with time limits on the longer waits.
 */
#include "tests/support/PortingTest.h"

#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "framework/core/GlobalVariables.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/menus/MenuButton.h"
#include "framework/save/Options.h"
#include "framework/save/SaveSystem.h"
#include "porting/ui/OvixMenu.h"
#include "tests/sample/SampleContent.h"

#include <gmock/gmock.h>

namespace
{

using Ovix::GameState;

/// The sample from its title scene, played by keys, by pad and by touch.
class SampleScreens : public PortingTest
{
public:
    // An assertion that fails in here ends this helper and not the calling test.
    void StartAtTitle()
    {
        CopyContent("sample");
        // Patched before the start, with MainMenu first in the list, so that the game comes up on
        // the title and not on the splash.
        PatchContent("game.json",
                     R"({"scenes": ["MainMenu", "Harbour", "Lighthouse", "Intro", "Boathouse", "LampRoom"]})");
        Start();
        // The menu may not exist yet in the first frames, so the pointer is tested before it is
        // used. The fade has to be over as well, so that the first key or tap meets a finished
        // screen.
        ASSERT_TRUE(RunUntil([] { return Menu("Title") && Menu("Title")->IsOn() && !Menu("Title")->IsFading(); }))
            << "the title screen comes up";
    }

    static std::shared_ptr<Ovix::Menu> Menu(std::string_view title)
    {
        return Ovix::PlayerMenus::GetMenuWithName(title);
    }
    static GameState State() { return Ovix::VaraZirizev::GetStateHandler()->GetGameState(); }
    static std::string SceneName() { return Engine::Scenes::Active()->Name(); }

    static Engine::Ref<Engine::Button> ButtonOf(std::string_view menu, std::string_view element)
    {
        // Null if the element is missing or is not a menu button; the menu itself has to exist.
        const auto button = std::dynamic_pointer_cast<Ovix::MenuButton>(Menu(menu)->GetElementWithName(element));
        return button ? button->uiButton : Engine::Ref<Engine::Button>{};
    }
    /// The text that the selected control, or its label, shows; "" with nothing selected.
    static std::string SelectedText()
    {
        const Engine::Ref<Engine::EventSystem> events = Engine::EventSystem::Current();
        const Engine::Ref<Engine::GameObject> selected = events ? events->CurrentSelectedGameObject() : nullptr;
        if (!selected)
            return {};
        const Engine::Ref<Engine::UiText> label = selected->GetComponentInChildren<Engine::UiText>(true);
        // A control without any text is known by its object's name instead.
        return label ? label->text : selected->Name();
    }
    static std::string LabelOf(std::string_view menu, std::string_view element)
    {
        const Engine::Ref<Engine::Button> button = ButtonOf(menu, element);
        // A button that is not found reads as "(none)", which fails a comparison instead of ending
        // the run. A button that is found must have a text below it.
        return button ? button->GetGameObject()->GetComponentInChildren<Engine::UiText>(true)->text : "(none)";
    }

    void Key(Engine::KeyCode key)
    {
        // One frame down, one frame up and two more for the selection and the labels to follow,
        // four frames in all for a key.
        for (const bool down : {true, false})
        {
            Device().Inject({.kind = Engine::DeviceEvent::Kind::Key, .key = key, .down = down});
            RunFrame();
        }
        RunFrames(2);
    }
    void Pad(Engine::PadButton button)
    {
        // The same rhythm as for a key. The pad must be attached first; until then its handle is
        // -1.
        for (const bool down : {true, false})
        {
            Device().SetVirtualPadButton(pad, button, down);
            RunFrame();
        }
        RunFrames(2);
    }
    /// Presses down until the named control is selected; false after a round of `limit` presses.
    bool MoveTo(std::string_view text, const std::function<void()>& press, int limit = 8)
    {
        // The selection is looked at before each press, so a control that is already selected
        // costs none and one three steps on costs three. The text is the label on screen, and so
        // depends on the language.
        for (int i = 0; i < limit && SelectedText() != text; ++i)
            press();
        // Looked at once more, since the last allowed press may have reached the control.
        return SelectedText() == text;
    }
    /// Waits out the fades of a change of screen.
    void Settle() { RunFor(1.2f); }

    void Touch(Engine::Vector2 screen) { TapScreen(*this, screen); }
    // Taps the middle of the button as it lies on the screen, so the touch has to find its way to
    // the button like a player's. It does not wait for the menu to be up, which is left to the
    // caller.
    void TapButton(std::string_view menu, std::string_view element)
    {
        const Engine::Ref<Engine::Button> button = ButtonOf(menu, element);
        ASSERT_TRUE(button) << menu << "/" << element;
        Touch(button->GetGameObject()->GetComponent<Engine::RectTransform>()->ScreenRect().Center());
    }

    int pad = -1;
};

TEST_F(SampleScreens, TheLanguageChosenByKeysChangesTheLabelsAndSurvivesARestart)
{
    StartAtTitle();
    EXPECT_EQ(Ovix::Options::GetLanguage(), 1) << "English, from the device's language";
    EXPECT_EQ(LabelOf("Title", "NewGameButton"), "New game");

    Key(Engine::KeyCode::DownArrow);
    // The search goes by the English label, so it has to come before the change of language.
    ASSERT_TRUE(MoveTo("Options", [&] { Key(Engine::KeyCode::DownArrow); }));
    Key(Engine::KeyCode::Return);
    Settle();
    ASSERT_TRUE(Menu("Options")->IsOn());
    EXPECT_EQ(SelectedText(), "English") << "the language control is chosen first";

    // Right changes the value of the selected control and leaves the selection on it, so the
    // selected text shows the new language at once.
    Key(Engine::KeyCode::RightArrow);
    EXPECT_EQ(SelectedText(), "Français");
    EXPECT_EQ(Ovix::Options::GetLanguage(), 2);
    // The labels of the screen already open must change too, without leaving it.
    EXPECT_EQ(LabelOf("Options", "BackButton"), "Retour");

    // After the restart nothing sets the language again, so the 2 below has to come from what was
    // stored.
    Restart();
    ASSERT_TRUE(RunUntil([] { return Menu("Title") && Menu("Title")->IsOn(); }));
    EXPECT_EQ(Ovix::Options::GetLanguage(), 2);
    // Two frames for the labels to take up the language.
    RunFrames(2);
    EXPECT_EQ(LabelOf("Title", "NewGameButton"), "Nouvelle partie");
}

TEST_F(SampleScreens, ByPadAloneANewGameIsStartedPausedAdjustedAndLeftForTheTitle_AndContinueTakesItUpAgain)
{
    StartAtTitle();
    pad = Device().AttachVirtualPad();
    RunFrames(2);
    const auto down = [&] { Pad(Engine::PadButton::DPadDown); };
    // Confirming mostly changes the screen, so the fades are waited out here, while a step down
    // needs no such wait.
    const auto press = [&] {
        Pad(Engine::PadButton::South);
        Settle();
    };

    // With nothing to continue, the first step down lands on New game and passes Continue by.
    down();
    EXPECT_EQ(SelectedText(), "New game") << "Continue waits for a game to continue";
    EXPECT_FALSE(ButtonOf("Title", "ContinueGameButton")->IsInteractable());
    press();
    ASSERT_TRUE(Menu("Chapters")->IsOn());
    EXPECT_EQ(SelectedText(), "The harbour");
    // Two steps down from the first chapter come back to it: the first goes to Back, past the
    // locked chapters, and the second goes round from the end to the top.
    down();
    EXPECT_EQ(SelectedText(), "Back") << "the locked chapters are passed by";
    down();
    EXPECT_EQ(SelectedText(), "The harbour");
    press();
    ASSERT_TRUE(RunUntil([] { return SceneName() == "Intro"; }, 3))
        << "the first chapter starts at once without a game to overwrite, out at sea";
    // The opening has to play to its end here, hence the long limit.
    ASSERT_TRUE(RunUntil([] { return SceneName() == "Harbour" && State() == GameState::Normal; }, 60))
        << "the opening ends in the harbour";
    EXPECT_FALSE(Menu("PauseButton")->isLocked) << "the menus of play are back";
    // Waited for before the game is left, because Continue further down needs this save in slot 0.
    ASSERT_TRUE(RunUntil([] { return Ovix::SaveSystem::DoesSaveExist(0); }, 5)) << "the dusk ends in an autosave";

    Pad(Engine::PadButton::Start);
    Settle();
    ASSERT_TRUE(Menu("Pause")->IsOn());
    EXPECT_EQ(SelectedText(), "Resume");
    ASSERT_TRUE(MoveTo("Options", down));
    press();
    ASSERT_TRUE(Menu("Options")->IsOn());
    // Opening the options from the pause menu must not set the game going again.
    EXPECT_EQ(State(), GameState::Paused);
    ASSERT_TRUE(MoveTo("Back", down));
    press();
    ASSERT_TRUE(Menu("Pause")->IsOn()) << "back where the options were opened from";
    ASSERT_TRUE(MoveTo("Quit", down));
    press();
    ASSERT_TRUE(Menu("QuitFromPause")->IsOn());
    EXPECT_EQ(SelectedText(), "Back");
    // The selection starts on Back, so one step down is needed to reach the button that leaves for
    // the title.
    down();
    press();
    ASSERT_TRUE(RunUntil([] { return SceneName() == "MainMenu" && Menu("Title")->IsOn(); }));
    Settle();
    // The same button was not interactable at the start of the test; the autosave has changed
    // that.
    EXPECT_TRUE(ButtonOf("Title", "ContinueGameButton")->IsInteractable());
    EXPECT_TRUE(Menu("PauseButton")->isLocked) << "no pause button over the title";

    ASSERT_TRUE(MoveTo("Continue", down));
    press();
    // The state is asked for along with the scene, since the scene can be active before play has
    // begun.
    ASSERT_TRUE(RunUntil([] { return SceneName() == "Harbour" && State() == GameState::Normal; }));
    EXPECT_TRUE(Menu("Title")->IsOff());
    EXPECT_FALSE(Menu("PauseButton")->isLocked);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(SampleScreens, AfterARestartContinueLoadsTheAutosavedSceneAndItsOptionsGoBackToPause)
{
    StartAtTitle();
    EXPECT_FALSE(ButtonOf("Title", "ContinueGameButton")->IsInteractable()) << "nothing to continue on a first start";
    TapButton("Title", "NewGameButton");
    Settle();
    TapButton("Chapters", "Chapter_1_Button");
    // Both the scene and the save are waited for, as a restart before the autosave would leave
    // nothing to continue.
    ASSERT_TRUE(RunUntil([] { return SceneName() == "Harbour" && Ovix::SaveSystem::DoesSaveExist(0); }, 60));

    Restart();
    ASSERT_TRUE(RunUntil([] { return Menu("Title") && Menu("Title")->IsOn() && !Menu("Title")->IsFading(); }));
    EXPECT_TRUE(ButtonOf("Title", "ContinueGameButton")->IsInteractable());
    TapButton("Title", "ContinueGameButton");
    ASSERT_TRUE(RunUntil([] { return SceneName() == "Harbour" && State() == GameState::Normal; }));

    // PauseButton is the menu here and Pause the button in it; two lines on, Pause is a menu.
    TapButton("PauseButton", "Pause");
    Settle();
    TapButton("Pause", "OptionsButton");
    Settle();
    ASSERT_TRUE(Menu("Options")->IsOn());
    TapButton("Options", "BackButton");
    Settle();
    // The title's Options button opens this same menu, so Back must go by where it was opened
    // from: here to the pause menu, with the game still paused.
    EXPECT_TRUE(Menu("Pause")->IsOn());
    EXPECT_TRUE(Menu("Options")->IsOff());
    EXPECT_EQ(State(), GameState::Paused);
}

TEST_F(SampleScreens, AGameToContinueIsAskedAboutBeforeAChapterOverwritesIt)
{
    StartAtTitle();
    // The second chapter's save, as its first visit to the lighthouse writes it, with a flag of its own to know it by.
    constexpr int chapterTwoSave = 11;
    constexpr int flag = 16;
    // The order makes the flag a mark of slot 11. Slot 0 is saved before the flag is set, slot 11
    // after, and the running game's flag is cleared at the end. If the flag is true again later,
    // it has come from slot 11 and not from slot 0 or from the running game.
    Ovix::SaveSystem::SaveGame(0, 0, true);
    Ovix::GlobalVariables::SetBooleanValue(flag, true);
    Ovix::SaveSystem::SaveGame(0, chapterTwoSave, true);
    // The flag is cleared after both saves exist, so that the save to slot 11 cannot pick up the
    // cleared value.
    ASSERT_TRUE(RunUntil(
        [] { return Ovix::SaveSystem::DoesSaveExist(0) && Ovix::SaveSystem::DoesSaveExist(chapterTwoSave); }, 5));
    Ovix::GlobalVariables::SetBooleanValue(flag, false);

    TapButton("Title", "NewGameButton");
    Settle();
    ASSERT_TRUE(Menu("Chapters")->IsOn());
    EXPECT_TRUE(ButtonOf("Chapters", "Chapter_2_Button")->IsInteractable()) << "slot 11 opens the lighthouse";
    // No save has been made for the third chapter, so it stays locked.
    EXPECT_FALSE(ButtonOf("Chapters", "Chapter_3_Button")->IsInteractable());

    TapButton("Chapters", "Chapter_1_Button");
    Settle();
    ASSERT_TRUE(Menu("OverwriteSave")->IsOn());
    TapButton("OverwriteSave", "NoButton");
    Settle();
    EXPECT_TRUE(Menu("Title")->IsOn()) << "no goes back to the title";
    EXPECT_EQ(SceneName(), "MainMenu");

    TapButton("Title", "NewGameButton");
    Settle();
    TapButton("Chapters", "Chapter_2_Button");
    Settle();
    TapButton("OverwriteSave", "YesButton");
    // Read until it turns true, because the chapter's save is loaded some frames after the tap.
    ASSERT_TRUE(RunUntil([] { return Ovix::GlobalVariables::GetBooleanValue(flag); }))
        << "yes runs the chosen chapter, which takes up the game saved as it began";
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(SampleScreens, TapsInQuickSuccessionAndABackDuringAFadeNeverLeaveADeadScreen)
{
    StartAtTitle();
    // No wait between the taps, so the later ones fall on a title that is already on its way out.
    for (int i = 0; i < 4; ++i)
        TapButton("Title", "OptionsButton");
    // Three frames are far less than the time given to a fade elsewhere, so Back is tapped, twice,
    // while the options are still coming up.
    RunFrames(3);
    TapButton("Options", "BackButton");
    TapButton("Options", "BackButton");
    Settle();
    EXPECT_TRUE(Menu("Title")->IsOn());
    EXPECT_TRUE(Menu("Options")->IsOff());
    // Counting the menus that are on also catches one left showing that the two checks above do
    // not name.
    int shown = 0;
    for (const std::shared_ptr<Ovix::Menu>& menu : Ovix::PlayerMenus::GetMenus())
        shown += menu->IsOn() ? 1 : 0;
    EXPECT_EQ(shown, 1) << "only the title is up";
    TapButton("Title", "NewGameButton");
    Settle();
    EXPECT_TRUE(Menu("Chapters")->IsOn()) << "the title still answers";
}

} // namespace
