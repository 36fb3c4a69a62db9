#include "tests/support/GameTest.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/actions/scene/ActionNavMesh.h"
#include "framework/actions/scene/ActionSceneAdd.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/SceneChanger.h"

namespace Ovix
{
namespace
{

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// The harbour (scene 0), with an integer attribute 3 of 5, and the yard (scene 1), whose start cutscene speaks.
class SceneActions : public GameTest
{
protected:
    SceneActions()
    {
        WriteGameScene("Main", R"({"name": "Intro", "components": [{"type": "Cutscene"}]})",
                       R"("attributes": [{"id": 3, "label": "Tide", "type": "Integer", "val": 5}])");
        WriteGameScene("Yard",
                       R"({"name": "YardStart", "components": [{"type": "Cutscene", "actions": [
                            {"type": "ActionComment", "commentText": "Welcome to the yard"}]}]})",
                       R"("cutsceneOnStart": "YardStart")");
    }

    void SetUp() override
    {
        Start();
        TakeWarnings(); // the game has no player
    }

    bool Said(std::string_view text) { return testing::Value(TakeInfos(), Contains(HasSubstr(std::string(text)))); }
};

TEST_F(SceneActions, AnAddedSceneIsWaitedFor_ItsStartCutsceneRuns_AndARemovedOneIsWaitedForToo)
{
    const Ref<Cutscene> add = RunList(R"([{"type": "ActionSceneAdd", "sceneNumber": 1, "runCutsceneOnStart": true},
                                          {"type": "ActionComment", "commentText": "Yard is open"}])");
    EXPECT_TRUE(add->AreActionsRunning());
    ASSERT_TRUE(RunUntil([&] { return !add->AreActionsRunning(); }, 5));
    const std::vector<std::string> said = TakeInfos();
    EXPECT_THAT(said, Contains(HasSubstr("Welcome to the yard")));
    EXPECT_THAT(said, Contains(HasSubstr("Yard is open")));
    EXPECT_TRUE(VaraZirizev::GetSceneChanger()->GetSubScene(1));

    // Already open: only with both flags does its start cutscene run again, and nothing is waited for.
    RunList(R"([{"type": "ActionSceneAdd", "sceneNumber": 1, "runCutsceneOnStart": true}])");
    EXPECT_FALSE(Said("Welcome to the yard"));
    const Ref<Cutscene> again = RunList(R"([{"type": "ActionSceneAdd", "sceneNumber": 1, "runCutsceneOnStart": true,
                                            "runCutsceneIfAlreadyOpen": true}])");
    EXPECT_FALSE(again->AreActionsRunning());
    EXPECT_TRUE(Said("Welcome to the yard"));

    const Ref<Cutscene> remove = RunList(R"([{"type": "ActionSceneAdd", "sceneAddRemove": "Remove",
        "chooseSceneBy": "Name", "sceneName": "Yard"}])");
    EXPECT_TRUE(remove->AreActionsRunning());
    ASSERT_TRUE(RunUntil([&] { return !remove->AreActionsRunning(); }, 5));
    EXPECT_FALSE(Engine::Scenes::FindLoaded(1));
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());

    const Ref<Cutscene> missing = RunList(R"([{"type": "ActionSceneAdd", "sceneNumber": 7},
        {"type": "ActionSceneAdd", "sceneAddRemove": "Remove", "sceneNumber": 1}])");
    ASSERT_TRUE(RunUntil([&] { return !missing->AreActionsRunning(); }, 1));
    const std::vector<std::string> warnings = TakeWarnings();
    EXPECT_THAT(warnings, Contains(HasSubstr("Cannot open scene 7 - the game has no such scene.")));
    EXPECT_THAT(warnings, Contains(HasSubstr("Cannot close scene 1 - it is not open.")));
}

TEST_F(SceneActions, ASceneThatNeverReportsIsGivenUpAfterFiftyFrames)
{
    ActionSceneAdd add;
    add.sceneAddRemove = SceneAddRemove::Remove;
    add.sceneNumber = 0; // the only scene open cannot be removed, so no unload will come
    add.AssignValues(nullptr);
    add.Run();
    TakeWarnings();
    add.awaitingCallback = true;
    int frames = 0;
    while (add.Run() != 0)
        ASSERT_LT(++frames, 100);
    EXPECT_EQ(frames, ActionSceneAdd::maxIterations - 1);
}

