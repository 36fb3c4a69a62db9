/*
 * Runs conversations in a headless game and checks which options show, what a chosen option runs,
 * and how timers, locks, keys and calling scripts affect that. The fixture gives an option a
 * dialogue list that adds to a counter kept under the option's label, and records the click and
 * end events as text in the order they arrive. A test starts the game, adds options, shows the
 * conversation with Interact and chooses with RunOption, a key or the timer. The choice takes
 * effect after a delay of 0.3 s unless it plays automatically or calls a method, so tests run
 * frames until a counter rises and then compare the events.
 */
#include "engine/assets/Assets.h"
#include "engine/platform/HeadlessPlatform.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/ActiveList.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/actionlists/DialogueOption.h"
#include "framework/actions/dialogue/ActionConversation.h"
#include "framework/core/EventManager.h"
#include "framework/core/GameState.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/InvCollection.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/Conversation.h"
#include "framework/interface/PlayerInput.h"
#include "tests/framework/actionlists/TestActions.h"
#include "tests/support/GameTest.h"

#include <map>

using namespace Ovix;
using Engine::DeviceEvent;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

/// Takes the calls of a conversation whose options call methods by name.
class Listener : public Engine::Component
{
public:
    int greetings = 0;

    // Makes the method callable under the text "Greet", which is how an option's
    // customScriptFunction names it.
    static void Describe(Engine::TypeBuilder<Listener>& type)
    {
        type.Method("Greet", [](Listener& self) { ++self.greetings; });
    }
};

/// A conversation "Talk" whose options each run a dialogue list that counts its runs under the option's label.
class Conversations : public GameTest
{
protected:
    // Settings are patched before Start, so a test that needs other manager data, such as
    // inventory items, must patch it before calling this.
    void StartGame(std::string_view settings = R"({"movementMethod": "None"})")
    {
        PatchManager("SettingsManager", settings);
        Start();
        Warnings();
        talk = Add<Conversation>("Talk");
        input = VaraZirizev::GetPlayerInput();
        // The handlers write to the fixture through this, and their handles are kept in a member
        // so that they last as long as the test.
        subscriptions.push_back(
            EventManager::OnClickConversation.Subscribe([this](Engine::Ref<Conversation> conversation, int id) {
                // The number is the option's ID, not its place in the list: an option with ID 4 at
                // index 0 is recorded as "click Talk 4".
                events.push_back("click " + conversation->GetGameObject()->Name() + " " + Text::FromInt(id));
            }));
        subscriptions.push_back(
            EventManager::OnEndConversation.Subscribe([this](Engine::Ref<Conversation> conversation) {
                events.push_back("end " + conversation->GetGameObject()->Name());
            }));
    }

    // Returns the option so that a test can change it further, for example switch it off. The
    // option starts switched on, and its action is set after construction, which overrides
    // whatever the constructor's last argument chose.
    std::shared_ptr<ButtonDialog> AddOption(Engine::Ref<Conversation> conversation, const std::string& label, int id,
                                            ConversationAction action = ConversationAction::ReturnToConversation)
    {
        // Labels must differ within a test. A second option with the same label would put a new
        // counter in the map, and runs of the first would no longer be seen by Runs.
        auto& counter = runs[label];
        counter = std::make_shared<int>(0);
        const Engine::Ref<DialogueOption> list = Add<DialogueOption>(label + "List");
        list->actions = {std::make_shared<TestActions::Count>(counter)};
        auto option = std::make_shared<ButtonDialog>(id, label, true, list, false);
        option->conversationAction = action;
        conversation->options.push_back(option);
        return option;
    }

    // A label that was never added throws here instead of passing for an option that has not run.
    int Runs(const std::string& label) { return *runs.at(label); }
    bool IsShowing(Engine::Ref<Conversation> conversation) { return input->activeConversation == conversation; }

    Engine::Ref<Conversation> talk;
    Engine::Ref<PlayerInput> input;
    std::map<std::string, std::shared_ptr<int>> runs;
    std::vector<std::string> events;
    std::vector<Engine::Subscription> subscriptions;
};

