/*
 * Plays lists that run, message, check, pause, resume and kill one another, and tests the random
 * and parameter actions by direct calls. Most tests build their lists from JSON, start them with
 * Interact, advance frames or game time, and then judge by the logged comments, the warnings and
 * whether the list manager still counts a list as running. Where one list names another, both have
 * to come from the same load, and the order in which they are started can decide the outcome.
 */
#include "tests/framework/actionlists/AssetListsGame.h"

#include "framework/actionlists/ActionParameter.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/actionlists/Ovix_Trigger.h"
#include "framework/actions/flow/ActionParamCheck.h"
#include "framework/actions/flow/ActionParamSet.h"
#include "framework/actions/flow/ActionRandomCheck.h"
#include "framework/actions/flow/ActionRunActionList.h"
#include "framework/actions/flow/ActionSendMessage.h"
#include "framework/core/GameState.h"
#include "framework/core/StateHandler.h"

#include <fmt/format.h>

using namespace Ovix;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace
{

class ListControl : public AssetListsGame
{
protected:
    /// Lists on objects of one load, so that they may name each other: {"Child": "[...]", ...} in order.
    void AddLists(const std::vector<std::pair<std::string, std::string>>& lists)
    {
        // Builds one parent object with a child per list, so a single AddJson call loads them
        // together. Only the first child goes without a leading comma: for lists A and B the array
        // reads {A},{B}.
        std::string children;
        for (const auto& [name, actions] : lists)
            children += fmt::format(R"({}{{"name": "{}", "components": [{{"type": "Cutscene", "actions": {}}}]}})",
                                    children.empty() ? "" : ",", name, actions);
        AddJson(R"({"name": "Lists", "children": [)" + children + "]}");
    }
    // Lists made by AddLists sit below the parent, so "Child" is looked up as "Lists/Child".
    Ref<Cutscene> ListNamed(std::string_view name) { return Find<Cutscene>(std::string("Lists/") + std::string(name)); }
};

TEST_F(ListControl, ARunThatNamesItsOwnListWarnsAndGoesOn)
{
    // The action names List, the very list it sits in. It is refused with a warning, and the list
    // still goes on to its comment.
    const auto list = AddList(R"([{"type": "ActionRunActionList", "actionList": "List", "runInParallel": true},
                                  {"type": "ActionComment", "commentText": "Went on"}])");
    list->Interact();
    RunFrames(2);
    EXPECT_THAT(Warnings(), Contains(HasSubstr("Could not find ActionList to run.")));
    EXPECT_EQ(CountSaid("Went on"), 1);
}

TEST_F(ListControl, AMultiCopyAssetThatRunsItselfIsRefused_SoItDoesNotStartWithoutEnd)
{
    const auto asset = MakeAsset("Echo", {}, true);
    // The actions are filled in after the asset exists, because the second one has to point back
    // at the asset itself.
    asset->actions = {Say("Echo"), ActionRunActionList::CreateNew(asset)};
    AdvGame::RunActionListAsset(asset);
    RunFrames(3);
    // A second start would say Echo again within the three frames, so a count of one shows that
    // the run from inside was refused.
    EXPECT_EQ(CountSaid("Echo"), 1);
    EXPECT_THAT(Warnings(), Contains(HasSubstr("Could not find ActionList asset to run")));
    EXPECT_FALSE(AssetManager()->IsListRunning(asset));
}

