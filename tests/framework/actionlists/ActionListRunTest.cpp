/*
 * Runs short action lists inside a started game and checks when their steps act, when the lists
 * end and what is reported. The fixture counts begin and end events through subscriptions, while
 * the steps add to shared counters. A test builds a list with AddList, starts it through Interact,
 * Skip or Resume, and then moves time on itself with RunFrame, RunFrames or RunFor. What is
 * expected straight after a start call has therefore happened inside that call, before any frame
 * passed.
 */
#include "tests/framework/actionlists/TestActions.h"
#include "tests/support/GameTest.h"

#include "framework/actionlists/ActionListManager.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/actions/flow/ActionParallel.h"
#include "framework/actions/flow/ActionPause.h"
#include "framework/core/EventManager.h"
#include "framework/core/GameState.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"

#include "engine/core/Time.h"

using namespace Ovix;
using namespace TestActions;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

class ActionLists : public GameTest
{
protected:
    struct Ended
    {
        int count = 0;
        // Holds the flag of the latest end only, since a further end overwrites it.
        bool wasSkipping = false;
    };

    void SetUp() override
    {
        Start();
        TakeWarnings(); // the game has no player
        subscriptions.push_back(EventManager::OnEndActionList.Subscribe(
            [this](Engine::Ref<ActionList>, Engine::Ref<ActionListAsset>, bool isSkipping) {
                ++ended.count;
                ended.wasSkipping = isSkipping;
            }));
        subscriptions.push_back(EventManager::OnBeginActionList.Subscribe(
            [this](Engine::Ref<ActionList>, Engine::Ref<ActionListAsset>, int, bool) { ++begun; }));
    }

    // The list does nothing until the test starts it. Its object is named "Cutscene", the name
    // that the expected warnings quote.
    Engine::Ref<Cutscene> AddList(ActionSteps steps)
    {
        const Engine::Ref<Cutscene> list = Add<Cutscene>("Cutscene");
        list->actions = std::move(steps);
        return list;
    }

    bool IsRunning(Engine::Ref<ActionList> list) { return VaraZirizev::GetActionListManager()->IsListRunning(list); }

