/*
 * Runs action lists with a scene action in a started game and checks which scene is active
 * afterwards, whether the list went on to its comment, and what the scene changer remembers. The
 * fixture's constructor writes a second scene, "Cellar", before a test starts the game. A real
 * switch is awaited over the frames it takes, while a preload has to leave "Main" active.
 */
#include "tests/support/GameTest.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/SceneChanger.h"

namespace Ovix
{
namespace
{

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class SceneSwitching : public GameTest
{
protected:
    SceneSwitching() { WriteGameScene("Cellar"); }

    static std::string ActiveName() { return Engine::Scenes::Active()->Name(); }
};

TEST_F(SceneSwitching, ASwitchByNameLeavesTheSceneAndEndsTheSceneList)
{
    Start();
    RunList(R"([{"type": "ActionScene", "chooseSceneBy": "Name", "sceneName": "Cellar"},
                {"type": "ActionComment", "commentText": "Still here"}])");
    ASSERT_TRUE(RunUntil([] { return ActiveName() == "Cellar"; }));
    // The comment stands after the scene action, so its absence from the log shows that the list
    // ended with the switch.
    EXPECT_THAT(TakeInfos(), Not(Contains(HasSubstr("Still here"))));
    EXPECT_EQ(VaraZirizev::GetSceneChanger()->PreviousSceneIndex(), 0);
}

TEST_F(SceneSwitching, APreloadLetsTheListGoOn_ButNotWithALoadingScene)
{
    PatchManager("SettingsManager", R"({"useAsyncLoading": true})");
    Start();
    RunList(R"([{"type": "ActionScene", "sceneNumber": 1, "onlyPreload": true},
                {"type": "ActionComment", "commentText": "Going on"}])");
    EXPECT_THAT(TakeInfos(), Contains(HasSubstr("Going on")));
    ASSERT_TRUE(RunUntil([] { return VaraZirizev::GetSceneChanger()->preloadSceneIndex == 1; }));
    // A few more frames, so that a preload that went on to switch scenes would show.
    RunFrames(3);
    EXPECT_EQ(ActiveName(), "Main");
    Stop();

    PatchManager("SettingsManager", R"({"useLoadingScreen": true, "loadingScene": 1})");
    Start();
    TakeWarnings();
    RunList(R"([{"type": "ActionScene", "sceneNumber": 1, "onlyPreload": true}])");
    EXPECT_THAT(
        TakeWarnings(),
        Contains(HasSubstr("Scenes cannot be preloaded when loading scenes are used in the Settings Manager.")));
    // -1 means that no scene is preloaded: the refused action did not record scene 1.
    EXPECT_EQ(VaraZirizev::GetSceneChanger()->preloadSceneIndex, -1);
}

} // namespace
} // namespace Ovix
