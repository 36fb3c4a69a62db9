/*
 * Checks which of a scene's three entry lists runs when a save is loaded, when the scene is
 * entered plainly and when a variable changes. Counting cutscenes stand in for the lists, so the
 * tests can call the scene's entry points directly and read the counters.
 */
#include "framework/actionlists/Cutscene.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/StateHandler.h"
#include "tests/support/GameTest.h"

using namespace Ovix;

namespace
{

/// Counts its runs instead of running actions.
class CountedCutscene : public Cutscene
{
public:
    int runs = 0;
    void Interact() override { ++runs; }
};

class SceneEntryLists : public GameTest
{
protected:
    void SetUp() override
    {
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        Start();
        scene = GetSceneSettings();
        onStart = Add<CountedCutscene>("OnStart");
        onLoad = Add<CountedCutscene>("OnLoad");
        onVarChange = Add<CountedCutscene>("OnVarChange");
        // The lists are put in place only after Start, so the scene's own start-up cannot add to
        // the counts.
        scene->cutsceneOnStart = onStart;
        scene->cutsceneOnLoad = onLoad;
        scene->cutsceneOnVarChange = onVarChange;
    }

    Ref<SceneSettings> scene;
    Ref<CountedCutscene> onStart, onLoad, onVarChange;
};

} // namespace

TEST_F(SceneEntryLists, LoadingASaveRunsOnlyTheLoadList)
{
    // Arms the settings' on-start list again, so that the flag shows which of the two calls below
    // spends it.
    GetStateHandler()->CanGlobalOnStart();
    scene->OnLoad();
    EXPECT_EQ(onLoad->runs, 1);
    EXPECT_EQ(onStart->runs, 0);
    EXPECT_FALSE(GetStateHandler()->runAtLeastOnce) << "the settings' on-start list is left for a plain entry";

    scene->OnStart();
    EXPECT_EQ(onStart->runs, 1);
    EXPECT_TRUE(GetStateHandler()->runAtLeastOnce);
    scene->RunVarChangeList();
    EXPECT_EQ(onVarChange->runs, 1);
}

TEST_F(SceneEntryLists, ListsFromAssetsLeaveTheSceneListsAlone)
{
    scene->actionListSource = ActionListSource::AssetFile;
    scene->PlayStartCutscene();
    scene->OnLoad();
    scene->RunVarChangeList();
    // Counts never go below zero, so a sum of zero proves that none of the three ran.
    EXPECT_EQ(onStart->runs + onLoad->runs + onVarChange->runs, 0);
}
