/*
 * Drives single menu elements by hand, without drawing a menu, and checks the values, labels and
 * warnings they produce. The fixture starts a game with two variables, and Make prepares an
 * element against a menu that the test owns. A test then stands in for the menu: it calls
 * OnMenuTurnOn, PreDisplay, ProcessClick or the key handlers in the order it needs. PreDisplay
 * brings an element up to date with its option, variable or progress, and clicks or keys change
 * the value behind it. A shared counter records the click events.
 */
#include "engine/platform/HeadlessPlatform.h"
#include "framework/core/EventManager.h"
#include "framework/core/GVar.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/menus/MenuButton.h"
#include "framework/interface/menus/MenuCycle.h"
#include "framework/interface/menus/MenuInput.h"
#include "framework/interface/menus/MenuSlider.h"
#include "framework/interface/menus/MenuTimer.h"
#include "framework/interface/menus/MenuToggle.h"
#include "framework/save/Options.h"
#include "framework/save/SceneChanger.h"
#include "tests/support/GameTest.h"

using namespace Ovix;

namespace
{

/// Elements of a framework-drawn menu, used one at a time.
class BasicElementsTest : public GameTest
{
public:
    void SetUp() override
    {
        GameTest::SetUp();
        // Variable 1 is a Float and 2 an Integer. ID 9 is left undefined, and tests use it for a
        // missing variable.
        PatchManager("VariablesManager", R"({"vars": [{"id": 1, "label": "Volume", "type": "Float", "floatVal": 3},
                                                      {"id": 2, "label": "Coins", "type": "Integer", "val": 4}]})");
        Start();
        RunFrame();
        menu->title = "Options";
    }

    // The title is set after Declare, so Declare cannot replace it, and before Initialise, so the
    // element is set up under that title.
    template <class T>
    std::shared_ptr<T> Make(std::string title)
    {
        auto element = std::make_shared<T>();
        element->Declare();
        element->title = std::move(title);
        element->Initialise(menu);
        return element;
    }

    std::shared_ptr<Menu> menu = std::make_shared<Menu>();
    int clicks = 0;
    // The handler writes to clicks through this. As the last member it is destroyed first, so it
    // does not outlive the counter.
    Subscription counting = EventManager::OnMenuElementClick.Subscribe(
        [this](std::shared_ptr<Menu>, std::shared_ptr<MenuElement>, int, int) { ++clicks; });
};

// Four steps make marks 0.25 apart. 0.375 is 1.5 steps and rounds to 2, giving 0.5, while 0.125 is
// half a step and rounds to 0. Values outside 0 to 1 end at the nearer limit.
TEST_F(BasicElementsTest, ASteppedSliderSnapsToTheNearestStepWithTiesToTheEvenOne)
{
    const auto slider = Make<MenuSlider>("Music");
    slider->numberOfSteps = 4;
    const std::pair<float, float> cases[] = {{0.375f, 0.5f}, {0.125f, 0}, {0.3f, 0.25f}, {1.4f, 1}, {-0.2f, 0}};
    for (const auto& [given, snapped] : cases)
    {
        slider->SetValue(given);
        EXPECT_FLOAT_EQ(slider->visualAmount, snapped) << given;
        EXPECT_FLOAT_EQ(slider->amount, snapped) << given;
    }
}

// With four steps a key press moves 0.25, so 0.5 goes to 0.75 and two presses left bring it to
// 0.25. The result is read from the music option, which shows that a key press also stores the
// value.
TEST_F(BasicElementsTest, KeysMoveASliderOfFewStepsByAWholeStep)
{
    const auto slider = Make<MenuSlider>("Music");
    slider->sliderType = Ovix_SliderType::Music;
    slider->numberOfSteps = 4;
    slider->SetValue(0.5f);
    EXPECT_TRUE(slider->KeyboardControl({1, 0}));
    EXPECT_FLOAT_EQ(Options::GetMusicVolume(), 0.75f);
    EXPECT_TRUE(slider->KeyboardControl({-1, 0}));
    EXPECT_TRUE(slider->KeyboardControl({-1, 0}));
    EXPECT_FLOAT_EQ(Options::GetMusicVolume(), 0.25f);
    // A horizontal slider does not take up and down.
    EXPECT_FALSE(slider->KeyboardControl({0, 1}));

    // Without steps a press moves the value by 0.02, from 0.25 to 0.27.
    slider->numberOfSteps = 0;
    EXPECT_TRUE(slider->KeyboardControl({1, 0}));
    EXPECT_NEAR(Options::GetMusicVolume(), 0.27f, 1e-5f);
}

