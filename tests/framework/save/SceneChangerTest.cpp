/*
 * Takes the scene changer through direct, asynchronous, preloaded and loading-screen changes, and
 * checks what runs, what is announced and what is refused on the way. A change is only begun by
 * the call; frames have to run before the new scene is active, so tests step with RunFrame or wait
 * with RunUntil. An asynchronous load may be held until it is activated, and a preload is held
 * until a change asks for its scene or scraps it. Indices follow the order in which scenes are
 * written, and a preloadSceneIndex of -1 means that nothing is preloaded.
 */
#include "tests/support/GameTest.h"

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/camera/MainCamera.h"
#include "framework/core/EventManager.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/MainData.h"
#include "framework/save/SceneChanger.h"

#include <filesystem>

namespace Ovix
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Counts the frames that its scene runs.
class Ticker : public Engine::Component
{
public:
    void Update() override { ++frames; }
    int frames = 0;
};

/// Scenes 0 "Main", 1 "B" and 2 "C", each with the framework.
class SceneChanging : public GameTest
{
protected:
    // Main already exists from the base class as index 0. A test that writes one more scene gets
    // index 3, which the loading-scene tests build on.
    SceneChanging()
    {
        WriteGameScene("B");
        WriteGameScene("C", R"({"name": "InC"})");
    }

    // The tests call this before Start, so the settings are in place when the game begins.
    void UseAsyncLoading(bool manualActivation)
    {
        PatchManager("SettingsManager", manualActivation ? R"({"useAsyncLoading": true, "manualSceneActivation": true})"
                                                         : R"({"useAsyncLoading": true})");
    }

    Ref<SceneChanger> Changer() { return VaraZirizev::GetSceneChanger(); }
    static std::string ActiveName() { return Engine::Scenes::Active()->Name(); }
    bool RunUntilActive(std::string name)
    {
        return RunUntil([name] { return ActiveName() == name; });
    }
};

TEST_F(SceneChanging, AHeldSceneWaitsForActivationWhileTheOldSceneRunsOn_AndRefusesASecondChange)
{
    UseAsyncLoading(true);
    Start();
    std::vector<int> awaited;
    const Engine::Subscription watching =
        EventManager::OnAwaitSceneActivation.Subscribe([&](int index) { awaited.push_back(index); });
    const Ref<Ticker> ticker = Add<Ticker>("Ticker");

    EXPECT_TRUE(Changer()->ChangeScene(2, false));
    EXPECT_TRUE(Changer()->IsLoading());
    // A held load reports exactly 1 while it waits, so the equality is reached although the scene
    // is not yet open.
    ASSERT_TRUE(RunUntil([&] { return Changer()->GetLoadingProgress() == 1; }));
    EXPECT_THAT(awaited, ElementsAre(2));

    // Compared after ten frames to show one update per frame: the wait neither pauses the old
    // scene nor runs it twice.
    const int framesWhenReady = ticker->frames;
    RunFrames(10);
    EXPECT_EQ(ActiveName(), "Main");
    EXPECT_EQ(ticker->frames, framesWhenReady + 10) << "the old scene keeps running";
    EXPECT_FLOAT_EQ(Changer()->GetLoadingProgress(), 1);
    EXPECT_FLOAT_EQ(Find<MainCamera>("MainCamera")->GetFadeAlpha(), 0) << "an asynchronous change does not fade";

    TakeWarnings();
    // The second change asks for a different scene, yet it is refused with a warning. The frames
    // that follow show that it did not release the held one either.
    EXPECT_FALSE(Changer()->ChangeScene(1, false));
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(HasSubstr("Cannot switch scene while another scene-loading operation is underway.")));
    RunFrames(3);
    EXPECT_EQ(ActiveName(), "Main");

    Changer()->ActivateLoadedScene();
    ASSERT_TRUE(RunUntilActive("C"));
    EXPECT_TRUE(Find("InC"));
    EXPECT_FALSE(Changer()->IsLoading());
    EXPECT_EQ(Changer()->PreviousSceneIndex(), 0);
    EXPECT_EQ(Changer()->preloadSceneIndex, -1);
    // Still a single entry: neither the refused change nor the activation announced the wait
    // again.
    EXPECT_THAT(awaited, ElementsAre(2));
}

