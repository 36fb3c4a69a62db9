/*
 * Covers loading and unloading scenes: what happens to the old objects, when the new ones wake,
 * and what becomes of requests that are held, dropped or refused. The fixture writes three scenes
 * with one recorder each and notes the scene events in the same journal as the callbacks, so that
 * one list shows how the two interleave. Requests are only queued when made and take effect in a
 * later frame, so tests ask first, then run frames, then look at the loaded scenes.
 */
#include "tests/engine/scene/Recorder.h"
#include "tests/support/EngineTest.h"

#include "engine/core/Files.h"

#include "engine/scene/Application.h"
#include "engine/scene/Phase.h"
#include "engine/scene/Scenes.h"

#include <filesystem>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

// The hook below is registered for the whole program and runs at the start of other tests too.
// This flag keeps it idle except in the one test that sets it.
bool makeEarlyObject = false;

void MakeEarlyObject()
{
    if (makeEarlyObject)
        Engine::GameObject::Create("Early")->AddComponent<Recorder>();
}

const Engine::PhaseHook makeEarly(Engine::Phase::BeforeFirstScene, &MakeEarlyObject);

class SceneLoading : public EngineTest
{
protected:
    SceneLoading()
    {
        Journal::Clear();
        WriteScene("Main", R"({"name": "A", "components": [{"type": "Recorder"}]})");
        WriteScene("Second", R"({"name": "B", "components": [{"type": "Recorder"}]})");
        WriteScene("Third", R"({"name": "C", "components": [{"type": "Recorder"}]})");
        // Unlike the other two events, this one passes the build index and not a handle to the
        // scene.
        subscriptions += Engine::Scenes::OnSceneUnloaded.Subscribe(
            [](int index) { Journal::Note("unloaded " + std::to_string(index)); });
        subscriptions += Engine::Scenes::OnActiveSceneChanged.Subscribe(
            [](Engine::Ref<Engine::Scene> scene) { Journal::Note("active " + scene->Name()); });
        subscriptions +=
            Engine::Scenes::OnSceneLoaded.Subscribe([](Engine::Ref<Engine::Scene> scene, Engine::LoadSceneMode mode) {
                Journal::Note("loaded " + scene->Name() + (mode == Engine::LoadSceneMode::Single ? " alone" : " too"));
            });
    }

    // Gives the names in the engine's own order, so tests can check the order of loading as well
    // as the set.
    static std::vector<std::string> LoadedNames()
    {
        std::vector<std::string> names;
        for (const Engine::Ref<Engine::Scene>& scene : Engine::Scenes::Loaded())
            names.push_back(scene->Name());
        return names;
    }

    // A member, so that the subscriptions last beyond the constructor and through the whole test.
    Engine::Subscriptions subscriptions;
};

TEST_F(SceneLoading, TheFirstSceneIsActiveAndKnownByIndexAndName)
{
    Start();
    EXPECT_EQ(Engine::Scenes::Active()->Name(), "Main");
    EXPECT_EQ(Engine::Scenes::CountInBuild(), 3);
    // Indices count from 0 in the order in which the fixture wrote the scenes: Main 0, Second 1,
    // Third 2. An unknown name gives -1, and an index out of range gives an empty name.
    EXPECT_EQ(Engine::Scenes::IndexInBuild("Third"), 2);
    EXPECT_EQ(Engine::Scenes::IndexInBuild("Nowhere"), -1);
    EXPECT_EQ(Engine::Scenes::NameInBuild(1), "Second");
    EXPECT_EQ(Engine::Scenes::NameInBuild(9), "");
    EXPECT_EQ(Engine::Scenes::FindLoaded(0), Engine::Scenes::Active());
}

TEST_F(SceneLoading, ASingleLoadDestroysTheOldSceneAndActivatesTheNewBeforeItWakes)
{
    Start();
    const Engine::Ref<Engine::GameObject> a = Find("A");
    const Engine::Ref<Engine::Scene> main = Engine::Scenes::Active();
    Journal::Clear();

    ASSERT_TRUE(Engine::Scenes::Load(1));
    // Load only accepts the request. The old scene stays untouched until the next frame.
    EXPECT_THAT(Journal::Take(), IsEmpty());
    RunFrame();
    // The old scene is gone before anything of the new one wakes. "active Second" is noted after
    // B's wake although the scene was already active by then, as B's flag below shows: the change
    // comes first, and the event that tells of it later.
    EXPECT_THAT(Journal::Take(), ElementsAre("A.OnDisable", "A.OnDestroy", "unloaded 0", "B.Awake", "B.OnEnable",
                                             "active Second", "loaded Second alone", "B.Start", "B.Update"));
    EXPECT_FALSE(a);
    EXPECT_FALSE(main);
    EXPECT_TRUE(Find<Recorder>("B")->sceneWasActiveAtWake);
    EXPECT_THAT(LoadedNames(), ElementsAre("Second"));
}

