/*
 * Checks how action lists are paused, written to text, restored and resumed, and how running lists
 * block gameplay and enter the skip queue. Two managers take part, one for lists in the scene and
 * one for list assets, and each keeps its records in activeLists. A record can outlive the running
 * list it describes, which is why the tests look at the records and at the running copies
 * separately.
 */
#include "tests/framework/actionlists/AssetListsGame.h"

#include "framework/actionlists/ActionParameter.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/core/ConstantID.h"

using namespace Ovix;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

using PausedLists = AssetListsGame;

constexpr std::string_view pausedScript = R"({
  "type": "ActionListAsset",
  "useParameters": true,
  "parameters": [{"label": "Count", "ID": 0, "parameterType": "Integer", "intValue": 0}],
  "actions": [
    {"type": "ActionPause", "timeToPause": 2},
    {"type": "ActionComment", "commentText": "Count is [param:0]"}
  ]
})";

TEST_F(PausedLists, APausedAssetKeepsItsParameterThroughASaveAndARestart)
{
    Stop();
    WriteContent("resources/PausedScript.json", pausedScript);
    Start();
    TakeWarnings();
    Engine::Ref<ActionListAsset> asset = Engine::Resources::Load<ActionListAsset>("PausedScript");
    ASSERT_TRUE(asset);
    asset->Interact(0, 7);
    RunFor(1);
    AssetManager()->Pause(asset);
    // Brings the total to 2.5 seconds, past the end of the 2 second wait, so the comment would
    // have been logged by now if the pause had not held the list.
    RunFor(1.5f);
    ASSERT_FALSE(AssetManager()->IsListRunning(asset));
    EXPECT_EQ(CountSaid("Count is"), 0);

    // The copy is gone by now; the record keeps what it held.
    const std::string saved = AssetManager()->GetSaveData();
    // The second field is the index of the action to resume at, here 0 for the wait, and the last
    // one carries the parameter value 7 given to Interact.
    EXPECT_EQ(saved, "PausedScript:0:0:0:0::7");

    Restart();
    TakeWarnings();
    AssetManager()->LoadData(saved);
    asset = Engine::Resources::Load<ActionListAsset>("PausedScript");
    ASSERT_EQ(AssetManager()->activeLists.size(), 1u);
    // With false the list goes on after the action it stopped at: the comment is logged at once,
    // with no frame run and no second wait.
    AssetManager()->Resume(asset, false);

    EXPECT_EQ(CountSaid("Count is 7"), 1);
    // The resumed run takes its 7 from the record, while the asset's own parameter keeps its 0.
    EXPECT_EQ(asset->GetParameter(0)->intValue, 0);
    RunFrame();
    EXPECT_FALSE(AssetManager()->IsListRunning(asset));
}

TEST_F(PausedLists, ResumingAMultiCopyAssetResumesEachPausedRecordOnce)
{
    const auto asset = MakeAsset("Bells", {ActionPause::CreateNew(1), Say("ring")}, true);
    AdvGame::RunActionListAsset(asset);
    AdvGame::RunActionListAsset(asset);
    AssetManager()->Pause(asset);
    // Outlasts the 1 second waits, so both copies are gone and only their two records are left.
    RunFor(1.1f);
    ASSERT_EQ(AssetManager()->GetNumInstances(asset), 0);
    ASSERT_EQ(AssetManager()->activeLists.size(), 2u);

    AssetManager()->Resume(asset, true);
    // The first call has already set both records running, so this one must neither resume them
    // again nor fall back to a fresh run: the count stays at 2. With true the wait itself is run
    // again, hence the 1.1 seconds before the rings.
    AssetManager()->Resume(asset, true);

    EXPECT_EQ(AssetManager()->GetNumInstances(asset), 2);
    RunFor(1.1f);
    EXPECT_EQ(CountSaid("ring"), 2);
    RunFrame();
    EXPECT_THAT(AssetManager()->activeLists, IsEmpty());
}

TEST_F(PausedLists, ResumingWithoutRecordsRunsTheAssetFromTheStart)
{
    const auto asset = MakeAsset("Fresh", {Say("begun")});

    AssetManager()->Resume(asset, false);

    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("No resume data found for 'Fresh' - running from start.")));
    EXPECT_EQ(CountSaid("begun"), 1);
}