TEST_F(SceneChanging, AnAsynchronousChangeWithoutManualActivationOpensOnceReady)
{
    UseAsyncLoading(false);
    Start();
    std::vector<float> progress;
    Changer()->ChangeScene(1, false);
    // The condition doubles as the sampler: it records the progress each time it is checked, up to
    // the moment B becomes active.
    ASSERT_TRUE(RunUntil([&] {
        progress.push_back(Changer()->loadingProgress);
        return ActiveName() == "B";
    }));
    EXPECT_THAT(progress, Contains(1.f)) << "the held load ends its progress at 1";
    EXPECT_THAT(progress, Not(Contains(0.9f)));
    EXPECT_FALSE(Changer()->IsLoading());
}

TEST_F(SceneChanging, ASynchronousChangeFadesAtOnceAndLeavesAfterTheFrame_AndRecordsWhereItCameFrom)
{
    Start();
    int beforeChange = 0;
    const Engine::Subscription watching = EventManager::OnBeforeChangeScene.Subscribe([&] { ++beforeChange; });

    // The event, the fade and the loading flag all take effect inside this call. The scene itself
    // follows two frames later, so code that runs after the call still sees Main.
    EXPECT_TRUE(Changer()->ChangeScene(1, false));
    EXPECT_EQ(beforeChange, 1);
    EXPECT_FLOAT_EQ(Find<MainCamera>("MainCamera")->GetFadeAlpha(), 1) << "faded out at once";
    EXPECT_TRUE(Changer()->IsLoading());
    RunFrame();
    EXPECT_EQ(ActiveName(), "Main") << "the scene is opened once the frame is over, and applied between frames";
    RunFrame();
    EXPECT_EQ(ActiveName(), "B");
    EXPECT_FALSE(Changer()->IsLoading());
    EXPECT_EQ(Changer()->PreviousSceneIndex(), 0);

    MainData mainData;
    Changer()->SaveMainData(mainData);
    EXPECT_EQ(mainData.previousSceneIndex, 0);
    // A value that this run did not produce, so that reading back 2 proves it came from the loaded
    // data and not from the change above.
    mainData.previousSceneIndex = 2;
    Changer()->LoadMainData(mainData);
    EXPECT_EQ(Changer()->GetPreviousSceneIndex(false), 2);
}

TEST_F(SceneChanging, AChangeThatCannotStartTouchesNothing)
{
    Start();
    int beforeChange = 0;
    const Engine::Subscription watching = EventManager::OnBeforeChangeScene.Subscribe([&] { ++beforeChange; });
    const Ref<MainCamera> camera = Find<MainCamera>("MainCamera");
    TakeWarnings();

    // Changing to the current scene without forcing, or to -1, is refused silently.
    EXPECT_FALSE(Changer()->CanChangeScene(0, false));
    EXPECT_FALSE(Changer()->ChangeScene(0, true)) << "the current scene without a forced reload";
    EXPECT_FALSE(Changer()->ChangeScene(-1, true));
    EXPECT_THAT(TakeWarnings(), IsEmpty());

    // An index past the last scene is warned about, unlike the two cases above. ElementsAre
    // permits one warning for these two calls together.
    EXPECT_FALSE(Changer()->CanChangeScene(7, false));
    EXPECT_FALSE(Changer()->ChangeScene(7, true));
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(HasSubstr("The scene with build index 7 was not found in the Build settings.")));

    EXPECT_EQ(beforeChange, 0);
    EXPECT_FLOAT_EQ(camera->GetFadeAlpha(), 0) << "not faded to black";
    EXPECT_FALSE(Changer()->IsLoading());
    // The frames would bring out a change that had been queued in spite of the refusal.
    RunFrames(3);
    EXPECT_EQ(ActiveName(), "Main");
    EXPECT_TRUE(Changer()->CanChangeScene(1, false));
}