TEST_F(SceneActions, AnAttributeCheckBranches_AndAMissingAttributeStopsTheList)
{
    RunList(R"([{"type": "ActionSceneCheckAttribute", "attributeID": 3, "intValue": 4, "intCondition": "MoreThan"},
                {"type": "ActionComment", "commentText": "High tide"}])");
    EXPECT_TRUE(Said("High tide"));
    RunList(R"([{"type": "ActionSceneCheckAttribute", "attributeID": 3, "intValue": 5, "intCondition": "NotEqualTo"},
                {"type": "ActionComment", "commentText": "Not five"}])");
    EXPECT_FALSE(Said("Not five"));

    RunList(R"([{"type": "ActionSceneCheckAttribute", "attributeID": 9, "resultActionFail": "Continue"},
                {"type": "ActionComment", "commentText": "Checked"}])");
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("Cannot find the scene attribute with an ID of 9")));
    EXPECT_FALSE(Said("Checked"));
}

TEST_F(SceneActions, ASceneCheckComparesTheOpenSceneByNumberOrName)
{
    RunList(R"([{"type": "ActionSceneCheck", "chooseSceneBy": "Name", "sceneName": "Main"},
                {"type": "ActionComment", "commentText": "In the harbour"}])");
    EXPECT_TRUE(Said("In the harbour"));
    RunList(R"([{"type": "ActionSceneCheck", "sceneNumber": 1},
                {"type": "ActionComment", "commentText": "In the yard"}])");
    EXPECT_FALSE(Said("In the yard"));
    RunList(R"([{"type": "ActionSceneCheck", "sceneToCheck": "Previous", "sceneNumber": -1},
                {"type": "ActionComment", "commentText": "First scene"}])");
    EXPECT_TRUE(Said("First scene"));
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("The previous scene's Build Index is currently -1 - is this the "
                                                   "game's first scene?")));
}

TEST_F(SceneActions, ANewStartCutsceneIsTaken_WithAWarningWhenSavesCannotKnowIt)
{
    const Ref<Cutscene> intro = Find<Cutscene>("Intro");
    auto onStart = ActionNavMesh::CreateNew_ChangeCutsceneOnStart(intro);
    onStart->AssignValues(nullptr);
    onStart->Run();
    EXPECT_EQ(GetSceneSettings()->cutsceneOnStart, intro);
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("Warning: Changing to Cutscene On Start with no ConstantID - change "
                                                   "will not be recognised by saved games.")));

    GetSceneSettings()->actionListSource = ActionListSource::AssetFile;
    auto onLoad = ActionNavMesh::CreateNew_ChangeCutsceneOnLoad(intro);
    onLoad->AssignValues(nullptr);
    onLoad->Run();
    EXPECT_EQ(GetSceneSettings()->cutsceneOnLoad, intro);
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("As the Scene Manager relies on asset files for its cutscenes")));
}

TEST_F(SceneActions, ASwitchFromAListAssetGoesOnInTheNextSceneOnlyWhenItsCopyIsKept)
{
    for (const bool kept : {true, false})
    {
        SCOPED_TRACE(kept ? "kept across scenes" : "killed with the scene");
        Stop();
        WriteContent("resources/ToTheYard.json", std::string(R"({"type": "ActionListAsset", "isSkippable": )") +
                                                     (kept ? "false" : "true") +
                                                     R"(, "canSurviveSceneChanges": true, "actions": [
                {"type": "ActionScene", "chooseSceneBy": "Name", "sceneName": "Yard"},
                {"type": "ActionComment", "commentText": "Arrived by asset"}]})");
        Start();
        TakeWarnings();
        const Ref<ActionListAsset> asset = Engine::Resources::Load<ActionListAsset>("ToTheYard");
        ASSERT_TRUE(asset);
        asset->Interact();
        ASSERT_TRUE(RunUntil([] { return SceneChanger::CurrentSceneIndex() == 1; }));
        RunFrames(3);
        EXPECT_EQ(Said("Arrived by asset"), kept);
    }
}

TEST_F(SceneActions, GoingBackWithoutAPreviousSceneWarnsAndStops)
{
    RunList(R"([{"type": "ActionSceneSwitchPrevious"}, {"type": "ActionComment", "commentText": "Still here"}])");
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("Cannot load previous scene as there is no data stored - is this "
                                                   "the first scene in the game?")));
    EXPECT_FALSE(Said("Still here"));

    RunList(R"([{"type": "ActionScene", "sceneNumber": 1}])");
    ASSERT_TRUE(RunUntil([] { return SceneChanger::CurrentSceneIndex() == 1; }));
    TakeInfos();
    RunList(R"([{"type": "ActionSceneSwitchPrevious"}])");
    EXPECT_TRUE(RunUntil([] { return SceneChanger::CurrentSceneIndex() == 0; }));
}

} // namespace
} // namespace Ovix