TEST_F(PausedLists, ARecordTextRestoresItsFields)
{
    const auto list = AddObject("Harbour")->AddComponent<Cutscene>();
    // The text names a scene list by its constant ID, so the list must carry 12 before the record
    // is read.
    list->GetGameObject()->AddComponent<ConstantID>()->SetConstantID(12);

    ActiveList record;
    // Colons part the fields: 12 finds the list, 3]7 gives two resume indices, and the 1 in fourth
    // place is the skip queue flag. The last field, for parameters, is empty here.
    ASSERT_TRUE(record.LoadData("12:3]7:0:1:0::"));

    EXPECT_EQ(record.actionList, list);
    EXPECT_THAT(record.resumeIndices, ElementsAre(3, 7));
    EXPECT_EQ(record.startIndex, 0);
    EXPECT_TRUE(record.inSkipQueue);
    EXPECT_FALSE(record.isRunning);
    EXPECT_FALSE(record.conversationOnEnd);
    EXPECT_EQ(record.parameterData, "");
    EXPECT_EQ(record.GetSaveData({}), "12:3]7:0:1:0::");

    // An unknown number and an empty text fail silently; only the unknown asset name leaves a
    // warning, so exactly one is expected below.
    EXPECT_FALSE(ActiveList().LoadData("99:0:0:0:0::"));
    EXPECT_FALSE(ActiveList().LoadData(""));
    EXPECT_FALSE(ActiveList().LoadData("Missing:0:0:0:0::"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Could not restore data related to the ActionList asset "
                                                      "'Missing'")));
}

TEST_F(PausedLists, SceneTextKeepsThePlaceOfARunningRecordAndAssetTextDoesNot)
{
    const auto paused = [&](std::string name, int id) {
        const auto list = AddObject(name)->AddComponent<Cutscene>();
        list->GetGameObject()->AddComponent<ConstantID>()->SetConstantID(id);
        auto record = std::make_shared<ActiveList>(list, false, 0);
        record->isRunning = false;
        record->resumeIndices = {1};
        return record;
    };
    const auto running = AddObject("B")->AddComponent<Cutscene>();
    running->actions = {ActionPause::CreateNew(5)};
    ListManager()->activeLists = {paused("A", 1), std::make_shared<ActiveList>(running, false, 0), paused("C", 3)};

    // The running record B adds no text of its own but keeps its separator, so A and C stand on
    // either side of an empty place.
    EXPECT_EQ(ListManager()->GetSaveData(), "1:1:0:0:0::||3:1:0:0:0::");

    const auto asset = MakeAsset("Tide", {ActionPause::CreateNew(5)}, true);
    auto pausedCopy = std::make_shared<ActiveList>();
    pausedCopy->actionListAsset = asset;
    pausedCopy->resumeIndices = {0};
    ASSERT_TRUE(AdvGame::RunActionListAsset(asset));
    ASSERT_EQ(AssetManager()->activeLists.size(), 1u);
    // The paused record goes in front of the running one, so the text ends with the separator that
    // follows it.
    AssetManager()->activeLists.insert(AssetManager()->activeLists.begin(), pausedCopy);

    EXPECT_EQ(AssetManager()->GetSaveData(), "Tide:0:0:0:0::|");
}

TEST_F(PausedLists, OnlyPauseGameplayListsBlockGameplay)
{
    const auto background = AddObject("Background")->AddComponent<Cutscene>();
    background->actionListType = ActionListType::RunInBackground;
    background->actions = {ActionPause::CreateNew(5)};
    background->Interact();
    EXPECT_FALSE(ListManager()->IsGameplayBlocked());

    const auto pause = ActionPause::CreateNew(5);
    const auto cutscene = AddObject("Cutscene")->AddComponent<Cutscene>();
    cutscene->actions = {pause};
    cutscene->Interact();
    EXPECT_TRUE(ListManager()->IsGameplayBlocked());
    // Naming an action leaves the list that holds it out of account, and the background list does
    // not count, so nothing blocks.
    EXPECT_FALSE(ListManager()->IsGameplayBlocked(pause.get()));

    ListManager()->EndCutscene();
    RunFrame();
    EXPECT_TRUE(ListManager()->IsListRunning(background));
    EXPECT_FALSE(ListManager()->IsListRunning(cutscene));
}

TEST_F(PausedLists, TheFirstSkippableListStartsTheSkipQueueAndLaterOnesJoinOnlyWhenAsked)
{
    const auto make = [&](std::string name) {
        const auto list = AddObject(name)->AddComponent<Cutscene>();
        list->actions = {ActionPause::CreateNew(5)};
        return list;
    };
    const auto first = make("First");
    const auto second = make("Second");
    const auto third = make("Third");
    first->Interact(0, false);
    second->Interact(0, false);
    third->Interact(0, true);

    // Reads the flag of the first record that belongs to the list; a list without a record counts
    // as not queued.
    const auto queued = [&](Engine::Ref<ActionList> list) {
        for (const auto& record : ListManager()->activeLists)
            if (record->IsFor(list))
                return record->inSkipQueue;
        return false;
    };
    EXPECT_TRUE(queued(first));
    EXPECT_FALSE(queued(second));
    EXPECT_TRUE(queued(third));
    EXPECT_TRUE(ListManager()->noPlayerOnStartQueue);
}

} // namespace