// The list holds Hi, Key, Bye and Ring at indices 0 to 3. Key is off and Ring needs an item, so
// the showing slots are 0 for Hi and 1 for Bye, and slot 1 leads to index 2. With the second
// argument true the hidden options count as well, and slot and index agree.
TEST_F(Conversations, SlotsCountOnlyTheOptionsThatCanShow)
{
    PatchManager("InventoryManager", R"({"items": [{"id": 8, "label": "Ring"}]})");
    StartGame();
    AddOption(talk, "Hi", 4);
    AddOption(talk, "Key", 2)->isOn = false;
    const auto bye = AddOption(talk, "Bye\\nfor now", 1);
    const auto ring = AddOption(talk, "Ring", 3);
    ring->linkToInventory = true;
    ring->linkedInventoryID = 8;

    EXPECT_EQ(talk->ConvertSlotToOption(1), 2) << "the option that is off is passed over";
    EXPECT_EQ(talk->ConvertSlotToOption(1, true), 1);
    EXPECT_EQ(talk->ConvertSlotToOption(2), -1) << "an item that is not carried hides its option";
    EXPECT_EQ(talk->ConvertSlotToOption(3, true), 3);
    EXPECT_EQ(talk->ConvertSlotToOption(-1), -1);
    EXPECT_EQ(talk->GetOption(1), bye);
    // The label holds a backslash and an n as two characters; the name given out has a real line
    // break in their place. A slot past the last option gives an empty name.
    EXPECT_EQ(talk->GetOptionName(1), "Bye\nfor now");
    EXPECT_EQ(talk->GetOptionName(5), "");
    EXPECT_EQ(talk->GetOptionWithID(3), ring);
    // Showable leaves out both Key and Ring, which gives 2. Enabled looks at the on switch alone,
    // so Ring counts and the result is 3.
    EXPECT_EQ(talk->GetNumShowableOptions(), 2);
    EXPECT_EQ(talk->GetNumEnabledOptions(), 3);
    // The IDs come back sorted although the list holds them as 4, 2, 1, 3. A new option takes the
    // lowest free ID: 5 after 1 to 4, but 2 when 1 and 3 are taken.
    EXPECT_THAT(talk->GetIDArray(), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(ButtonDialog(talk->GetIDArray()).ID, 5);
    EXPECT_EQ(ButtonDialog(std::vector<int>{3, 1}).ID, 2) << "option IDs count from 1, in any order";

    VaraZirizev::GetRuntimeInventory()->playerInvCollection->Add(InvInstance::Create(8));
    EXPECT_EQ(talk->ConvertSlotToOption(2), 3) << "carried, the item shows its option";
}

TEST_F(Conversations, AreWrittenInContentWithTheirOptionsLists)
{
    StartGame();
    // Paths in the content are relative to the object that holds the conversation: "./Where" is
    // its child, and "." is the object itself, so the second option leads back to the same
    // conversation. Neither option writes isOn, which shows that options are on by default.
    const Engine::Ref<GameObject> object = AddJson(R"({"name": "Ferryman", "components": [
        {"type": "Conversation", "isTimed": true, "timer": 8, "defaultOption": 1, "options": [
            {"label": "Where to?", "ID": 1, "dialogueOption": "./Where"},
            {"label": "Goodbye", "ID": 2, "conversationAction": "RunOtherConversation", "newConversation": "."}]}],
        "children": [{"name": "Where", "components": [{"type": "DialogueOption", "actions": []}]}]})");
    const Engine::Ref<Conversation> ferryman = object->GetComponent<Conversation>();
    ASSERT_TRUE(ferryman);
    ASSERT_EQ(ferryman->options.size(), 2u);
    EXPECT_EQ(ferryman->options[0]->dialogueOption, Find<DialogueOption>("Ferryman/Where"));
    EXPECT_EQ(ferryman->options[1]->newConversation, ferryman);
    EXPECT_EQ(ferryman->options[1]->conversationAction, ConversationAction::RunOtherConversation);
    EXPECT_TRUE(ferryman->options[1]->isOn);
    EXPECT_EQ(ferryman->timer, 8);
    EXPECT_EQ(ferryman->lastOption, -1);
}