TEST_F(SceneLoading, LoadsApplyBetweenFramesInTheOrderAskedFor)
{
    Start();
    ASSERT_TRUE(Engine::Scenes::Load(2, Engine::LoadSceneMode::Additive));
    ASSERT_TRUE(Engine::Scenes::Load(1, Engine::LoadSceneMode::Additive));
    Journal::Clear();
    RunFrame();
    // Third comes before Second because it was asked for first; the build index plays no part.
    EXPECT_THAT(LoadedNames(), ElementsAre("Main", "Third", "Second"));
    EXPECT_EQ(Engine::Scenes::Active()->Name(), "Main");
    const std::vector<std::string> frame = Journal::Take();
    EXPECT_LT(Journal::First(frame, "Awake"), Journal::First(frame, "Start"));
    EXPECT_THAT(frame, testing::Contains("loaded Third too"));

    Engine::Scenes::Load(1);
    // The single load asked for first clears all three scenes, and Main is then opened again
    // beside Second. In the opposite order, Second would be left alone.
    Engine::Scenes::Load(0, Engine::LoadSceneMode::Additive);
    RunFrame();
    EXPECT_THAT(LoadedNames(), ElementsAre("Second", "Main"));
    EXPECT_EQ(Engine::Scenes::Active()->Name(), "Second");
}

TEST_F(SceneLoading, UnloadingTheActiveSceneMakesAnotherActiveButTheLastStays)
{
    Start();
    Engine::Scenes::Load(1, Engine::LoadSceneMode::Additive);
    RunFrame();
    Journal::Clear();

    const std::shared_ptr<Engine::SceneOperation> unloading = Engine::Scenes::Unload(0);
    ASSERT_TRUE(unloading);
    RunFrame();
    EXPECT_TRUE(unloading->isDone);
    // B started in an earlier frame, so only its Update appears here. Another scene becomes active
    // only after the old one has been unloaded.
    EXPECT_THAT(Journal::Take(), ElementsAre("A.OnDisable", "A.OnDestroy", "unloaded 0", "active Second", "B.Update"));
    EXPECT_EQ(Engine::Scenes::Active()->Name(), "Second");

    // Second is now the only scene. The request is refused with a warning, so that at least one
    // scene stays loaded.
    Engine::Scenes::Unload(1);
    RunFrame();
    EXPECT_THAT(LoadedNames(), ElementsAre("Second"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("last loaded scene")));
}

TEST_F(SceneLoading, AHeldAsyncLoadRestsAtReadyWhileLaterRequestsGoAhead)
{
    Start();
    const std::shared_ptr<Engine::SceneOperation> loading = Engine::Scenes::LoadAsync(1);
    ASSERT_TRUE(loading);
    // Must be set before the next frame runs, as an unheld load opens by itself soon after.
    loading->allowActivation = false;
    Journal::Clear();

    RunFrames(3);
    EXPECT_FLOAT_EQ(loading->progress, Engine::SceneOperation::readyProgress);
    EXPECT_FALSE(loading->isDone);
    EXPECT_THAT(Journal::Take("Awake"), IsEmpty());

    // The held load was asked for first but does not block the queue, so Third opens while it
    // waits.
    Engine::Scenes::Load(2, Engine::LoadSceneMode::Additive);
    RunFrame();
    EXPECT_THAT(LoadedNames(), ElementsAre("Main", "Third"));

    loading->allowActivation = true;
    RunFrame();
    EXPECT_TRUE(loading->isDone);
    EXPECT_FLOAT_EQ(loading->progress, 1);
    // The released load is a single one, so it replaces not only Main but also Third, which was
    // opened after the load had been asked for.
    EXPECT_THAT(LoadedNames(), ElementsAre("Second"));
}

TEST_F(SceneLoading, AnAsyncLoadIsReadyAfterAFrameAndOpensAFrameLater)
{
    Start();
    const std::shared_ptr<Engine::SceneOperation> loading =
        Engine::Scenes::LoadAsync(1, Engine::LoadSceneMode::Additive);
    // The steps are progress 0 when asked, ready after one frame and open after the second. The
    // three frames that the tests of held loads run would therefore be enough to open a load that
    // is not held.
    EXPECT_EQ(loading->progress, 0);
    RunFrame();
    EXPECT_FLOAT_EQ(loading->progress, Engine::SceneOperation::readyProgress);
    EXPECT_THAT(LoadedNames(), ElementsAre("Main"));
    RunFrame();
    EXPECT_TRUE(loading->isDone);
    EXPECT_THAT(LoadedNames(), ElementsAre("Main", "Second"));
}