    // Shared, so that the steps holding it and the test look at the same number.
    std::shared_ptr<int> counter = std::make_shared<int>(0);
    Ended ended;
    int begun = 0;
    // Declared after the counters that the callbacks write to, and so destroyed before them.
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(ActionLists, SkippingACutsceneSetsWhatItWouldHaveSetAndEndsAtTheEndOfTheFrame)
{
    // The first wait is still running after one second, so the count can only come from the skip,
    // which must also pass the second wait.
    const auto list = AddList({ActionPause::CreateNew(5), std::make_shared<Count>(counter), ActionPause::CreateNew(5)});
    list->Interact();
    RunFor(1);
    ASSERT_EQ(*counter, 0);
    EXPECT_EQ(GetStateHandler()->GetGameState(), GameState::Cutscene);

    list->Skip();

    // The skipped step has acted by the time Skip returns, but the end event and the return to
    // normal play come with the next frame.
    EXPECT_EQ(*counter, 1);
    EXPECT_EQ(ended.count, 0);
    RunFrame();
    EXPECT_EQ(ended.count, 1);
    EXPECT_TRUE(ended.wasSkipping);
    EXPECT_FALSE(IsRunning(list));
    EXPECT_EQ(GetStateHandler()->GetGameState(), GameState::Normal);
}

TEST_F(ActionLists, AWaitRunsInGameTimeAndTheListEndsAfterItsLastAction)
{
    const auto list = AddList({ActionPause::CreateNew(1), std::make_shared<Count>(counter)});
    list->Interact();
    // The two runs add up to 1.1 seconds, so the one-second wait is tested just before and just
    // after its end.
    RunFor(0.9f);
    EXPECT_EQ(*counter, 0);
    RunFor(0.2f);
    EXPECT_EQ(*counter, 1);
    EXPECT_EQ(ended.count, 1);
    EXPECT_FALSE(ended.wasSkipping);
}

TEST_F(ActionLists, AOneFrameWaitHoldsWhileGameTimeIsStopped)
{
    const auto list = AddList({ActionPause::CreateNew(-1), std::make_shared<Count>(counter)});
    // In the background, so that no change of game state restores the time scale.
    list->actionListType = ActionListType::RunInBackground;
    Engine::Time::SetScale(0);

    list->Interact();
    // With the time scale at 0, even three frames do not complete the one-frame wait.
    RunFrames(3);
    EXPECT_EQ(*counter, 0);

    Engine::Time::SetScale(1);
    RunFrames(2);
    EXPECT_EQ(*counter, 1);
}

TEST_F(ActionLists, AWaitReturnedWithoutRunningEndsTheActionAtOnce)
{
    // The step returns a wait of 2.5 but does nothing to mark itself as running, so the list moves
    // on and counts before Interact returns.
    const auto list = AddList({std::make_shared<Call>([] { return 2.5f; }), std::make_shared<Count>(counter)});
    list->Interact();
    EXPECT_EQ(*counter, 1);
}

TEST_F(ActionLists, DisabledActionsArePassedOver)
{
    auto disabled = std::make_shared<Count>(counter);
    disabled->isEnabled = false;
    // The same disabled step stands first and last, which covers both the entry to the list and
    // its end. If it ran, the counter would reach 3.
    const auto list = AddList({disabled, std::make_shared<Count>(counter), disabled});
    list->Interact();
    EXPECT_EQ(*counter, 1);
}

TEST_F(ActionLists, ACountingLoopOfAThousandRoundsCompletesWithinTheFrame)
{
    auto count = std::make_shared<Count>(counter);
    // CountBelow adds one to its number and then compares. Rounds 1 to 999 are true and jump back,
    // and round 1000 is false and lets the list end, so the first step has run 1000 times.
    auto check = std::make_shared<CountBelow>(std::make_shared<int>(0), 1000);
    check->resultActionTrue = ResultAction::Skip;
    // The jump target is given here as a pointer to the step instead of an index.
    check->skipActionTrueActual = count.get();
    const auto list = AddList({count, check});

    list->Interact();

    EXPECT_EQ(*counter, 1000);
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(ActionLists, AnEndlessInstantLoopIsStoppedWithAWarning)
{
    // The step jumps to index 0, which is itself, without ever waiting, so only the step limit can
    // end the list.
    const auto list = AddList({Jumping(std::make_shared<Count>(counter), ResultAction::Skip, 0)});

    list->Interact();

    EXPECT_EQ(*counter, ActionList::maxStepsPerFrame);
    EXPECT_FALSE(IsRunning(list));
    EXPECT_EQ(ended.count, 1);
    const std::vector<std::string> warnings = TakeWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("endless loop"));
    // A further frame adds nothing, which shows that the list was ended and not merely put off
    // until the next frame.
    RunFrame();
    EXPECT_EQ(*counter, ActionList::maxStepsPerFrame);
}

TEST_F(ActionLists, ACheckThatJumpsToItselfRunsOncePerLoopDelay)
{
    // The runs bring the counter to 1, 2 and 3, which are below 4 and loop, and then to 4, which
    // fails and ends the list. Unlike the instant loop above, a check that jumps to itself waits
    // between runs: two frames are too short for the second run, while 0.3 seconds hold the
    // remaining three.
    auto check = std::make_shared<CountBelow>(counter, 4);
    check->resultActionTrue = ResultAction::Skip;
    check->skipActionTrue = 0;
    const auto list = AddList({check});

    list->Interact();
    EXPECT_EQ(*counter, 1);
    RunFrames(2);
    EXPECT_EQ(*counter, 1);
    RunFor(0.3f);
    EXPECT_EQ(*counter, 4);
    RunFrame();
    EXPECT_FALSE(IsRunning(list));
}

TEST_F(ActionLists, SkippingReplaysACheckBranchAndEndsASelfLoopWithTheLoopingWarning)
{
    // The limit is far out of reach, so the condition stays true and only the loop detection can
    // end the skip.
    auto check = std::make_shared<CountBelow>(counter, 1'000'000);
    check->resultActionTrue = ResultAction::Skip;
    check->skipActionTrue = 0;
    // The second step gets a number of its own, so that the counter shows the runs of the check
    // alone.
    const auto list = AddList({check, std::make_shared<Count>(std::make_shared<int>(0))});

    list->Skip();

    EXPECT_EQ(*counter, 3 * 2 + 1);
    const std::vector<std::string> warnings = TakeWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("7 Looping ActionList 'Cutscene' detected while skipping"));
    RunFrame();
    EXPECT_FALSE(IsRunning(list));
}