TEST_F(ListControl, ARunThatWaitsGoesOnInTheFrameAfterTheOtherListEnds)
{
    AddLists({{"Child", R"([{"type": "ActionPause", "timeToPause": 0.5},
                            {"type": "ActionComment", "commentText": "Child done"}])"},
              {"Parent", R"([{"type": "ActionRunActionList", "actionList": "Child", "runInParallel": true,
                              "willWait": true},
                             {"type": "ActionComment", "commentText": "Parent done"}])"}});
    const Ref<Cutscene> parent = ListNamed("Parent");
    parent->Interact();
    // At 0.4 seconds the child is still in its 0.5 second pause, so neither list has spoken.
    RunFor(0.4f);
    EXPECT_EQ(CountSaid("done"), 0);
    ASSERT_TRUE(RunUntil([&] { return !ListManager()->IsListRunning(parent); }));
    const std::vector<std::string> said = TakeInfos();
    // Exactly two messages in this order show that the parent held back until the child was
    // through, despite running in parallel with it.
    ASSERT_EQ(said.size(), 2u);
    EXPECT_THAT(said[0], HasSubstr("Child done"));
    EXPECT_THAT(said[1], HasSubstr("Parent done"));
}

TEST_F(ListControl, ARunOfOlderDataWithoutTheParallelFlagEndsItsList_ButOneBuiltInCodeGoesOn)
{
    // The data for Old leaves out runInParallel, and a run loaded that way ends its own list after
    // starting the child. The same action made by CreateNew further down lets its list go on.
    AddLists({{"Child", R"([{"type": "ActionComment", "commentText": "Child ran"}])"},
              {"Old", R"([{"type": "ActionRunActionList", "actionList": "Child"},
                          {"type": "ActionComment", "commentText": "After an old run"}])"}});
    ListNamed("Old")->Interact();
    RunFrames(2);
    EXPECT_EQ(CountSaid("Child ran"), 1);
    EXPECT_EQ(CountSaid("After an old run"), 0);

    const auto list = AddList("[]", "Coded");
    list->actions = {ActionRunActionList::CreateNew(ListNamed("Child").As<ActionList>()), Say("After a coded run")};
    list->Interact();
    RunFrames(2);
    EXPECT_EQ(CountSaid("After a coded run"), 1);
}

TEST_F(ListControl, AnInteractMessageHandsTheCutsceneOverToTheReceiver)
{
    // B pauses for one second. The message makes A end while B keeps the game in its cutscene, so
    // the state must not drop to Normal in between.
    AddLists(
        {{"B", R"([{"type": "ActionPause", "timeToPause": 1}, {"type": "ActionComment", "commentText": "B done"}])"},
         {"A", R"([{"type": "ActionSendMessage", "linkedObject": "B", "messageToSend": "Interact"},
                        {"type": "ActionComment", "commentText": "A went on"}])"}});
    ListNamed("A")->Interact();
    RunFrame();
    EXPECT_FALSE(ListManager()->IsListRunning(ListNamed("A")));
    EXPECT_EQ(GetStateHandler()->GetGameState(), GameState::Cutscene);
    // One frame and 0.9 seconds are still short of B's full second; the 0.3 seconds allowed next
    // carry it past the end.
    RunFor(0.9f);
    EXPECT_EQ(GetStateHandler()->GetGameState(), GameState::Cutscene);
    ASSERT_TRUE(RunUntil([&] { return GetStateHandler()->GetGameState() == GameState::Normal; }, 0.3f));
    EXPECT_EQ(CountSaid("B done"), 1);
    EXPECT_EQ(CountSaid("A went on"), 0);
}

TEST_F(ListControl, AMessageReachesTheComponentsThatHaveTheMethod_AndTheChildrenWhenAsked)
{
    AddJson(R"({"name": "Gates", "components": [{"type": "BoxCollider2D", "isTrigger": true}, {"type": "Ovix_Trigger"}],
                "children": [{"name": "Inner", "components": [{"type": "BoxCollider2D", "isTrigger": true},
                                                              {"type": "Ovix_Trigger"}]}]})");
    const Ref<Ovix_Trigger> outer = Find<Ovix_Trigger>("Gates");
    const Ref<Ovix_Trigger> inner = Find<Ovix_Trigger>("Gates/Inner");

    auto message = ActionSendMessage::CreateNew(outer->GetGameObject(), ActionSendMessage::MessageToSend::TurnOff);
    // No parameters are in play, but AssignValues still goes before Run, as it would in a list.
    message->AssignValues(nullptr);
    message->Run();
    EXPECT_FALSE(outer->IsOn());
    EXPECT_TRUE(inner->IsOn());

    // The outer trigger is already off, so this second Run is only about the inner one.
    message->affectChildren = true;
    message->Run();
    EXPECT_FALSE(inner->IsOn());

    auto unheard = ActionSendMessage::CreateNew(outer->GetGameObject(), "NoSuchMethod", 3);
    unheard->AssignValues(nullptr);
    unheard->Run();
    EXPECT_THAT(Warnings(), testing::IsEmpty()) << "a missing receiver is no fault";

    // An empty Ref stands for a receiver that was not set. Unlike a receiver without the method,
    // this does warn.
    auto nobody = ActionSendMessage::CreateNew(Ref<GameObject>{}, ActionSendMessage::MessageToSend::Kill);
    nobody->AssignValues(nullptr);
    nobody->Run();
    EXPECT_THAT(Warnings(), Contains(HasSubstr("Cannot send message - no receiving object set!")));
}

TEST_F(ListControl, ACheckLoopedOntoItselfWaitsForTheOtherList)
{
    // While Other runs, the check is true and skips to action 0, which is the check itself. Once
    // Other has ended, the check fails and Continue leads on to the comment.
    AddLists({{"Other", R"([{"type": "ActionPause", "timeToPause": 0.3}])"},
              {"Waiter", R"([{"type": "ActionCheckActionList", "actionList": "Other", "resultActionTrue": "Skip",
                              "skipActionTrue": 0, "resultActionFail": "Continue"},
                             {"type": "ActionComment", "commentText": "Other ended"}])"}});
    // Other has to start first; otherwise the Waiter's first check would find it not running and
    // go straight to the comment.
    ListNamed("Other")->Interact();
    ListNamed("Waiter")->Interact();
    // A quarter of a second is less than Other's 0.3 second pause, so the Waiter must still be
    // looping.
    RunFor(0.25f);
    EXPECT_EQ(CountSaid("Other ended"), 0);
    ASSERT_TRUE(RunUntil([&] { return !ListManager()->IsListRunning(ListNamed("Waiter")); }));
    EXPECT_FALSE(ListManager()->IsListRunning(ListNamed("Other")));
    EXPECT_EQ(CountSaid("Other ended"), 1);
}

TEST_F(ListControl, AListCannotPauseItself)
{
    AddLists({{"Self", R"([{"type": "ActionPauseActionList", "actionList": "Self"},
                           {"type": "ActionComment", "commentText": "Not paused"}])"}});
    ListNamed("Self")->Interact();
    RunFrames(2);
    EXPECT_THAT(Warnings(),
                Contains(HasSubstr("An ActionList cannot Pause itself - it must be performed indirectly.")));
    // The refused pause does not stop the list, which goes on to its next action.
    EXPECT_EQ(CountSaid("Not paused"), 1);
}

TEST_F(ListControl, APausedListIsResumedAndAKilledOneEnds)
{
    // The Pauser has willWait set, so its comment comes only when Other is really paused. That
    // makes "Paused" the signal to wait for before looking at Other's state.
    AddLists({{"Other", R"([{"type": "ActionPause", "timeToPause": 0.2},
                            {"type": "ActionComment", "commentText": "Resumed"}])"},
              {"Pauser", R"([{"type": "ActionPauseActionList", "actionList": "Other", "willWait": true},
                             {"type": "ActionComment", "commentText": "Paused"}])"},
              {"Resumer", R"([{"type": "ActionPauseActionList", "pauseResume": "Resume", "actionList": "Other"}])"},
              {"Killer", R"([{"type": "ActionStopActionList", "actionList": "Other"}])"}});
    const Ref<Cutscene> other = ListNamed("Other");
    other->Interact();
    ListNamed("Pauser")->Interact();
    ASSERT_TRUE(RunUntil([&] { return CountSaid("Paused") == 1; }));
    // A paused list does not count as running.
    EXPECT_FALSE(ListManager()->IsListRunning(other));
    // Half a second is well over Other's 0.2 second pause, so its silence comes from being paused
    // and not from time still left.
    RunFor(0.5f);
    EXPECT_EQ(CountSaid("Resumed"), 0);

    ListNamed("Resumer")->Interact();
    ASSERT_TRUE(RunUntil([&] { return CountSaid("Resumed") == 1; }));

    other->Interact();
    ListNamed("Killer")->Interact();
    // No frame is run between the kill and this check: the stop takes effect as soon as the Killer
    // is started.
    EXPECT_FALSE(ListManager()->IsListRunning(other));
}