TEST_F(Conversations, AChosenOptionRunsAfterTheDelayAndReturnsToTheConversation)
{
    StartGame();
    AddOption(talk, "Hi", 4);
    talk->Interact();
    EXPECT_TRUE(IsShowing(talk));
    EXPECT_EQ(GetStateHandler()->GetGameState(), GameState::DialogOptions);

    talk->RunOption(0);
    EXPECT_FALSE(IsShowing(talk));
    // Between the choice and the run the conversation is no longer shown, yet the input still
    // holds it as pending, and IsActive(false) counts that as active.
    EXPECT_EQ(input->PendingOptionConversation(), talk);
    EXPECT_TRUE(talk->IsActive(false));
    RunFor(0.25f);
    EXPECT_EQ(Runs("Hi"), 0) << "the dialogue's delay is 0.3 s";

    ASSERT_TRUE(RunUntil([&] { return Runs("Hi") == 1; }, 1));
    EXPECT_FALSE(input->PendingOptionConversation());
    EXPECT_THAT(events, ElementsAre("click Talk 4"));
    EXPECT_TRUE(talk->options[0]->hasBeenChosen);
    EXPECT_EQ(talk->lastOption, 0);
    EXPECT_TRUE(IsShowing(talk)) << "shown again once the option's list ended";
}

// Both actions raise the end event for Talk, also when another conversation takes over. The frame
// after each counter rises gives whatever follows the list time to happen before the events are
// read.
TEST_F(Conversations, AnOptionThatStopsEndsTheConversationAndAnotherMayFollow)
{
    StartGame();
    const Engine::Ref<Conversation> other = Add<Conversation>("Other");
    AddOption(other, "Later", 1);
    AddOption(talk, "Bye", 1, ConversationAction::Stop);
    AddOption(talk, "Ask", 2, ConversationAction::RunOtherConversation)->newConversation = other;

    talk->Interact();
    talk->RunOption(0);
    ASSERT_TRUE(RunUntil([&] { return Runs("Bye") == 1; }, 1));
    RunFrame();
    EXPECT_THAT(events, ElementsAre("click Talk 1", "end Talk"));
    EXPECT_FALSE(input->IsInConversation(true));

    events.clear();
    talk->Interact();
    talk->RunOption(1);
    ASSERT_TRUE(RunUntil([&] { return Runs("Ask") == 1; }, 1));
    RunFrame();
    EXPECT_THAT(events, ElementsAre("click Talk 2", "end Talk"));
    EXPECT_TRUE(IsShowing(other));
}

TEST_F(Conversations, AnAssetOptionRunsItsAssetAndThenReturnsOrEnds)
{
    StartGame();
    talk->interactionSource = InteractionSource::AssetFile;
    const auto counted = std::make_shared<int>(0);
    // Both assets add to the same counter, so a total of 1 means that the first choice ran and a
    // total of 2 that the second did too.
    const auto NewAsset = [&](const std::string& name) {
        const auto asset = Engine::Assets::Create<ActionListAsset>();
        asset->SetName(name);
        asset->actions = {std::make_shared<TestActions::Count>(counted)};
        return Engine::Ref<ActionListAsset>(asset);
    };
    // With assets, too, the last argument decides what follows: false returns to the conversation
    // and true ends it, which is why the events hold a single end, after Leave.
    auto chat = std::make_shared<ButtonDialog>(3, "Chat", true, NewAsset("Chat"), false);
    auto leave = std::make_shared<ButtonDialog>(4, "Leave", true, NewAsset("Leave"), true);
    talk->options = {chat, leave};

    talk->Interact();
    talk->RunOption(0);
    ASSERT_TRUE(RunUntil([&] { return *counted == 1; }, 1));
    RunFrame();
    EXPECT_TRUE(IsShowing(talk));

    talk->RunOption(1);
    ASSERT_TRUE(RunUntil([&] { return *counted == 2; }, 1));
    RunFrame();
    EXPECT_FALSE(input->IsInConversation(true));
    EXPECT_THAT(events, ElementsAre("click Talk 3", "click Talk 4", "end Talk"));
}