// The variable holds 3 and the slider ends at 2, so displaying it already writes 2 back to the
// variable and shows the slider full. An Integer or a missing variable gives a warning and leaves
// the shown amount as it was.
TEST_F(BasicElementsTest, AVariableSliderClampsItsVariableAndWarnsOfTheWrongKind)
{
    const auto slider = Make<MenuSlider>("Loudness");
    slider->sliderType = Ovix_SliderType::FloatVariable;
    slider->varID = 1;
    slider->minValue = 0;
    slider->maxValue = 2;
    slider->PreDisplay(0, 0, true);
    EXPECT_FLOAT_EQ(Variable(1)->FloatValue(), 2);
    EXPECT_FLOAT_EQ(slider->visualAmount, 1);

    slider->varID = 2;
    slider->PreDisplay(0, 0, true);
    slider->varID = 9;
    slider->PreDisplay(0, 0, true);
    EXPECT_THAT(Warnings(),
                testing::ElementsAre(testing::HasSubstr("Cannot link MenuSlider Loudness to Variable 2 as it is not a "
                                                        "Float."),
                                     testing::HasSubstr("Slider Slider is referencing Gloval Variable 9, which does "
                                                        "not exist.")));
    EXPECT_FLOAT_EQ(slider->visualAmount, 1);
}