TEST_F(ListControl, ARandomCheckThatMayNotRepeatAlternatesBetweenTwoOutputs)
{
    auto random = ActionRandomCheck::CreateNew(2, true);
    random->saveToVariable = false;
    random->endings = {{ResultAction::Continue}, {ResultAction::Stop}};
    // This first draw only gives the loop something to compare with. With two outputs and no
    // repeats, each later draw has to be the other one.
    ResultAction last = random->End({}).resultAction;
    // Draws that were free to repeat would alternate twenty times by chance only about once in a
    // million.
    for (int i = 0; i < 20; ++i)
    {
        const ResultAction next = random->End({}).resultAction;
        EXPECT_NE(next, last);
        last = next;
    }

    // Without outputs there is nothing to draw, so End falls back to Stop and warns.
    random->endings.clear();
    EXPECT_EQ(random->End({}).resultAction, ResultAction::Stop);
    EXPECT_THAT(Warnings(), Contains(HasSubstr("Could not compute Random check because no values were possible!")));
}

TEST_F(ListControl, SetParameterDrawsAnIntegerFromBothEnds_AndCheckParameterReadsIt)
{
    auto parameter = ActionParameter::WithID(2);
    parameter->parameterType = ParameterType::Integer;
    const ParameterList parameters = {parameter};

    auto set = ActionParamSet::CreateNew_Own(2, 1);
    // In Random mode the 1 passed to CreateNew_Own serves as the lower bound, with intValueMax as
    // the upper; both can be drawn.
    set->setParamMethod = ActionParamSet::SetParamMethod::Random;
    set->intValueMax = 3;
    set->AssignValues(&parameters);
    std::set<int> drawn;
    // For an even draw, the chance of missing one of three values in 200 tries is (2/3) to the
    // power of 200, practically zero.
    for (int i = 0; i < 200; ++i)
    {
        set->Run();
        // Run writes into the parameter object that the list points to, so the result can be read
        // here and later by the check.
        drawn.insert(parameter->intValue);
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));

    auto check = ActionParamCheck::CreateNew(2, 3, IntCondition::LessThan);
    // The draws leave an unknown value behind, so it is set by hand: 2 is less than 3 and the
    // check holds.
    parameter->intValue = 2;
    check->AssignValues(&parameters);
    EXPECT_TRUE(check->CheckCondition());

    // The list holds only ID 2, so ID 9 is not found and Run warns.
    auto missing = ActionParamSet::CreateNew_Own(9, 1);
    missing->AssignValues(&parameters);
    missing->Run();
    EXPECT_THAT(Warnings(), Contains(HasSubstr("Cannot set parameter value since it cannot be found!")));
}

TEST_F(ListControl, WaitForPrecedingShouldNotComeFirst)
{
    RunList(R"([{"type": "ActionWaitMultiple"}])");
    EXPECT_THAT(Warnings(), Contains(HasSubstr("The Action 'ActionList: Wait for preceding' should not be first in an "
                                               "ActionList, as it will prevent others from running!")));
}

} // namespace