TEST_F(ActionLists, WhileSkippingACheckFollowsTheBranchOfItsLastNormalRun)
{
    auto condition = std::make_shared<int>(0);
    auto check = std::make_shared<CountBelow>(condition, 2); // true on the first run only
    check->resultActionTrue = ResultAction::Continue;
    check->resultActionFail = ResultAction::Stop;
    const auto list = AddList({check, ActionPause::CreateNew(1), std::make_shared<Count>(counter)});

    list->Interact();
    // The check runs again and raises the condition to 2, which is not below 2 and would select
    // Stop. The list takes the Continue stored by the first run instead, passes the wait and
    // reaches the count.
    list->Skip();

    EXPECT_EQ(*condition, 2);
    EXPECT_EQ(*counter, 1) << "the stored true branch is taken although the condition is now false";
}

TEST_F(ActionLists, TriggerTimeDelaysOnlyARunFromTheFirstAction)
{
    const auto list = AddList({std::make_shared<Count>(counter), std::make_shared<Count>(counter)});
    list->triggerTime = 2;

    // This run starts at index 1, so the trigger time is ignored and the second step counts at
    // once.
    list->Interact(1, true);
    EXPECT_EQ(*counter, 1);
    RunFrame();

    // A run from the start waits the full two seconds: nothing is added after 1.9, and both steps
    // have counted after 2.1, giving 1 + 2 = 3.
    list->Interact();
    RunFor(1.9f);
    EXPECT_EQ(*counter, 1);
    RunFor(0.2f);
    EXPECT_EQ(*counter, 3);
}

TEST_F(ActionLists, ABackgroundListAskedToSkipRunsNormally)
{
    const auto list = AddList({ActionPause::CreateNew(1), std::make_shared<Count>(counter)});
    list->actionListType = ActionListType::RunInBackground;

    // Skip still starts the list, but the one-second wait is kept and the skipping flag stays off.
    list->Skip();

    EXPECT_EQ(*counter, 0);
    EXPECT_FALSE(list->isSkipping);
    RunFor(1.1f);
    EXPECT_EQ(*counter, 1);
}

TEST_F(ActionLists, APauseDuringTwoParallelBranchesWaitsForBothAndResumesAfterEach)
{
    auto parallel = std::make_shared<ActionParallel>();
    // One branch is steps 1 and 2, the other steps 3 and 4. Step 2 ends with Stop, as the first
    // branch would otherwise run on into the second.
    parallel->endings = {ActionEnd{ResultAction::Skip, 1}, ActionEnd{ResultAction::Skip, 3}};
    const auto list =
        AddList({parallel, ActionPause::CreateNew(1), Jumping(std::make_shared<Count>(counter), ResultAction::Stop),
                 ActionPause::CreateNew(2), std::make_shared<Count>(counter)});
    int paused = 0;
    const Engine::Subscription onPause =
        EventManager::OnPauseActionList.Subscribe([&](Engine::Ref<ActionList>) { ++paused; });

    list->Interact();
    EXPECT_TRUE(list->actions[1]->isRunning && list->actions[3]->isRunning) << "both branches started";
    RunFor(0.5f);
    // Pausing does not cut the waits short. They end at 1 and 2 seconds, and each branch then
    // records the index of its waiting step. The list counts as ended only when both have done so.
    list->Pause();
    EXPECT_EQ(paused, 1);

    RunFor(1);
    EXPECT_THAT(list->resumeIndices, ElementsAre(1));
    EXPECT_EQ(ended.count, 0) << "the second branch still runs";
    RunFor(1);
    EXPECT_THAT(list->resumeIndices, ElementsAre(1, 3));
    EXPECT_EQ(ended.count, 1);
    EXPECT_EQ(*counter, 0);

    // Each branch goes on after its recorded index, so steps 2 and 4 both count within this call.
    list->Resume(0, list->resumeIndices, "");
    EXPECT_EQ(*counter, 2);
}

TEST_F(ActionLists, AResumedListContinuesAfterThePausedActionOrRunsItAgain)
{
    // The counter is shared by both rounds and has to be cleared for each. Without a rerun the
    // count follows at once, while with one the wait of a second starts over first.
    for (const bool rerun : {false, true})
    {
        *counter = 0;
        const auto list = AddList({ActionPause::CreateNew(1), std::make_shared<Count>(counter)});
        list->Interact();
        RunFor(0.5f);
        list->Pause();
        RunFor(1);
        ASSERT_THAT(list->resumeIndices, ElementsAre(0));
        ASSERT_FALSE(IsRunning(list));

        list->Resume(0, list->resumeIndices, "", rerun);

        EXPECT_EQ(*counter, rerun ? 0 : 1) << "rerun " << rerun;
        RunFor(1.1f);
        EXPECT_EQ(*counter, 1) << "rerun " << rerun;
    }
}