// The cycle starts on the first option, so the first click shows the second and the third click
// wraps round to "Easy". The text is rebuilt by PreDisplay, which is why it follows each click.
TEST_F(BasicElementsTest, ACycleOfThreeOptionsComesBackAfterThreeClicks)
{
    const auto cycle = Make<MenuCycle>("Difficulty");
    cycle->label = "Difficulty";
    cycle->optionsArray = {"Easy", "Normal", "Hard"};
    std::vector<std::string> shown;
    for (int click = 0; click < 3; ++click)
    {
        cycle->ProcessClick(menu, 0, MouseState::SingleClick);
        cycle->PreDisplay(0, 0, true);
        shown.push_back(cycle->cycleText);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Difficulty : Normal", "Difficulty : Hard", "Difficulty : Easy"}));
    EXPECT_EQ(clicks, 3);
}

// No click is made, so the first option is shown. An empty label leaves the separator in place,
// giving " : Easy".
TEST_F(BasicElementsTest, ACycleJoinsItsLabelAndOptionWithAColonEvenWhenTheLabelIsEmpty)
{
    const auto cycle = Make<MenuCycle>("Difficulty");
    cycle->optionsArray = {"Easy", "Hard"};
    for (const auto& [label, shown] :
         std::vector<std::pair<std::string, std::string>>{{"Difficulty", "Difficulty : Easy"}, {"", " : Easy"}})
    {
        cycle->label = label;
        EXPECT_EQ(cycle->GetLabel(0, 0), shown) << "label \"" << label << "\"";
    }
}

// The value of the variable is the index of the option: 4 selects the fifth entry, and a click
// stores 5.
TEST_F(BasicElementsTest, AVariableCycleSetsItsIntegerAndRefusesOtherKinds)
{
    const auto cycle = Make<MenuCycle>("Count");
    cycle->cycleType = Ovix_CycleType::Variable;
    cycle->optionsArray = {"0", "1", "2", "3", "4", "5"};
    cycle->varID = 2;
    cycle->OnMenuTurnOn(menu);
    cycle->PreDisplay(0, 0, true);
    EXPECT_EQ(cycle->selected, 4);
    cycle->ProcessClick(menu, 0, MouseState::SingleClick);
    EXPECT_EQ(Variable(2)->IntegerValue(), 5);

    cycle->varID = 1;
    // The link is made when the menu turns on, so this is called again after varID changes. The
    // Float is refused, and the link to the earlier variable is gone too.
    cycle->OnMenuTurnOn(menu);
    EXPECT_FALSE(cycle->linkedVariable);
    EXPECT_THAT(Warnings(), testing::Contains(testing::HasSubstr(
                                "Cannot link the variable 'Volume' to Cycle element 'Count' because it is not an "
                                "Integer or PopUp.")));
}

// The toggle reads the option in PreDisplay and writes it on a click, so the label changes with
// the next display.
TEST_F(BasicElementsTest, ASubtitlesToggleFollowsAndSetsTheOption)
{
    const auto toggle = Make<MenuToggle>("Subtitles");
    toggle->label = "Subtitles";
    toggle->toggleType = Ovix_ToggleType::Subtitles;
    Options::SetSubtitles(true);
    toggle->PreDisplay(0, 0, true);
    EXPECT_EQ(toggle->fullText, "Subtitles : On");

    toggle->ProcessClick(menu, 0, MouseState::SingleClick);
    EXPECT_FALSE(Options::AreSubtitlesOn());
    toggle->PreDisplay(0, 0, true);
    EXPECT_EQ(toggle->fullText, "Subtitles : Off");
    EXPECT_EQ(clicks, 1);
}

// The missing variable is reported with the same message as one of the wrong type, and the toggle
// keeps the value it had.
TEST_F(BasicElementsTest, AToggleOfAMissingVariableWarnsAndKeepsItsValue)
{
    const auto toggle = Make<MenuToggle>("Music");
    toggle->toggleType = Ovix_ToggleType::Variable;
    toggle->varID = 9;
    toggle->isOn = true;
    toggle->PreDisplay(0, 0, true);
    EXPECT_TRUE(toggle->isOn);
    EXPECT_THAT(Warnings(), testing::Contains(testing::HasSubstr(
                                "Cannot link MenuToggle Music to Variable 9 as it is not a Boolean.")));
}

// A state that is refused returns false and raises no click event, so the counter tells real
// clicks from ignored ones.
TEST_F(BasicElementsTest, AFrameworkButtonActsOnlyOnASingleClick)
{
    const auto button = Make<MenuButton>("Go");
    button->buttonClickType = Ovix_ButtonClickType::CustomScript;
    EXPECT_FALSE(button->ProcessClick(menu, 0, MouseState::HeldDown));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(button->ProcessClick(menu, 0, MouseState::SingleClick));
    EXPECT_EQ(clicks, 1);
    // A click that is accepted sets the click highlight to its full value.
    EXPECT_FLOAT_EQ(button->clickAlpha, 1);

    // An engine-UI button passes the live state, which need not be a single click.
    menu->menuSource = MenuSource::EngineUiInScene;
    EXPECT_TRUE(button->ProcessClick(menu, 0, MouseState::LetGo));
    EXPECT_EQ(clicks, 2);
}

// Both targets are missing, so the buttons warn and do nothing else, but the click events are
// still raised.
TEST_F(BasicElementsTest, AButtonThatScrollsAMissingElementOrFadesToAMissingMenuSaysSo)
{
    const auto scroll = Make<MenuButton>("Next");
    scroll->buttonClickType = Ovix_ButtonClickType::OffsetElementSlot;
    scroll->inventoryBoxTitle = "Items";
    // Make initialised the button before it had the name of the box, so it is initialised again to
    // look up "Items".
    scroll->Initialise(menu);
    scroll->ProcessClick(menu, 0, MouseState::SingleClick);
    const auto fade = Make<MenuButton>("Map");
    fade->buttonClickType = Ovix_ButtonClickType::Crossfade;
    fade->switchMenuTitle = "Map";
    fade->ProcessClick(menu, 0, MouseState::SingleClick);
    const std::vector<std::string> warnings = Warnings();
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("Cannot find 'Items' inside 'Options'")));
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("Cannot find any menu of name 'Map'")));
    EXPECT_EQ(clicks, 2);
}

// The typed text is empty, so the digits and the point come from the key names alone. The second
// point is dropped silently, giving "1.50", while a letter is dropped with a warning.
TEST_F(BasicElementsTest, ANumbersOnlyInputTakesOnePointAndRefusesLetters)
{
    const auto input = Make<MenuInput>("Code");
    input->inputType = Ovix_InputType::NumbericOnly;
    input->allowDecimals = true;
    input->label.clear();
    for (const char* key : {"Alpha1", "Period", "Alpha5", "KeypadPeriod", "Alpha0"})
        input->CheckForInput(key, "", false, "Options");
    EXPECT_EQ(input->label, "1.50");
    EXPECT_TRUE(Warnings().empty());
    input->CheckForInput("A", "a", false, "Options");
    EXPECT_EQ(input->label, "1.50");
    EXPECT_THAT(Warnings(), testing::ElementsAre(testing::HasSubstr("Invalid character: 'A'")));
}