TEST_F(SceneLoading, AHeldLoadThatNobodyKeepsIsDropped)
{
    Start();
    // The returned pointer dies at the end of this statement. No caller is left who could ever
    // allow the activation, so the request is dropped instead of waiting forever.
    Engine::Scenes::LoadAsync(1)->allowActivation = false;
    RunFrames(3);
    EXPECT_THAT(LoadedNames(), ElementsAre("Main"));
    // The journal was not cleared after Start, so the one entry is the wake of the first scene.
    EXPECT_THAT(Journal::Take("Awake"), ElementsAre("A.Awake"));
}

TEST_F(SceneLoading, ABadRequestIsRefusedAndUnloadsNothing)
{
    // Ghost is in the list at index 3 but has no file, while index 7 below is not in the list at
    // all. These are two different ways to fail.
    PatchContent("game.json", R"({"scenes": ["Main", "Second", "Third", "Ghost"]})");
    Start();
    EXPECT_FALSE(Engine::Scenes::Load(7));
    EXPECT_FALSE(Engine::Scenes::LoadAsync(3));
    // Both errors are there before any frame has run: a request is checked when it is made, so a
    // bad one cannot first take the current scene away.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no scene 7"), HasSubstr("scenes/Ghost.json")));
    RunFrame();
    EXPECT_THAT(LoadedNames(), ElementsAre("Main"));
}

TEST_F(SceneLoading, KeptObjectsSurviveASingleLoadAndAreFoundLast)
{
    Start();
    const Engine::Ref<Recorder> kept = Add<Recorder>("Kept");
    Engine::KeepAcrossScenes(kept->GetGameObject());
    // The object moves to a scene of its own, which a single load does not unload.
    EXPECT_EQ(kept->GetGameObject()->GetScene(), Engine::Scenes::KeepAlive());
    Engine::Scenes::Load(1);
    RunFrame();
    EXPECT_TRUE(kept);
    // Kept is older than B, but the keep-alive scene is searched after the ordinary ones.
    EXPECT_EQ(Engine::FindObjectOfType<Recorder>()->Name(), "B");
    EXPECT_EQ(Engine::FindObjectsOfType<Recorder>().back(), kept);
}

TEST_F(SceneLoading, ObjectsMadeBeforeTheFirstSceneGoToTheKeepAliveScene)
{
    makeEarlyObject = true;
    Start();
    // Reset at once, since the flag outlives this test and the hook would act on later starts.
    makeEarlyObject = false;
    const Engine::Ref<Engine::GameObject> early = Find("Early");
    EXPECT_EQ(early->GetScene(), Engine::Scenes::KeepAlive());
    EXPECT_EQ(Engine::Scenes::KeepAlive()->BuildIndex(), -1);
    EXPECT_TRUE(early->GetComponent<Recorder>()->IsActiveAndEnabled());
    // Early was made before the first scene was opened, so it also starts before A.
    EXPECT_THAT(Journal::Take("Start"), ElementsAre("Early.Start", "A.Start"));
}

TEST_F(SceneLoading, AMissingFirstSceneOrContentFolderEndsTheStartWithAMessage)
{
    std::filesystem::remove(ContentFolder() + "/scenes/Main.json");
    // TryLoad reports the failure as a result, which suits a start that is meant to fail.
    EXPECT_FALSE(TryLoad());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("scenes/Main.json")));

    // Now the folder itself is gone, which is told apart from a missing scene by a message of its
    // own.
    std::filesystem::remove_all(ContentFolder());
    EXPECT_FALSE(TryLoad());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("content folder")));
}

TEST_F(SceneLoading, TheDataPathEndsInTheProductNameMadeSafe)
{
    PatchContent("game.json", R"({"productName": "../Harbour: Tale"})");
    Start();
    // "../Harbour: Tale" becomes "_Harbour_ Tale": the leading dots are gone, the slash and the
    // colon have each turned into an underscore, and the space stays. The name is thus a single
    // folder and cannot lead up to the parent.
    EXPECT_TRUE(Engine::Application::DataPath().ends_with("/_Harbour_ Tale/data")) << Engine::Application::DataPath();
}

TEST_F(SceneLoading, AProductNameTooLongForAFolderIsCutBetweenCodePointsAndTheGameStillSaves)
{
    // 300 bytes of two-byte letters: the cut falls inside the 128th, which goes whole.
    std::string name;
    for (int i = 0; i < 150; ++i)
        name += "\u00e9";
    PatchContent("game.json", R"({"productName": ")" + name + R"("})");
    Start();
    EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr("game.json: productName: 300 bytes are too many")));
    // The path ends in the product's folder and then "data", so the parent's last part is the
    // shortened name.
    const std::string folder = std::filesystem::path(Engine::Application::DataPath()).parent_path().filename();
    // 127 whole letters of two bytes each.
    EXPECT_EQ(folder.size(), 254u);
    // No value means no error. Writing a real file shows that the file system accepts a folder
    // name of this length.
    EXPECT_EQ(Engine::Files::WriteSafely(Engine::Application::DataPath() + "/saved", "whole"), std::nullopt);
}

} // namespace