TEST_F(SceneChanging, AReloadOfTheCurrentSceneMakesItAfreshAndAnnouncesTheActiveScene)
{
    Start();
    // A Ref turns empty when its object is destroyed, so testing it inside the callback shows the
    // order: the old scene is gone before the new one is announced.
    const Ref<GameObject> oldCamera = Find("MainCamera");
    int changes = 0;
    const Engine::Subscription watching = Engine::Scenes::OnActiveSceneChanged.Subscribe([&](Ref<Engine::Scene>) {
        ++changes;
        EXPECT_FALSE(oldCamera) << "the old objects are gone before the change is announced";
    });

    // This reloads scene 0 from scene 0, which ChangeScene refuses unless a reload is forced.
    Changer()->ResetCurrentScene();
    ASSERT_TRUE(RunUntil([&] { return changes > 0; }));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ActiveName(), "Main");
    EXPECT_TRUE(Find("MainCamera"));
}

TEST_F(SceneChanging, APreloadedSceneIsUsedByTheChangeToItWithoutLoadingAgain)
{
    UseAsyncLoading(false);
    Start();
    std::vector<int> preloaded;
    const Engine::Subscription watching =
        EventManager::OnCompleteScenePreload.Subscribe([&](int index) { preloaded.push_back(index); });

    Changer()->PreloadScene(2);
    ASSERT_TRUE(RunUntil([&] { return !preloaded.empty(); }));
    EXPECT_THAT(preloaded, ElementsAre(2));
    EXPECT_EQ(Changer()->preloadSceneIndex, 2);
    RunFrames(5);
    EXPECT_EQ(ActiveName(), "Main") << "held until asked for";

    TakeInfos();
    // A second request for the same scene does nothing but log; the scene that is already held
    // stays in use.
    Changer()->PreloadScene(2);
    EXPECT_THAT(TakeInfos(), Contains(HasSubstr("Skipping preload of scene '2' - already preloaded.")));

    // A fresh load would now fail: only the scene already read can open.
    std::filesystem::remove(ContentFolder() + "/scenes/C.json");
    Changer()->ChangeScene(2, false);
    ASSERT_TRUE(RunUntilActive("C"));
    EXPECT_TRUE(Find("InC"));
    EXPECT_EQ(Changer()->preloadSceneIndex, -1);
}

TEST_F(SceneChanging, APreloadScrappedByAChangeElsewhereNeverOpens)
{
    // The synchronous pass has to come first, because a patch stays in the settings and would turn
    // the first pass asynchronous too. Each pass starts and stops its own game.
    for (const bool async : {false, true})
    {
        SCOPED_TRACE(async ? "asynchronous" : "synchronous");
        if (async)
            UseAsyncLoading(false);
        Start();
        std::vector<std::string> loaded;
        const Engine::Subscription watching = Engine::Scenes::OnSceneLoaded.Subscribe(
            [&](Ref<Engine::Scene> scene, Engine::LoadSceneMode) { loaded.push_back(scene->Name()); });

        // Preloading works without the asynchronous setting as well, so the scrapping is tested in
        // both modes.
        Changer()->PreloadScene(2);
        RunFrames(3);
        ASSERT_EQ(Changer()->preloadSceneIndex, 2);
        TakeWarnings();
        Changer()->ChangeScene(1, false);
        EXPECT_THAT(
            TakeWarnings(),
            Contains(HasSubstr("Opening scene 1, but have preloaded scene 2.  Preloaded data will be scrapped.")));
        EXPECT_EQ(Changer()->preloadSceneIndex, -1);
        ASSERT_TRUE(RunUntilActive("B"));
        // Gives the scrapped scene time to open by mistake before the list of loaded scenes is
        // checked.
        RunFrames(5);
        EXPECT_THAT(loaded, ElementsAre("B")) << "the scrapped scene never woke";
        EXPECT_EQ(Engine::Scenes::Loaded().size(), 1u);
        Stop();
    }
}

