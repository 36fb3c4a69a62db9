/*
 * Runs list assets through RunActionListAsset and follows the runtime copies it makes: which
 * actions and parameters they use, how they are counted, ended, displaced and skipped, and what
 * they do while the game is paused. The asset manager is asked about an asset and its records, the
 * list manager about a copy as a list like those in the scene. Time is moved by hand with RunFor,
 * and a further RunFrame comes before a check that a copy is gone, because the reference turns
 * empty only once its object has been removed.
 */
#include "tests/framework/actionlists/AssetListsGame.h"

#include "framework/actionlists/ActionParameter.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/core/EventManager.h"
#include "framework/core/StateHandler.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"

#include "engine/core/Time.h"

using namespace Ovix;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

using RuntimeCopies = AssetListsGame;

TEST_F(RuntimeCopies, ACopyRunsTheAssetsActionsOnAnObjectOfItsOwnThatGoesWhenItEnds)
{
    const auto asset = MakeAsset("Intro", {ActionPause::CreateNew(1), Say("done")});

    const Engine::Ref<RuntimeActionList> copy = AdvGame::RunActionListAsset(asset);

    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetGameObject()->Name(), "Intro");
    // A single-copy asset lends its own action objects to the copy, so state such as isRunning
    // shows on the asset too. A multi-copy asset gives each copy actions of its own.
    EXPECT_EQ(copy->actions[0], asset->actions[0]);
    EXPECT_TRUE(AssetManager()->IsListRunning(asset));
    EXPECT_TRUE(ListManager()->IsListRunning(copy));
    EXPECT_TRUE(ListManager()->IsGameplayBlocked());
    RunFor(1.1f);
    EXPECT_EQ(CountSaid("done"), 1);
    RunFrame();
    EXPECT_FALSE(copy);
    EXPECT_FALSE(AssetManager()->IsListRunning(asset));
    EXPECT_THAT(AssetManager()->activeLists, IsEmpty());
}

TEST_F(RuntimeCopies, ADisplacedSingleCopyTouchesNoActionAgainAndGoes)
{
    const auto asset = MakeAsset("Knock", {ActionPause::CreateNew(1), Say("knocked")});
    const Engine::Ref<RuntimeActionList> first = AdvGame::RunActionListAsset(asset);
    RunFor(0.5f);

    const Engine::Ref<RuntimeActionList> second = AdvGame::RunActionListAsset(asset);
    RunFrame();

    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(AssetManager()->GetNumInstances(asset), 1);
    // The first copy's wait would have ended here; the second's has half a second to go.
    RunFor(0.6f);
    EXPECT_EQ(CountSaid("knocked"), 0);
    // Both copies used this same action object, so a displaced copy that still touched it could
    // have cleared the flag under the second one.
    EXPECT_TRUE(asset->actions[0]->isRunning);
    RunFor(0.5f);
    EXPECT_EQ(CountSaid("knocked"), 1);
    RunFrame();
    EXPECT_FALSE(second);
}

TEST_F(RuntimeCopies, CopiesOfAMultiCopyAssetAreNumberedAndRunActionsOfTheirOwn)
{
    const auto asset = MakeAsset("Gull", {ActionPause::CreateNew(1), Say("cry")}, true);

    const Engine::Ref<RuntimeActionList> first = AdvGame::RunActionListAsset(asset);
    RunFor(0.5f);
    // Starts half a second after the first, so the first cry falls at 1.0 and the second at 1.5
    // seconds; the checks below stand at 1.1 and 1.6.
    const Engine::Ref<RuntimeActionList> second = AdvGame::RunActionListAsset(asset);

    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetGameObject()->Name(), "Gull");
    EXPECT_EQ(second->GetGameObject()->Name(), "Gull 1");
    EXPECT_NE(first->actions[0], second->actions[0]);
    EXPECT_NE(first->actions[0], asset->actions[0]);
    EXPECT_EQ(AssetManager()->GetNumInstances(asset), 2);
    RunFor(0.6f);
    EXPECT_EQ(CountSaid("cry"), 1);
    RunFor(0.5f);
    // Still 1 and not 2, because CountSaid counts only what was logged since it was last called:
    // this is the second copy's cry alone.
    EXPECT_EQ(CountSaid("cry"), 1);
    RunFrame();
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
}

TEST_F(RuntimeCopies, NothingRunsWithoutActions)
{
    EXPECT_FALSE(AdvGame::RunActionListAsset(MakeAsset("Empty", {})));
    // An empty reference is accepted and yields an empty copy, just like an asset without actions.
    EXPECT_FALSE(AdvGame::RunActionListAsset(Engine::Ref<ActionListAsset>()));
}