TEST_F(ActionLists, ResumingWithNoIndicesRunsTheListFromTheStart)
{
    const auto list = AddList({std::make_shared<Count>(counter), ActionPause::CreateNew(1)});
    // The start index of 1 is ignored when there are no indices to resume. Had it been used, the
    // first step would not have counted.
    list->Resume(1, {}, "");
    EXPECT_EQ(*counter, 1);
    EXPECT_TRUE(IsRunning(list));
}

TEST_F(ActionLists, ARunCutsceneEndingThatNamesTheListRestartsItWithoutANewBegin)
{
    auto check = std::make_shared<CountBelow>(counter, 3);
    check->resultActionFail = ResultAction::Stop;
    check->resultActionTrue = ResultAction::RunCutscene;
    const auto list = AddList({check});
    // The link can only be set once the list exists, as it points back to the list that holds the
    // check.
    check->linkedCutsceneTrue = list;

    list->Interact();

    // Runs 1 and 2 are below 3 and restart the list, and run 3 stops it. The restarts raise no
    // begin event, so one is seen in all.
    EXPECT_EQ(*counter, 3);
    EXPECT_EQ(begun, 1);
}

TEST_F(ActionLists, ARunCutsceneEndingWithNothingToRunEndsTheList)
{
    // No cutscene is linked to the first step. The list ends there instead of falling through to
    // the second, which would make the count 2.
    const auto list = AddList(
        {Jumping(std::make_shared<Count>(counter), ResultAction::RunCutscene), std::make_shared<Count>(counter)});
    list->Interact();
    RunFrame();
    EXPECT_EQ(*counter, 1);
    EXPECT_EQ(ended.count, 1);
    EXPECT_EQ(GetStateHandler()->GetGameState(), GameState::Normal);
}

TEST_F(ActionLists, AListKilledFromItsOwnActionRunsNothingMore)
{
    // Declared before it is filled, because the lambda refers to the variable and reads it only
    // when the step runs.
    Engine::Ref<Cutscene> list;
    list = AddList({std::make_shared<Call>([&] {
                        list->Kill();
                        return 0.f;
                    }),
                    std::make_shared<Count>(counter)});

    list->Interact();

    EXPECT_EQ(*counter, 0);
    EXPECT_EQ(ended.count, 1);
    EXPECT_FALSE(IsRunning(list));
}

TEST_F(ActionLists, AListRestartedFromItsOwnActionRunsOnceFromTheNewStart)
{
    Engine::Ref<Cutscene> list;
    bool restarted = false;
    list = AddList({std::make_shared<Call>([&] {
                        // The exchange returns the old value, so only the first run restarts the
                        // list. Without the flag each run would start another.
                        if (!std::exchange(restarted, true))
                            list->Interact();
                        return 0.f;
                    }),
                    std::make_shared<Count>(counter)});

    list->Interact();

    // The inner run counts once. The outer run must not go on after its step returns, or the count
    // would be 2. Unlike a linked restart, Interact raises a second begin event.
    EXPECT_EQ(*counter, 1);
    EXPECT_EQ(begun, 2);
}

TEST_F(ActionLists, AListWhoseObjectAnActionDestroysStopsThere)
{
    Engine::Ref<Cutscene> list;
    list = AddList({std::make_shared<Call>([&] {
                        // The list is destroyed while it is still running this step. Its reference
                        // then tests as false.
                        Engine::DestroyImmediate(list->GetGameObject());
                        return 0.f;
                    }),
                    std::make_shared<Count>(counter)});

    list->Interact();
    RunFrame();

    EXPECT_EQ(*counter, 0);
    EXPECT_FALSE(list);
}

TEST_F(ActionLists, AListWhoseObjectIsInactiveDoesNotRun)
{
    const auto list = AddList({std::make_shared<Count>(counter)});
    list->GetGameObject()->SetActive(false);

    list->Interact();

    EXPECT_EQ(*counter, 0);
    const std::vector<std::string> warnings = TakeWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("Cannot run ActionList 'Cutscene' because its GameObject is disabled!"));
}

} // namespace