TEST_F(SceneChanging, ALoadingSceneShowsWhileTheTargetWaitsOutTheDelayInRealTime)
{
    WriteGameScene("Loading", R"({"name": "Spinner"})");
    // The delay of 2 seconds is spent twice, before the target loads and again before it opens, so
    // at least 4 seconds pass in the loading scene.
    PatchManager("SettingsManager", R"({"useAsyncLoading": true, "useLoadingScreen": true,
                                        "loadingSceneIs": "Name", "loadingSceneName": "Loading", "loadingDelay": 2})");
    Start();
    const float changedAt = Engine::Time::RealTime();
    Changer()->ChangeScene(1, false);
    ASSERT_TRUE(RunUntilActive("Loading"));
    const float loadingShownAt = Engine::Time::RealTime();
    ASSERT_TRUE(RunUntilActive("B"));
    EXPECT_GE(Engine::Time::RealTime() - loadingShownAt, 4.f) << "the delay before the load and again before it opens";
    // The whole change has half a second to spare above the two delays; a third delay would bring
    // it to 6 seconds.
    EXPECT_LT(Engine::Time::RealTime() - changedAt, 4.5f);

    // With no delay the change still has to pass through the loading scene and reach its target.
    GetSettings()->loadingDelay = 0;
    Changer()->ChangeScene(2, false);
    ASSERT_TRUE(RunUntilActive("C"));
}

TEST_F(SceneChanging, ScenesAreNamedByTheirFilesAndAnUnknownNameGivesTheFirstScene)
{
    Start();
    TakeWarnings();
    EXPECT_EQ(Changer()->NameToIndex("C"), 2);
    EXPECT_EQ(Changer()->IndexToName(1), "B");
    EXPECT_THAT(TakeWarnings(), IsEmpty());

    // The answer 0 is also the index of a real scene, Main, so the warning is the only sign that
    // the name was not found.
    EXPECT_EQ(Changer()->NameToIndex("Nowhere"), 0);
    EXPECT_EQ(Changer()->IndexToName(9), "");
    EXPECT_FALSE(Changer()->GetSceneInfo(-1));
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(HasSubstr("The scene named 'Nowhere' was not found in the Build settings."),
                            HasSubstr("The scene with build index 9 was not found in the Build settings."),
                            HasSubstr("The scene with build index -1 was not found in the Build settings.")));

    // Progress is 0 with a warning when asynchronous loading is off, so 0 alone does not mean that
    // a load has just begun.
    EXPECT_FLOAT_EQ(Changer()->GetLoadingProgress(), 0);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Cannot get the loading progress because asynchronous loading "
                                                      "is not enabled in the Settings Manager.")));
}

TEST_F(SceneChanging, TheStartOffsetIsSpentByTheFirstStartPosition)
{
    Start();
    // The offset is added once and then cleared: (1, 2, 0) + (3, 0, 0) gives (4, 2, 0), and the
    // second call returns its own (3, 0, 0).
    Changer()->relativePosition = {1, 2, 0};
    EXPECT_THAT(Changer()->GetStartPosition({3, 0, 0}), IsNear(Vector3(4, 2, 0)));
    EXPECT_THAT(Changer()->GetStartPosition({3, 0, 0}), IsNear(Vector3(3, 0, 0)));

    // An old offset is put in place first, so that the zero below shows it being overwritten and
    // not just left unset.
    Changer()->relativePosition = {1, 2, 0};
    Changer()->SetRelativePosition({});
    EXPECT_THAT(Changer()->relativePosition, IsNear(Vector3(0, 0, 0))) << "no player and no marker: no offset";
}