TEST_F(Conversations, ALoneOptionMayPlayAtOnceAndNoOptionEndsAtOnce)
{
    StartGame();
    talk->autoPlay = true;
    AddOption(talk, "Hi", 1, ConversationAction::Stop);
    // The option that is off does not stand in the way of playing at once, since a single option
    // is left that can show.
    AddOption(talk, "Key", 2)->isOn = false;
    talk->Interact();
    EXPECT_FALSE(IsShowing(talk));
    EXPECT_EQ(Runs("Hi"), 1) << "run at once, without the delay";

    // Now no option can show. The conversation is made the active one by hand, so that the test
    // can see Interact end it and raise the event.
    talk->options[0]->isOn = false;
    input->activeConversation = talk;
    events.clear();
    talk->Interact();
    EXPECT_FALSE(input->IsInConversation(true));
    EXPECT_THAT(events, ElementsAre("end Talk"));
}

TEST_F(Conversations, ALoneOptionWithoutAListShowsTheConversationInsteadOfRunningForEver)
{
    StartGame();
    talk->autoPlay = true;
    // The option returns to its conversation by default, and that conversation plays its lone
    // option at once, so without a list to run the two could call each other without end. Showing
    // the conversation breaks the circle.
    talk->options.push_back(std::make_shared<ButtonDialog>(1, "Hmm", true, Engine::Ref<DialogueOption>(), false));
    talk->Interact();
    EXPECT_TRUE(IsShowing(talk));
    EXPECT_THAT(TakeInfos(), ElementsAre(HasSubstr("No DialogueOption object found on Conversation 'Talk'")));
    EXPECT_THAT(events, ElementsAre("end Talk", "click Talk 1"));

    // An asset option without its asset is the same.
    talk->interactionSource = InteractionSource::AssetFile;
    // The earlier message has already been taken, so the single one expected below comes from this
    // choice. Half a second outlasts the 0.3 s delay.
    talk->RunOption(0);
    RunFor(0.5f);
    EXPECT_TRUE(IsShowing(talk));
    EXPECT_THAT(TakeInfos(), ElementsAre(HasSubstr("No DialogueOption object found")));
}

TEST_F(Conversations, ATimedConversationRunsItsDefaultOptionOrEnds)
{
    StartGame();
    talk->isTimed = true;
    talk->timer = 5;
    // An index into the whole list, not a slot: index 1 is Silence, which is off and has no slot,
    // and it still runs when the time is up.
    talk->defaultOption = 1;
    AddOption(talk, "Hi", 1);
    AddOption(talk, "Silence", 2, ConversationAction::Stop)->isOn = false;
    talk->Interact();
    // The time left is a share of the whole, from 1 down to 0. After 2 of 5 seconds it is (5 - 2)
    // / 5 = 0.6.
    EXPECT_FLOAT_EQ(talk->GetTimeRemaining(), 1);
    RunFor(2);
    EXPECT_NEAR(talk->GetTimeRemaining(), 0.6f, 0.01f);
    // 4.9 s have now passed, just short of the 5 s timer. The option's list then follows at about
    // 5.3 s, after the dialogue's delay.
    RunFor(2.9f);
    EXPECT_TRUE(IsShowing(talk));
    ASSERT_TRUE(RunUntil([&] { return Runs("Silence") == 1; }, 1)) << "even though that option is off";
    EXPECT_EQ(Runs("Hi"), 0);

    // With -1 there is no default option, so the end of the timer closes the conversation and no
    // click is recorded.
    talk->defaultOption = -1;
    events.clear();
    talk->Interact();
    RunFor(5.1f);
    EXPECT_FALSE(input->IsInConversation(true));
    EXPECT_THAT(events, ElementsAre("end Talk"));

    // A timer of zero length must give 0, not the result of a division by zero.
    talk->timer = 0;
    EXPECT_EQ(talk->GetTimeRemaining(), 0);
}

TEST_F(Conversations, ThePausedGameHoldsTheTimer)
{
    StartGame();
    talk->isTimed = true;
    talk->timer = 5;
    AddOption(talk, "Hi", 1, ConversationAction::Stop);
    talk->Interact();
    RunFor(2);
    // The ten paused seconds are twice the whole timer, so a timer that ran on during the pause
    // would choose the option.
    GetStateHandler()->SetEnforcePauseMode(true);
    RunFor(10);
    EXPECT_EQ(Runs("Hi"), 0);
    GetStateHandler()->SetEnforcePauseMode(false);
    // Three seconds use up the timer and 0.2 s go into the 0.3 s delay, so the option is chosen
    // but its list has not run. It follows within the next 0.3 s.
    RunFor(3.2f);
    EXPECT_EQ(Runs("Hi"), 0) << "three seconds were left, then the dialogue's delay";
    EXPECT_TRUE(RunUntil([&] { return Runs("Hi") == 1; }, 0.3f));
}