// Each accented letter takes two bytes in UTF-8. The three that fit the limit are six bytes long,
// the fourth character is refused, and Backspace removes a whole letter and not half of one.
TEST_F(BasicElementsTest, AnInputCountsAndErasesByCharacterNotByte)
{
    const auto input = Make<MenuInput>("Name");
    input->inputType = Ovix_InputType::AllowSpecialCharacters;
    input->characterLimit = 3;
    input->label.clear();
    for (const char* typed : {"é", "ß", "ü", "x"})
        input->CheckForInput("", typed, false, "Options");
    EXPECT_EQ(input->label, "éßü");
    input->CheckForInput("Backspace", "", false, "Options");
    EXPECT_EQ(input->label, "éß");

    // Backspace on one character leaves it empty, and on an empty box does nothing.
    input->label = "é";
    input->CheckForInput("Backspace", "", false, "Options");
    EXPECT_EQ(input->label, "");
    input->CheckForInput("Backspace", "", false, "Options");
    EXPECT_EQ(input->label, "");
}

TEST_F(BasicElementsTest, AnAlphanumericInputTakesLettersDigitsAndSpacesByTheirKeys)
{
    const auto input = Make<MenuInput>("Name");
    input->allowSpaces = true;
    input->characterLimit = 10;
    input->label.clear();
    input->CheckForInput("B", "B", true, "Options");
    input->CheckForInput("O", "o", false, "Options");
    input->CheckForInput("Space", " ", false, "Options");
    input->CheckForInput("Alpha7", "7", false, "Options");
    EXPECT_EQ(input->label, "Bo 7");
    // With a limit of one character, a new key replaces the text instead of being refused, even
    // though the label was longer before.
    input->characterLimit = 1;
    input->CheckForInput("Q", "q", false, "Options");
    EXPECT_EQ(input->label, "q");
}

TEST_F(BasicElementsTest, ALoadingTimerShowsTheRealProgressFromItsFirstFrame)
{
    const auto timer = Make<MenuTimer>("Loading");
    timer->timerType = Ovix_TimerType::LoadingProgress;
    GetSettings()->useAsyncLoading = true;
    VaraZirizev::GetSceneChanger()->loadingProgress = 0.4f;
    timer->OnMenuTurnOn(menu);
    timer->PreDisplay(0, 0, true);
    EXPECT_FLOAT_EQ(timer->ShownValue(), 0.4f);
    VaraZirizev::GetSceneChanger()->loadingProgress = 0.7f;
    timer->PreDisplay(0, 0, true);
    EXPECT_FLOAT_EQ(timer->ShownValue(), 0.7f);
}

// Progress keeps the plain value, and the inversion happens only on the way out: 0.2 is shown as 1
// - 0.2 = 0.8.
TEST_F(BasicElementsTest, AnInvertedSmoothedTimerSmoothsThePlainValueAndShowsItInverted)
{
    const auto timer = Make<MenuTimer>("Loading");
    timer->timerType = Ovix_TimerType::LoadingProgress;
    timer->doInvert = true;
    timer->smoothingFactor = 0.5f;
    GetSettings()->useAsyncLoading = true;
    VaraZirizev::GetSceneChanger()->loadingProgress = 0.2f;
    timer->OnMenuTurnOn(menu);
    timer->PreDisplay(0, 0, true);
    EXPECT_FLOAT_EQ(timer->progress, 0.2f);
    EXPECT_FLOAT_EQ(timer->ShownValue(), 0.8f);

    VaraZirizev::GetSceneChanger()->loadingProgress = 0.6f;
    for (int frame = 0; frame < 120; ++frame)
    {
        // The frame lets game time pass, which the smoothing needs in order to move between two
        // displays.
        RunFrame();
        timer->PreDisplay(0, 0, true);
        // The plain value has to stay between its old and new targets, 0.2 and 0.6. Smoothing the
        // inverted value back into progress would carry it outside, towards 0.8.
        ASSERT_GE(timer->progress, 0.2f - 1e-5f);
        ASSERT_LE(timer->progress, 0.6f + 1e-5f);
    }
    // After 120 frames the smoothing has all but arrived, so the shown value is close to 1 - 0.6 =
    // 0.4.
    EXPECT_NEAR(timer->progress, 0.6f, 1e-3f);
    EXPECT_NEAR(timer->ShownValue(), 0.4f, 1e-3f);
}

} // namespace