TEST_F(RuntimeCopies, EndingAMultiCopyAssetEndsOneCopyUnlessAllAreAsked)
{
    const auto asset = MakeAsset("Wave", {ActionPause::CreateNew(5)}, true);
    asset->isSkippable = false; // so that no ended record waits in the skip queue
    for (int i = 0; i < 3; ++i)
        AdvGame::RunActionListAsset(asset);

    // Ends a single copy by default and returns how many it ended, so 3 become 2. KillAllInstances
    // then ends both at once and reports them in one message.
    EXPECT_EQ(AssetManager()->EndAssetList(asset), 1);
    EXPECT_EQ(AssetManager()->GetNumInstances(asset), 2);
    asset->KillAllInstances();

    EXPECT_EQ(AssetManager()->GetNumInstances(asset), 0);
    EXPECT_EQ(CountSaid("Ended 2 instances of the ActionList Asset 'Wave'"), 1);
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(RuntimeCopies, AnIntegerIsGivenOnlyToAnIntegerBasedParameter)
{
    const auto asset = MakeAsset("Greet", {Say("[param:3]")});
    asset->useParameters = true;
    auto text = ActionParameter::WithID(3);
    text->parameterType = ParameterType::String;
    text->stringValue = "hello";
    asset->parameters = {text};

    // The 3 is the parameter's ID and the 7 its new value. The value is refused because the
    // parameter holds text, but the list still runs and logs the old hello.
    AdvGame::RunActionListAsset(asset, 3, 7);

    const std::vector<std::string> warnings = TakeWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    // The parameter has no label, so the warning names it by its ID plus one: ID 3 becomes
    // Parameter 4.
    EXPECT_THAT(warnings[0], HasSubstr("Cannot update Greet's parameter 'Parameter 4' because it's value is not "
                                       "integer-based."));
    EXPECT_EQ(CountSaid("hello"), 1);

    text->parameterType = ParameterType::Integer;
    // The type was changed after a run had already used the parameter, so the parameters are reset
    // before the next run is given its integer.
    asset->ResetParameters();
    AdvGame::RunActionListAsset(asset, 3, 7);
    EXPECT_EQ(CountSaid("7"), 1);
}

TEST_F(RuntimeCopies, RevertedParametersReachOnlyTheNextCopy)
{
    const auto asset = MakeAsset("Count", {Say("n=[param:0]")});
    asset->useParameters = true;
    asset->revertToDefaultParametersAfterRunning = true;
    auto number = ActionParameter::WithID(0);
    number->parameterType = ParameterType::Integer;
    number->intValue = 1;
    asset->parameters = {number};
    // A separate object, so that setting 5 on it leaves the default of 1 in the asset alone.
    auto given = ActionParameter::CopyOf(*number, true);
    given->intValue = 5;

    // This run has to log its 5 even though the asset reverts afterwards; the revert shows only in
    // the next call, which is given nothing and logs 1.
    asset->Interact(ParameterList{given});
    asset->Interact();

    const std::vector<std::string> infos = TakeInfos();
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_THAT(infos[0], HasSubstr("n=5"));
    EXPECT_THAT(infos[1], HasSubstr("n=1"));
    EXPECT_EQ(number->intValue, 1);
}

TEST_F(RuntimeCopies, ASyncedSceneListSharesTheAssetsParameterContainer)
{
    const auto asset = MakeAsset("Shared", {Say("x")});
    asset->useParameters = true;
    asset->parameters = {ActionParameter::WithID(0)};
    const Engine::Ref<ActionList> list = AddObject("Caller")->AddComponent<ActionList>([&](ActionList& list) {
        list.source = ActionListSource::AssetFile;
        list.assetFile = asset;
    });

    const std::shared_ptr<ParameterList> shared = asset->GetParameters();
    // Compares addresses, not contents: the list must use the very container of the asset, so that
    // a value set through one is read through the other.
    EXPECT_EQ(list->ParametersInUse(), shared.get());
    list->GetParameter(0)->SetValue(9);
    EXPECT_EQ(asset->GetParameter(0)->intValue, 9);

    asset->ResetParameters();
    // The reset has to refill the container in place, since a new one would leave the list holding
    // the old. The 9 goes back to -1, the value of a parameter whose definition sets none.
    EXPECT_EQ(list->ParametersInUse(), shared.get());
    EXPECT_EQ(list->GetParameter(0)->intValue, -1);
}

TEST_F(RuntimeCopies, ThePlayersSkipRunsAQueuedAssetToItsEndState)
{
    const auto asset = MakeAsset("Dusk", {ActionPause::CreateNew(5), Say("skipped"), ActionPause::CreateNew(5)});
    const Engine::Ref<RuntimeActionList> copy = AdvGame::RunActionListAsset(asset);
    RunFor(1);
    ASSERT_TRUE(ListManager()->IsInSkippableCutscene());
    std::vector<bool> endedSkipping;
    const Engine::Subscription ending = EventManager::OnEndActionList.Subscribe(
        [&](Engine::Ref<ActionList>, Engine::Ref<ActionListAsset> ended, bool isSkipping) {
            if (ended == asset)
                endedSkipping.push_back(isSkipping);
        });

    // Called 1 second into the first 5 second wait. The rest of the list is run through at once,
    // so the message is logged before another frame passes and the second wait holds nothing up.
    ListManager()->EndCutscene();

    EXPECT_EQ(CountSaid("skipped"), 1);
    RunFrame();
    EXPECT_FALSE(copy);
    // One element means that the end was announced once for this asset, and its value that the end
    // was marked as a skip.
    EXPECT_THAT(endedSkipping, testing::ElementsAre(true));
    EXPECT_FALSE(AssetManager()->IsListRunning(asset));
    EXPECT_FALSE(ListManager()->IsGameplayBlocked());
    EXPECT_THAT(AssetManager()->activeLists, IsEmpty());
}

TEST_F(RuntimeCopies, AnAssetStartedWhilePausedRunsOverThePauseMenusOnlyWhenItMay)
{
    GetStateHandler()->SetEnforcePauseMode(true);
    const auto unfreezing = MakeAsset("Menu", {ActionPause::CreateNew(5)});
    const auto frozen = MakeAsset("Frozen", {ActionPause::CreateNew(5)});
    frozen->unfreezePauseMenus = false;

    // The frozen asset goes first: its wait would still be running after the other one, whose true
    // answer would hide the false expected here.
    AdvGame::RunActionListAsset(frozen);
    EXPECT_FALSE(ListManager()->IsGameplayBlockedAndUnfrozen());
    AdvGame::RunActionListAsset(unfreezing);
    EXPECT_TRUE(ListManager()->IsGameplayBlockedAndUnfrozen());
}

TEST_F(RuntimeCopies, ACopyThatLeavesThePauseMenusFrozenWaitsInRealTimeWhileOneIsOn)
{
    const auto pause = std::make_shared<Menu>();
    pause->title = "Pause";
    pause->pauseWhenEnabled = true;
    VaraZirizev::GetPlayerMenus()->RegisterCustomMenu(pause);
    pause->TurnOn(false);
    RunFrames(2);
    ASSERT_EQ(Time::Scale(), 0) << "the pause menu stops game time";

    // The capital letter matters: a search for Rang does not match Scene rang, so the two messages
    // can be told apart in one log.
    const auto clock = MakeAsset("Clock", {ActionPause::CreateNew(1.5f), Say("Rang")});
    clock->unfreezePauseMenus = false;
    const Ref<Cutscene> scene = AddList(R"([{"type": "ActionPause", "timeToPause": 1.5},
                                              {"type": "ActionComment", "commentText": "Scene rang"}])");
    AdvGame::RunActionListAsset(clock);
    scene->Interact();

    // Stops short of the 1.5 second wait; the further 0.4 seconds bring the total to 1.7, past its
    // end.
    RunFor(1.3f);
    EXPECT_EQ(CountSaid("Rang"), 0);
    RunFor(0.4f);
    // Taken once and kept, because both checks below need the same messages and taking them
    // empties the log.
    const std::vector<std::string> infos = TakeInfos();
    EXPECT_THAT(infos, testing::Contains(HasSubstr("Rang")));
    EXPECT_THAT(infos, testing::Not(testing::Contains(HasSubstr("Scene rang")))) << "a scene list waits in game time";
}

TEST_F(RuntimeCopies, AnEndedCopyWhoseRecordWaitsInTheSkipQueueIsCountedAndItsRecordKept)
{
    const auto asset = MakeAsset("Storm", {ActionPause::CreateNew(5)}, true);
    AdvGame::RunActionListAsset(asset);
    // The first copy has started the skip queue by itself. The false keeps this one out of it, so
    // only the first copy's record has a reason to stay after its end.
    AdvGame::RunActionListAsset(asset, 0, false);

    EXPECT_EQ(AssetManager()->EndAssetList(asset), 1);

    EXPECT_EQ(AssetManager()->GetNumInstances(asset), 1);
    // One copy is still running but there are two records, as the ended copy's record waits in the
    // skip queue.
    EXPECT_EQ(AssetManager()->activeLists.size(), 2u);
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(HasSubstr("Ended asset Storm, but ActiveList data is retained.")));
}

} // namespace