TEST_F(Conversations, TheTimerOfAConversationThatWasEndedOrReplacedRunsNothing)
{
    StartGame();
    const Engine::Ref<Conversation> other = Add<Conversation>("Other");
    AddOption(other, "Later", 1);
    talk->isTimed = true;
    talk->timer = 1;
    AddOption(talk, "Hi", 1);

    talk->Interact();
    input->EndConversation();
    // Two seconds cover the 1 s timer and the 0.3 s delay, so a choice made by a leftover timer
    // would have run its list by now.
    RunFor(2);
    EXPECT_EQ(Runs("Hi"), 0);

    talk->Interact();
    other->Interact();
    RunFor(2);
    EXPECT_EQ(Runs("Hi"), 0);
    EXPECT_TRUE(IsShowing(other));
}

TEST_F(Conversations, ALockedOptionKeepsItsStateAndSaysSo)
{
    StartGame();
    const auto key = AddOption(talk, "Key", 2);
    key->isOn = false;
    key->isLocked = true;
    // These calls take the option's ID, 2, although the option is the first in the list.
    talk->TurnOptionOn(2);
    EXPECT_FALSE(key->isOn);
    EXPECT_THAT(TakeInfos(), ElementsAre(HasSubstr("Talk's option 'Key' cannot be turned on as it is locked.")));
    talk->TurnOptionOff(2);
    EXPECT_THAT(TakeInfos(), ElementsAre(HasSubstr("Talk's option 'Key' cannot be turned off as it is locked.")));

    // Asking for the unlocked state does not open a lock: the call is refused as a whole, and both
    // the switch and the lock stay as they were. Only TurnAllOptionsOn with true gets past the
    // lock here, and it clears it.
    talk->SetOptionState(2, true, false);
    EXPECT_FALSE(key->isOn);
    EXPECT_TRUE(key->isLocked);
    talk->TurnAllOptionsOn(false);
    EXPECT_FALSE(key->isOn);
    talk->TurnAllOptionsOn(true);
    EXPECT_TRUE(key->isOn);
    EXPECT_FALSE(key->isLocked);
    talk->SetOptionState(2, false, true);
    EXPECT_FALSE(key->isOn);
    EXPECT_TRUE(key->isLocked);

    // The lock guards the on switch alone; the option is locked at this point and can still be
    // renamed. GetTranslationID takes the index, 0, where RenameOption takes the ID.
    talk->RenameOption(2, "Door key", 12);
    EXPECT_EQ(key->label, "Door key");
    EXPECT_EQ(talk->GetTranslationID(0), 12);
}

TEST_F(Conversations, ACustomScriptOptionCallsItsMethodAtOnce)
{
    StartGame();
    const Engine::Ref<Listener> listener = Add<Listener>("Listener");
    talk->interactionSource = InteractionSource::CustomScript;
    auto greet = std::make_shared<ButtonDialog>(1, "Hello", true);
    greet->customScriptObject = listener->GetGameObject();
    greet->customScriptFunction = "Greet";
    auto unknown = std::make_shared<ButtonDialog>(2, "Shrug", true);
    unknown->customScriptObject = listener->GetGameObject();
    unknown->customScriptFunction = "Shrug";
    talk->options = {greet, unknown};

    talk->Interact();
    // No frame runs before the check, so the method is called within RunOption, without the delay
    // that a dialogue list has.
    talk->RunOption(0);
    EXPECT_EQ(listener->greetings, 1);
    EXPECT_FALSE(input->IsInConversation(true));
    talk->RunOption(1);
    EXPECT_EQ(listener->greetings, 1);
    EXPECT_THAT(events, ElementsAre("click Talk 1", "click Talk 2"));
    EXPECT_THAT(Warnings(), IsEmpty()) << "an unknown method does nothing";
}

