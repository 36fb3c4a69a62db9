/*
 * Checks the actions for conversations, speech, menus, journals, quick time events and inputs
 * against one set of menus that SetUp patches in before it starts the game. Run and Check carry
 * out an action that takes a single step, while tests that care about waiting call AssignValues
 * and then Run themselves: a positive result is a time to wait, a negative one asks to be run
 * again, and 0 means finished. The tests change the running game's menus, settings and
 * conversations directly and then read the effect. Warnings are compared as whole lists, so their
 * order and number matter as well as their text.
 */
#include "tests/framework/actionlists/TestActions.h"
#include "tests/framework/actions/ActionCalls.h"
#include "tests/support/GameTest.h"

#include "framework/actionlists/Cutscene.h"
#include "framework/actionlists/DialogueOption.h"
#include "framework/actions/dialogue/ActionConversation.h"
#include "framework/actions/dialogue/ActionDialogOption.h"
#include "framework/actions/dialogue/ActionDialogOptionRename.h"
#include "framework/actions/dialogue/ActionSpeech.h"
#include "framework/actions/dialogue/ActionSpeechStop.h"
#include "framework/actions/dialogue/ActionSpeechWait.h"
#include "framework/actions/input/ActionInputActive.h"
#include "framework/actions/input/ActionInputCheck.h"
#include "framework/actions/input/ActionQTE.h"
#include "framework/actions/menu/ActionMenuCheck.h"
#include "framework/actions/menu/ActionMenuJournal.h"
#include "framework/actions/menu/ActionMenuSelect.h"
#include "framework/actions/menu/ActionMenuSetInputBox.h"
#include "framework/actions/menu/ActionMenuSlotCheck.h"
#include "framework/actions/menu/ActionMenuState.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/ActiveInput.h"
#include "framework/interface/ButtonDialog.h"
#include "framework/interface/Conversation.h"
#include "framework/interface/Dialog.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuElement.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/PlayerQTE.h"
#include "framework/interface/QTEType.h"
#include "framework/interface/menus/MenuInput.h"
#include "framework/interface/menus/MenuJournal.h"

#include <gmock/gmock.h>

using namespace Ovix;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

/// A manual "Pause" menu with a button and a name box, and a "Hud" that shows during gameplay.
class DialogueMenuInputActions : public GameTest, protected ActionCalls
{
protected:
    // Starts the game for all the tests here, so the managers are patched first and the menus
    // looked up last. The warnings of the start are dropped, because the tests compare complete
    // lists of warnings.
    void SetUp() override
    {
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        PatchManager("VariablesManager", R"({"vars": [{"id": 0, "label": "Name", "type": "String",
                                                       "textVal": "Ann"}]})");
        // "Pause" appears manually, so that actions may turn it on and off, while "Hud" is shown
        // by the game and refuses both. The order of the elements counts too: "Resume" comes first
        // and is the one picked as the first visible. The diary begins with two pages.
        PatchManager("MenuManager", R"({"hasUpgraded": true, "menus": [
            {"type": "Menu", "id": 0, "title": "Pause", "appearType": "Manual", "elements": [
                {"type": "MenuButton", "ID": 0, "title": "Resume", "label": "Resume"},
                {"type": "MenuInput", "ID": 1, "title": "NameBox"},
                {"type": "MenuJournal", "ID": 2, "title": "Diary", "pages": [[-1, "Monday"], [-1, "Tuesday"]]}]},
            {"type": "Menu", "id": 1, "title": "Hud", "appearType": "DuringGameplay"}]})");
        Start();
        Warnings();
        pause = PlayerMenus::GetMenuWithName("Pause");
        hud = PlayerMenus::GetMenuWithName("Hud");
    }

    using ActionCalls::Check;
    using ActionCalls::Run;
    // Fills just what the kinds of change have in common. Fading, waiting and the journal fields
    // keep their starting values until a test sets them.
    static std::shared_ptr<ActionMenuState> Change(ActionMenuState::MenuChangeType type, std::string menu,
                                                   std::string element = {})
    {
        auto action = std::make_shared<ActionMenuState>();
        action->changeType = type;
        action->menuToChange = std::move(menu);
        action->elementToChange = std::move(element);
        return action;
    }
    // Asks about "Pause" in all cases. The element may stay empty for checks that concern the menu
    // itself.
    static std::shared_ptr<ActionMenuCheck> Is(ActionMenuCheck::MenuCheckType type, std::string element = {})
    {
        auto action = std::make_shared<ActionMenuCheck>();
        action->checkType = type;
        action->menuToCheck = "Pause";
        action->elementToCheck = std::move(element);
        return action;
    }

    std::shared_ptr<Menu> pause;
    std::shared_ptr<Menu> hud;
};