TEST_F(SceneChanging, AnObjectScheduledForDeletionLastsTheFrame_AndItsRunningListIsKilled)
{
    Start();
    // The pause of 5 seconds keeps the list running when it is scheduled. The plain object has no
    // list, so it adds no warning.
    const Ref<Cutscene> list = RunList(R"([{"type": "ActionPause", "timeToPause": 5}])", "Waiting");
    const Ref<GameObject> plain = AddObject("Plain");
    TakeWarnings();

    // The running list is killed and warned about during this call, while the object itself lasts
    // until the frame ends.
    Changer()->ScheduleForDeletion(list->GetGameObject());
    Changer()->ScheduleForDeletion(plain);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("The ActionList 'Waiting' is being removed from the scene while "
                                                      "running!  Killing it now to prevent hanging.")));
    EXPECT_TRUE(plain) << "it lasts until the frame ends";
    RunFrame();
    EXPECT_FALSE(plain);
    EXPECT_FALSE(list);
}

TEST_F(SceneChanging, ASceneLeftWithItsDataStoredComesBackAsItWasLeft)
{
    // The constant ID is what ties the stored transform to the Barrel that is made afresh on the
    // return; the old object does not survive the change.
    WriteGameScene("Main", R"({"name": "Barrel", "components": [{"type": "RememberTransform", "constantID": 10}]})");
    Start();
    Find("Barrel")->GetTransform()->SetPosition({3, 1, 0});

    // The second argument asks for the scene's data to be stored before it is left.
    ASSERT_TRUE(Changer()->ChangeScene(1, true));
    ASSERT_TRUE(RunUntilActive("B"));
    ASSERT_TRUE(Changer()->ChangeScene(0, true));
    ASSERT_TRUE(RunUntilActive("Main"));
    RunFrame();
    EXPECT_THAT(Find("Barrel")->GetTransform()->Position(), IsNear(Vector3(3, 1, 0)));

    // A third place, different from the stored one, so the last check tells which was used.
    // Leaving without storing keeps the record of the first departure, and the Barrel returns to
    // (3, 1, 0), not to (-2, 0, 0).
    Find("Barrel")->GetTransform()->SetPosition({-2, 0, 0});
    ASSERT_TRUE(Changer()->ChangeScene(1, false)) << "left without storing";
    ASSERT_TRUE(RunUntilActive("B"));
    ASSERT_TRUE(Changer()->ChangeScene(0, true));
    ASSERT_TRUE(RunUntilActive("Main"));
    RunFrame();
    EXPECT_THAT(Find("Barrel")->GetTransform()->Position(), IsNear(Vector3(3, 1, 0)));
}

TEST_F(SceneChanging, ALoadingSceneDiscardsAPreloadOfItsTarget_WhichThenLoadsAfresh)
{
    WriteGameScene("Loading");
    PatchManager("SettingsManager", R"({"useAsyncLoading": true, "useLoadingScreen": true, "loadingScene": 3})");
    Start();
    std::vector<std::string> loaded;
    const Engine::Subscription watching = Engine::Scenes::OnSceneLoaded.Subscribe(
        [&](Ref<Engine::Scene> scene, Engine::LoadSceneMode) { loaded.push_back(scene->Name()); });
    // Preloads the very scene that is asked for next. Without a loading scene that change would
    // use it, as in the earlier preload test.
    Changer()->PreloadScene(2);
    RunFrames(3);
    ASSERT_EQ(Changer()->preloadSceneIndex, 2);

    TakeWarnings();
    Changer()->ChangeScene(2, false);
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("Cannot use preloaded scene 2 because the loading scene overrides "
                                                   "it - discarding preloaded data.")));
    ASSERT_TRUE(RunUntilActive("C"));
    // C appears once, after Loading: the discarded preload is never announced as loaded, and the
    // scene that opens comes from a new load.
    EXPECT_THAT(loaded, ElementsAre("Loading", "C"));
}

} // namespace
} // namespace Ovix