TEST_F(Conversations, AScriptThatWaitsGoesOnOnceTheConversationEnds)
{
    StartGame();
    const auto before = std::make_shared<int>(0);
    const auto after = std::make_shared<int>(0);
    // The script starts out empty, since its actions hold counters and are filled in from code. It
    // is never started itself; the conversation is told which script and action it was called
    // from.
    const Engine::Ref<Cutscene> script = AddList("[]", "Script");
    auto action = std::make_shared<ActionConversation>();
    action->willWait = true;
    script->actions = {std::make_shared<TestActions::Count>(before), action,
                       std::make_shared<TestActions::Count>(after)};
    AddOption(talk, "Bye", 1, ConversationAction::Stop);

    // The conversation gets a plain pointer, so the action must stay owned elsewhere, here by the
    // script's list and the local variable. Waiting, it remembers the place after the action: the
    // action is at index 1, so the script goes on at index 2 and the first counter stays 0.
    talk->Interact(script, action.get());
    talk->RunOption(0);
    ASSERT_TRUE(RunUntil([&] { return *after == 1; }, 2));
    EXPECT_EQ(*before, 0) << "the script goes on from the action after";
    EXPECT_FALSE(talk->onFinishActiveList);

    // Going on, the script shows the conversation again, and the place it then remembers is kept.
    script->actions.back() = std::make_shared<TestActions::Call>([&, action] {
        if (++*after == 2)
            talk->Interact(script, action.get());
        return 0.f;
    });
    talk->Interact(script, action.get());
    talk->RunOption(0);
    ASSERT_TRUE(RunUntil([&] { return *after == 2; }, 2));
    ASSERT_TRUE(talk->onFinishActiveList);
    EXPECT_EQ(talk->onFinishActiveList->startIndex, 2);
}

TEST_F(Conversations, AScriptThatTakesItsBranchFromTheOptionRunsAgainFromItsAction)
{
    StartGame();
    const auto after = std::make_shared<int>(0);
    const Engine::Ref<Cutscene> script = AddList("[]", "Script");
    auto action = std::make_shared<ActionConversation>();
    action->overrideOptions = true;
    action->conversation = talk;
    // The endings match the options in order. Hi would stop the script, while Bye, at index 1,
    // lets it continue to the last counter, so that counter also proves which branch was taken.
    action->endings = {{ResultAction::Stop}, {ResultAction::Continue}};
    script->actions = {std::make_shared<TestActions::Count>(std::make_shared<int>(0)), action,
                       std::make_shared<TestActions::Count>(after)};
    AddOption(talk, "Hi", 7);
    AddOption(talk, "Bye", 8);

    talk->Interact(script, action.get());
    EXPECT_TRUE(talk->HasActionListOverride());
    talk->RunOption(1);
    ASSERT_TRUE(RunUntil([&] { return *after == 1; }, 2));
    EXPECT_EQ(talk->lastOption, -1) << "the branch taken, the choice is spent";
    EXPECT_EQ(Runs("Bye"), 0) << "the script chooses what follows, not the option's list";
    EXPECT_THAT(events, ElementsAre("click Talk 8"));
}

TEST_F(Conversations, DigitKeysChooseBySlotWhenTheSettingsAllow)
{
    StartGame(R"({"movementMethod": "None", "runConversationsWithKeys": true})");
    AddOption(talk, "Hi", 1);
    AddOption(talk, "Bye", 2, ConversationAction::Stop);
    // The main row's digits and the keypad's alike.
    for (const Engine::KeyCode two : {Engine::KeyCode::Alpha2, Engine::KeyCode::Keypad2})
    {
        // Bye's counter keeps its value from the first key, so each pass compares with the count
        // it started from.
        const int before = Runs("Bye");
        talk->Interact();
        // The digit 2 stands for the second slot, index 1. The key is released after a frame, and
        // the wait then covers the dialogue's delay. Bye ends the conversation, so the next pass
        // opens it afresh.
        Device().Inject({.kind = DeviceEvent::Kind::Key, .key = two, .down = true});
        RunFrame();
        Device().Inject({.kind = DeviceEvent::Kind::Key, .key = two, .down = false});
        ASSERT_TRUE(RunUntil([&] { return Runs("Bye") == before + 1; }, 1)) << static_cast<int>(two);
        EXPECT_EQ(Runs("Hi"), 0);
    }
}

} // namespace

// Listener can be named out here because the names of an unnamed namespace are visible in the
// scope around it, within the same source file.
ENGINE_REGISTER(Listener);
