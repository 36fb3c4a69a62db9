/*
 * Checks which of two border overlays shows in each scene, depending on the scene lists in the
 * settings. UseBorders must come before Start, as it patches the settings the game starts with.
 * Enter then changes scene and lets it settle, and Shown reads the choice from the active flags of
 * the two overlays.
 */
#include "tests/support/PortingTest.h"

#include "engine/scene/Scenes.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SceneChanger.h"

#include <gmock/gmock.h>

namespace Kestrum
{
namespace
{

class BordersSwitcherTest : public PortingTest
{
protected:
    BordersSwitcherTest()
    {
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        WriteContent("templates/MovieBorders.json", R"({"name": "MovieBorders"})");
        WriteContent("templates/SceneBorders.json", R"({"name": "SceneBorders"})");
        for (const char* scene : {"Intro", "Credits", "Both"})
            WriteGameScene(scene);
    }

    // "Both" is in both lists, which shows that forbidding a scene outranks its being a movie
    // scene. "Main" is in neither and gets the scene borders.
    void UseBorders()
    {
        PatchSettings(R"({"_borders": {"_movieBordersPrefab": "templates/MovieBorders.json",
            "_sceneBordersPrefab": "templates/SceneBorders.json",
            "_forbiddenScenes": ["Credits", "Both"], "_movieScenes": ["Intro", "Both"]}})");
    }

    void Enter(std::string_view scene)
    {
        // A failed ASSERT leaves only this helper, not the calling test. The change takes frames
        // to happen, and two more pass before the overlays are read.
        ASSERT_TRUE(Ovix::VaraZirizev::GetSceneChanger()->ChangeScene(Engine::Scenes::IndexInBuild(scene), false));
        ASSERT_TRUE(RunUntil([&] { return Engine::Scenes::Active()->Name() == scene; }));
        RunFrames(2);
    }

    /// Which overlays show: "movie", "scene", both or neither.
    std::string Shown()
    {
        // Both overlays must exist, hidden or not, so this is only for tests that called
        // UseBorders.
        std::string shown;
        if (Find("MovieBorders")->ActiveSelf())
            shown += "movie";
        if (Find("SceneBorders")->ActiveSelf())
            shown += shown.empty() ? "scene" : " scene";
        return shown.empty() ? "none" : shown;
    }
};

TEST_F(BordersSwitcherTest, EachSceneShowsItsOverlayAndAForbiddenSceneNone)
{
    UseBorders();
    Start();
    RunFrame();
    EXPECT_EQ(Shown(), "scene");
    struct Case
    {
        std::string_view scene;
        std::string shown;
    };
    for (const Case& c : {Case{"Intro", "movie"}, Case{"Credits", "none"}, Case{"Both", "none"}, Case{"Main", "scene"}})
    {
        SCOPED_TRACE(c.scene);
        Enter(c.scene);
        EXPECT_EQ(Shown(), c.shown);
    }
    // The copies are the ones made at start-up, kept across scenes.
    EXPECT_EQ(Find("MovieBorders")->GetScene(), Engine::Scenes::KeepAlive());
}

TEST_F(BordersSwitcherTest, LoadingASaveInTheSameSceneMakesTheSameChoice)
{
    UseBorders();
    Start();
    Enter("Intro");
    Ovix::SaveSystem::SaveGame(1);
    RunFrames(2);
    // Hidden by hand, so that only a fresh choice after the load can bring it back.
    Find("MovieBorders")->SetActive(false);
    Ovix::SaveSystem::LoadGame(1);
    ASSERT_TRUE(RunUntil([&] { return Find("MovieBorders")->ActiveSelf(); }, 5));
    EXPECT_EQ(Shown(), "movie");
}

TEST_F(BordersSwitcherTest, WithoutTemplatesNothingShowsAndNothingFails)
{
    // The template files exist here too, but no setting names them.
    Start();
    Enter("Intro");
    // The overlays would be kept in this scene, so its roots are where a stray one would turn up.
    for (const Engine::Ref<Engine::Transform>& root : Engine::Scenes::KeepAlive()->Roots())
        EXPECT_THAT(root->GetGameObject()->Name(), testing::Not(testing::HasSubstr("Borders")));
}

} // namespace
} // namespace Kestrum