TEST_F(DialogueMenuInputActions, AConversationWithOverriddenOptionsGoesOnAtTheOutputOfTheOptionChosen)
{
    const Ref<Conversation> talk = Add<Conversation>("Talk");
    // The IDs run from 1 to 3 while the outputs count from 0, so the two cannot be mixed up
    // unnoticed.
    for (int id = 1; id <= 3; ++id)
        talk->options.push_back(
            std::make_shared<ButtonDialog>(id, "Option " + std::to_string(id), true, Add<DialogueOption>(), false));

    const Ref<Cutscene> script = AddList("[]", "Script");
    std::vector<std::shared_ptr<int>> reached;
    auto start = ActionConversation::CreateNew(talk);
    // Makes the list go on at one of the endings below, instead of at what the option itself is
    // linked to.
    start->overrideOptions = true;
    script->actions = {start};
    for (int output = 0; output < 3; ++output)
    {
        reached.push_back(std::make_shared<int>(0));
        // The size is read before the counting action is added, so it is the index that action
        // will get. The conversation is at 0, so outputs 0, 1 and 2 skip to actions 1, 2 and 3.
        start->endings.push_back({ResultAction::Skip, static_cast<int>(script->actions.size())});
        script->actions.push_back(std::make_shared<TestActions::Count>(reached.back()));
        // Stops the list after the count. Otherwise reaching output 0 would run on into the
        // counters of 1 and 2.
        script->actions.back()->endAction = ResultAction::Stop;
    }

    script->Interact();
    RunFrames(2);
    const Ref<PlayerInput> input = VaraZirizev::GetPlayerInput();
    ASSERT_EQ(input->activeConversation, talk);
    // The argument is the position in the list and not the ID: 2 is the third option, whose ID is
    // 3, and leads to output 2.
    talk->RunOption(2);
    ASSERT_TRUE(RunUntil([&] { return *reached[2] == 1; }, 2));
    EXPECT_EQ(*reached[0] + *reached[1], 0);
    // The choice is cleared once it has been used, so that the next run waits for a new one
    // instead of taking the old output again.
    EXPECT_EQ(talk->lastOption, -1);

    script->Interact();
    RunFrames(2);
    EXPECT_EQ(input->activeConversation, talk) << "run again, it shows the options again";
    // Still 1 from the first run: showing the options again has not counted once more.
    EXPECT_EQ(*reached[2], 1);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(DialogueMenuInputActions, OptionsAreSwitchedForGoodByTheForeverKinds_AndRenamed)
{
    const Ref<Conversation> talk = Add<Conversation>("Talk");
    // The option has ID 4 but is the first in the list. The actions below name it by ID, the
    // checks by position.
    talk->options.push_back(std::make_shared<ButtonDialog>(4, "Hello", true));
    const auto toggle = std::make_shared<ActionDialogOption>();
    toggle->linkedConversation = talk;
    toggle->optionNumber = 4;

    // Turning an option off forever also locks it, and the lock is what makes the later attempt to
    // turn it on fail.
    toggle->switchType = ActionDialogOption::SwitchType::OffForever;
    Run(toggle);
    EXPECT_FALSE(talk->options[0]->isOn);
    EXPECT_TRUE(talk->options[0]->isLocked);
    toggle->switchType = ActionDialogOption::SwitchType::On;
    Run(toggle);
    EXPECT_FALSE(talk->options[0]->isOn) << "locked";
    // Drops what the attempt on the locked option may have logged, which is not the concern here.
    Warnings();

    const auto rename = std::make_shared<ActionDialogOptionRename>();
    rename->linkedConversation = talk;
    rename->optionID = 4;
    rename->newLabel = "Goodbye";
    rename->lineID = 12;
    Run(rename);
    EXPECT_EQ(talk->options[0]->label, "Goodbye");
    EXPECT_EQ(talk->options[0]->lineID, 12);
}

TEST_F(DialogueMenuInputActions, MenusTurnOnOffLockAndShowElementsOnlyAsTheirAppearTypeAllows)
{
    using Type = ActionMenuState::MenuChangeType;
    using CheckType = ActionMenuCheck::MenuCheckType;

    // "Hud" appears during gameplay, so both changes are refused. The warnings point to locking
    // and unlocking, which such a menu does allow.
    Run(Change(Type::TurnOnMenu, "Hud"));
    Run(Change(Type::TurnOffMenu, "Hud"));
    EXPECT_THAT(Warnings(), ElementsAre("Can only turn on Menus with an Appear Type of Manual, OnInputKey, "
                                        "OnContainer or OnViewDocument - did you mean 'Unlock Menu'?",
                                        "Can only turn off Menus with an Appear Type of Manual, OnInputKey, "
                                        "OnContainer or OnViewDocument - did you mean 'Lock Menu'?"));

    Run(Change(Type::TurnOnMenu, "Pause"));
    RunFrames(2);
    EXPECT_TRUE(pause->IsOn());
    EXPECT_TRUE(Check(Is(CheckType::MenuIsVisible)));
    EXPECT_TRUE(Check(Is(CheckType::ElementIsVisible, "Resume")));
    Run(Change(Type::HideMenuElement, "Pause", "Resume"));
    EXPECT_FALSE(Check(Is(CheckType::ElementIsVisible, "Resume")));
    // A missing element reads as not visible, so a false answer does not tell whether it is hidden
    // or absent.
    EXPECT_FALSE(Check(Is(CheckType::ElementIsVisible, "Missing")));
    Run(Change(Type::ShowMenuElement, "Pause", "Resume"));
    EXPECT_TRUE(Check(Is(CheckType::ElementIsVisible, "Resume")));

    Run(Change(Type::LockMenu, "Pause"));
    RunFrames(2);
    // Locking also turns off a menu that is open.
    EXPECT_TRUE(pause->IsOff());
    EXPECT_TRUE(Check(Is(CheckType::MenuIsLocked)));
    Run(Change(Type::UnlockMenu, "Pause"));
    EXPECT_FALSE(Check(Is(CheckType::MenuIsLocked)));

    // Three ways to miss: a name that no element has, an element that is not a journal, and a
    // journal change on an unknown name. The warnings are compared in this order.
    Run(Change(Type::HideMenuElement, "Pause", "Resumee"));
    Run(Change(Type::AddJournalPage, "Pause", "Resume"));
    Run(Change(Type::RemoveJournalPage, "Pause", "Pages"));
    EXPECT_THAT(Warnings(),
                ElementsAre("Could not find element of name 'Resumee' on menu 'Pause'", "Resume is not a journal!",
                            "Could not find menu element of name 'Pages' inside 'Pause'"));
}

TEST_F(DialogueMenuInputActions, AFadedChangeWaitsTheMenusFadeOnlyWhenAskedTo_AndSkippingDoesNotFade)
{
    // The time the menu takes to fade, which Run is expected to return as the time to wait.
    pause->fadeSpeed = 0.5f;
    pause->transitionType = MenuTransition::Fade;
    const auto turnOn = Change(ActionMenuState::MenuChangeType::TurnOnMenu, "Pause");
    turnOn->doFade = true;
    turnOn->willWait = true;
    turnOn->AssignValues(nullptr);
    // The first call starts the fade and reports its 0.5 seconds. The second stands for the list
    // coming back after that time and finishes the action.
    EXPECT_FLOAT_EQ(turnOn->Run(), 0.5f);
    EXPECT_TRUE(turnOn->isRunning);
    EXPECT_EQ(turnOn->Run(), 0);
    EXPECT_FALSE(turnOn->isRunning);

    const auto turnOff = Change(ActionMenuState::MenuChangeType::TurnOffMenu, "Pause");
    turnOff->doFade = true;
    turnOff->willWait = true;
    turnOff->AssignValues(nullptr);
    // The menu was turned on above with a fade. No frame passes after the skip, so the menu has to
    // be off without fading, though doFade is set.
    turnOff->Skip();
    EXPECT_TRUE(pause->IsOff()) << "at once";
}

TEST_F(DialogueMenuInputActions, ElementsAreCountedAndFilledByName)
{
    const auto slots = std::make_shared<ActionMenuSlotCheck>();
    slots->menuToCheck = "Pause";
    slots->elementToCheck = "Resume";
    // "Resume" has one slot, so it is equal to 1 but not more than 1.
    slots->numToCheck = 1;
    EXPECT_TRUE(Check(slots));
    slots->intCondition = IntCondition::MoreThan;
    EXPECT_FALSE(Check(slots));
    slots->elementToCheck = "Missing";
    // This comparison is chosen on purpose: if a missing element were counted as 0 slots, 0 would
    // differ from 1 and the check would be true.
    slots->intCondition = IntCondition::NotEqualTo;
    EXPECT_FALSE(Check(slots)) << "a missing element is false";

    const auto box = std::make_shared<ActionMenuSetInputBox>();
    box->menuName = "Pause";
    box->elementName = "NameBox";
    box->newLabel = "Bo";
    Run(box);
    const auto input = std::dynamic_pointer_cast<MenuInput>(pause->GetElementWithName("NameBox"));
    ASSERT_TRUE(input);
    EXPECT_EQ(input->label, "Bo");
    // The text now comes from the variable that SetUp fills with "Ann", and the "Bo" still held in
    // newLabel is passed over.
    box->setMenuInputBoxSource = ActionMenuSetInputBox::SetMenuInputBoxSource::FromGlobalVariable;
    Run(box);
    EXPECT_EQ(input->label, "Ann");
    // "Resume" exists but is a button and not an input box, and the action reports it in the same
    // words as a missing element.
    box->elementName = "Resume";
    Run(box);
    EXPECT_THAT(Warnings(), ElementsAre("Cannot find Element 'Resume' within Menu 'Pause'"));

    const auto journal = std::make_shared<ActionMenuJournal>();
    journal->menuToChange = "Pause";
    journal->elementToChange = "NameBox";
    Run(journal);
    EXPECT_THAT(Warnings(), ElementsAre("NameBox is not a journal!"));
}

TEST_F(DialogueMenuInputActions, AQuickTimeEventThatCannotStartFinishesAtOnceOnTheFalseOutput_WithItsMenuOff)
{
    // Touch is set first because an event that does start is needed, to leave a won state behind.
    GetSettings()->inputMethod = InputMethod::TouchScreen;
    const Ref<PlayerQTE> controller = VaraZirizev::GetPlayerQTE();
    ASSERT_TRUE(controller);

    // A first event is won, so that a later one that never starts could read its state.
    const auto tap = std::make_shared<ActionQTE>();
    tap->duration = 2;
    tap->AssignValues(nullptr);
    tap->Skip();
    EXPECT_TRUE(tap->CheckCondition()) << "skipping wins";

    const auto rotation = std::make_shared<ActionQTE>();
    rotation->qteType = QTEType::ThumbstickRotation;
    rotation->duration = 2;
    // The event names a menu although it cannot start, to check that the menu is not left open.
    rotation->menuName = "Pause";
    rotation->AssignValues(nullptr);
    EXPECT_EQ(rotation->Run(), 0) << "no axis names: no challenge";
    EXPECT_FALSE(rotation->isRunning);
    // The controller was last left with a win, so a false answer here has to come from this event
    // and not from what remains of the one before.
    EXPECT_FALSE(rotation->CheckCondition());
    RunFrames(2);
    EXPECT_TRUE(pause->IsOff());

    const struct
    {
        InputMethod method;
        QTEType type;
        float duration;
    } refused[] = {{InputMethod::MouseAndKeyboard, QTEType::SingleKeypress, 2},
                   {InputMethod::TouchScreen, QTEType::SingleAxis, 2},
                   {InputMethod::TouchScreen, QTEType::SingleKeypress, 0}};
    // Two rows cannot start with their input method and kind of event. The last one has a duration
    // of 0 and so no time to be played in. All of them have to finish at once and count as lost.
    for (const auto& row : refused)
    {
        GetSettings()->inputMethod = row.method;
        const auto qte = std::make_shared<ActionQTE>();
        qte->qteType = row.type;
        qte->duration = row.duration;
        qte->inputName = "InteractionA";
        qte->AssignValues(nullptr);
        EXPECT_EQ(qte->Run(), 0);
        EXPECT_FALSE(qte->CheckCondition());
    }

    GetSettings()->inputMethod = InputMethod::TouchScreen;
    const auto press = std::make_shared<ActionQTE>();
    press->duration = 0.2f;
    press->inputName = "InteractionA";
    press->menuName = "Pause";
    press->AssignValues(nullptr);
    EXPECT_LT(press->Run(), 0) << "waits while undecided";
    // The menu may still be fading in, right after the event has started.
    EXPECT_TRUE(pause->IsOn() || pause->IsFading());
    // No list is running, so the condition itself calls Run over and over until the 0.2 seconds
    // are used up.
    ASSERT_TRUE(RunUntil([&] { return press->Run() == 0; }, 2)) << "the time runs out";
    // Running out of time counts as losing.
    EXPECT_FALSE(press->CheckCondition());
    RunFrames(2);
    EXPECT_TRUE(pause->IsOff());
}

TEST_F(DialogueMenuInputActions, ActiveInputsAreToggledByID_AndMissingOnesNamed)
{
    const auto toggle = std::make_shared<ActionInputActive>();
    toggle->activeInputID = 2;
    // The first call finds no inputs at all. The second, after one with ID 1 has been added, finds
    // none with ID 2. The two cases give different warnings.
    Run(toggle);
    GetSettings()->activeInputs = {ActiveInput(1)};
    GetSettings()->activeInputs[0].inputName = "Jump";
    // Turned off first, so that the check shows the action's work and not the input's starting
    // state.
    GetSettings()->activeInputs[0].SetIsEnabled(false);
    Run(toggle);
    toggle->activeInputID = 1;
    toggle->newState = true;
    Run(toggle);
    EXPECT_TRUE(GetSettings()->activeInputs[0].IsEnabled());
    EXPECT_THAT(Warnings(), ElementsAre("No Active Inputs found! Is the Settings Manager assigned properly?",
                                        "Couldn't find the Active Input with ID=2"));
}

TEST_F(DialogueMenuInputActions, InputIsReadAFrameLater_AndWaitingForNoSpeakerFinishes)
{
    const auto click = std::make_shared<ActionInputCheck>();
    click->checkType = ActionInputCheck::InputCheckType::SingleTapOrClick;
    click->AssignValues(nullptr);
    // The first call only asks for another one, which gives the input a frame to change. The
    // second finishes.
    EXPECT_LT(click->Run(), 0);
    EXPECT_EQ(click->Run(), 0);
    // Set by hand with no frame run afterwards, since the condition reads the state as it is at
    // that moment. The same single click then fails the check for a double one.
    VaraZirizev::GetPlayerInput()->mouseState = MouseState::SingleClick;
    EXPECT_TRUE(click->CheckCondition());
    click->checkType = ActionInputCheck::InputCheckType::DoubleTapOrClick;
    EXPECT_FALSE(click->CheckCondition());

    const auto wait = std::make_shared<ActionSpeechWait>();
    wait->AssignValues(nullptr);
    EXPECT_EQ(wait->Run(), 0);
    EXPECT_THAT(Warnings(), ElementsAre("No speaker set"));
    wait->speechWaitMethod = ActionSpeechWait::SpeechWaitMethod::LineID;
    wait->lineID = 3;
    EXPECT_LT(wait->Run(), 0);
    EXPECT_EQ(wait->Run(), 0) << "no such line plays";
}

TEST_F(DialogueMenuInputActions, AnElementIsSelectedByName_OrTheFirstVisibleOne)
{
    const auto select = std::make_shared<ActionMenuSelect>();
    select->menuName = "Pause";
    select->elementName = "NameBox";
    select->slotIndex = 0;
    Run(select);
    ASSERT_TRUE(pause->selected_element);
    EXPECT_EQ(pause->selected_element->title, "NameBox");

    // Goes before the element name, which is still "NameBox": the selection moves to "Resume", the
    // first element SetUp lists.
    select->selectFirstVisible = true;
    Run(select);
    EXPECT_EQ(pause->selected_element->title, "Resume");

    select->selectFirstVisible = false;
    select->elementName = "Missing";
    // A name that is not found leaves the selection where it was and adds a warning.
    Run(select);
    EXPECT_THAT(Warnings(), ElementsAre("Cannot find element 'Missing' inside Menu 'Pause'"));
    EXPECT_EQ(pause->selected_element->title, "Resume");
}

TEST_F(DialogueMenuInputActions, StoppingSpeechEndsTheLinesAtOnce)
{
    // Spoken in the background, so that the list does not hold on to the line that is stopped
    // next.
    RunList(R"([{"type": "ActionSpeech", "messageText": "Ahoy there", "isBackground": true}])");
    const Ref<Dialog> dialog = VaraZirizev::GetDialog();
    ASSERT_TRUE(dialog->GetLatestSpeech());
    Run(std::make_shared<ActionSpeechStop>());
    // The dialog lets go of the stopped line with the next frame.
    RunFrames(1);
    EXPECT_FALSE(dialog->GetLatestSpeech());
}

TEST_F(DialogueMenuInputActions, JournalPagesAreAddedRemovedAndTurnedTo_APageBeyondTheLastShowingTheLast)
{
    const auto diary = std::dynamic_pointer_cast<MenuJournal>(pause->GetElementWithName("Diary"));
    ASSERT_TRUE(diary);
    const auto add = Change(ActionMenuState::MenuChangeType::AddJournalPage, "Pause", "Diary");
    add->journalText = "Wednesday";
    add->lineID = 30;
    Run(add);
    // With this set, adding the same page again changes nothing, so the diary has 3 pages after
    // both runs and not 4.
    add->onlyAddNewJournal = true;
    Run(add);
    ASSERT_EQ(diary->pages.size(), 3u) << "only a new page with onlyAddNewJournal";
    EXPECT_EQ(diary->pages[2].text, "Wednesday");
    add->journalText.clear();
    // An empty text adds no page, which leaves the three pages that the rows below count on.
    Run(add);
    EXPECT_THAT(Warnings(), ElementsAre("No journal text to add!"));

    const auto turn = std::make_shared<ActionMenuJournal>();
    turn->menuToChange = "Pause";
    turn->elementToChange = "Diary";
    turn->setJournalPage = ActionMenuJournal::SetJournalPage::SetHere;
    // Page numbers count from 1 and are held within the pages there are: with 3 pages, 9 shows
    // page 3, while 0 and -4 show page 1.
    const struct
    {
        int asked;
        int shown;
    } rows[] = {{2, 2}, {9, 3}, {0, 1}, {-4, 1}};
    for (const auto& row : rows)
    {
        turn->pageNumber = row.asked;
        Run(turn);
        EXPECT_EQ(diary->GetCurrentPageNumber(), row.shown) << row.asked;
    }
    turn->setJournalPage = ActionMenuJournal::SetJournalPage::LastPage;
    Run(turn);
    EXPECT_EQ(diary->GetCurrentPageNumber(), 3);
    turn->setJournalPage = ActionMenuJournal::SetJournalPage::FirstPage;
    Run(turn);
    EXPECT_EQ(diary->GetCurrentPageNumber(), 1);

    const auto remove = Change(ActionMenuState::MenuChangeType::RemoveJournalPage, "Pause", "Diary");
    // The index counts from 0, unlike the page numbers above, so this takes out "Monday" and
    // "Tuesday" moves to the front.
    remove->journalPageIndex = 0;
    Run(remove);
    ASSERT_EQ(diary->pages.size(), 2u);
    EXPECT_EQ(diary->pages[0].text, "Tuesday");
    // Empties the diary whatever the index is, which is still 0 from before.
    remove->removeJournalPageMethod = ActionMenuState::RemoveJournalPageMethod::RemoveAllPages;
    Run(remove);
    EXPECT_TRUE(diary->pages.empty());
    Warnings(); // pages without line IDs are not saved
}

} // namespace
