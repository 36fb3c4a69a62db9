/*
 * Drives the framework's start-up through scene loads, restarts and broken set-ups. Tests write,
 * patch or remove content, let Start or Restart read it, then open scenes and compare the hub's
 * static state, the state handler and the logged messages. The persistent engine outlives
 * single-mode loads, so state left on its handler by one scene is still there in the next. Taking
 * messages also empties the log, so a check sees only what was logged since the previous take, and
 * the order of the takes matters.
 */
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "framework/characters/Player.h"
#include "framework/core/EventManager.h"
#include "framework/core/MultiSceneChecker.h"
#include "framework/core/RuntimeLanguages.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SceneChanger.h"
#include "framework/save/SubScene.h"
#include "tests/support/GameTest.h"

#include <algorithm>
#include <filesystem>

using namespace Ovix;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace
{

// Counts objects by name in the loaded scenes and in the keep-alive scene. The latter is visited
// separately because it is not among the loaded ones; if it were, the single persistent engine
// would be counted twice.
int CountPersistentEngines()
{
    int count = 0;
    auto visit = [&](GameObject& object) { count += object.Name() == "PersistentEngine"; };
    for (const Ref<Engine::Scene>& scene : Engine::Scenes::Loaded())
        scene->ForEachObject(true, visit);
    Engine::Scenes::KeepAlive()->ForEachObject(true, visit);
    return count;
}

class SceneStartUp : public GameTest
{
protected:
    /// Loads a scene in single mode and runs the frame that opens it.
    void Open(const std::string& name)
    {
        // A failed assertion in here returns from Open only, so the calling test carries on with
        // its remaining checks.
        ASSERT_TRUE(Engine::Scenes::Load(Engine::Scenes::IndexInBuild(name)));
        RunFrame();
        ASSERT_EQ(Engine::Scenes::Active()->Name(), name);
    }
};

} // namespace

TEST_F(SceneStartUp, OnePersistentEngineServesEveryScene_AndTheOnStartListIsArmedOncePerRun)
{
    WriteGameScene("B");
    PatchManager("SettingsManager", R"({"actionListOnStart": "lists/OnStart.json"})");
    WriteContent("lists/OnStart.json", R"({"type": "ActionListAsset", "actionListType": "RunInBackground",
                   "actions": [{"type": "ActionComment", "commentText": "The game begins."}]})");
    // Recognises a run of the list by the text of its one comment action. Taking the infos empties
    // them, so the result covers only the time since the previous call.
    auto runsOfTheList = [this] {
        return std::ranges::count_if(TakeInfos(), [](const std::string& message) {
            return message.find("The game begins.") != std::string::npos;
        });
    };
    Start();
    EXPECT_EQ(runsOfTheList(), 1);

    const Ref<GameObject> persistent = GetPersistentEngine();
    const Ref<StateHandler> handler = GetStateHandler();
    ASSERT_TRUE(persistent);
    // The keep-alive scene is not closed by a single-mode load, which is how the same object and
    // handler can still serve B below.
    EXPECT_EQ(persistent->GetScene(), Engine::Scenes::KeepAlive());
    EXPECT_TRUE(handler->runAtLeastOnce);
    EXPECT_EQ(CountPersistentEngines(), 1);

    Open("B");
    EXPECT_EQ(runsOfTheList(), 0) << "the on-start list runs once a run";
    EXPECT_EQ(GetPersistentEngine(), persistent);
    EXPECT_EQ(GetStateHandler(), handler);
    EXPECT_EQ(CountPersistentEngines(), 1);
    EXPECT_TRUE(handler->CanRun()) << "the new scene's hub is the active one";
    EXPECT_EQ(handler->activeVaraZirizev->GetGameObject()->GetScene()->Name(), "B");
    // The result tells whether the list ran. It is false while runAtLeastOnce is set and true
    // after CanGlobalOnStart has armed the list, as the end of this test shows.
    EXPECT_FALSE(handler->PlayGlobalOnStart()) << "the on-start list ran in the first scene only";

    // Unlike the plain load of B, a restart arms the on-start list again, so entering Main runs it
    // a second time. The persistent engine itself is kept, not made anew.
    VaraZirizev::RestartGame(true, Engine::Scenes::IndexInBuild("Main"));
    ASSERT_TRUE(RunUntil([] { return Engine::Scenes::Active()->Name() == "Main"; }));
    EXPECT_EQ(runsOfTheList(), 1) << "and again after a restart";
    EXPECT_EQ(GetPersistentEngine(), persistent);
    EXPECT_EQ(CountPersistentEngines(), 1);
    EXPECT_TRUE(handler->runAtLeastOnce) << "the restart re-armed the list and the scene ran it";
    EXPECT_FALSE(handler->PlayGlobalOnStart());
    handler->CanGlobalOnStart();
    EXPECT_TRUE(handler->PlayGlobalOnStart());
    EXPECT_EQ(runsOfTheList(), 1);
}

TEST_F(SceneStartUp, UnassignedManagersAreNamedInOrder_AndTheFrameworkStaysDown)
{
    // Menu is unassigned first, yet the message names Speech first: the order is the framework's
    // own and does not follow these calls.
    UnassignManager("MenuManager");
    UnassignManager("SpeechManager");
    Start();

    EXPECT_THAT(TakeErrors(),
                ElementsAre(StartsWith("Unassigned Ovix Manager(s): Speech, Menu - all Managers must be assigned in "
                                       "the Ovix Game Editor window for Ovix to initialise")));
    // Start-up ends before the persistent engine is made, so both lookups give empty handles
    // instead of half-built objects.
    EXPECT_FALSE(GetPersistentEngine());
    EXPECT_FALSE(GetStateHandler());
}

TEST_F(SceneStartUp, WithoutReferencesTheFrameworkStaysDown)
{
    std::filesystem::remove(ContentFolder() + "/resources/References.json");
    Start();

    // ElementsAre admits no second error, so absent references must not also bring a complaint
    // about the managers.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(StartsWith("No References object found. Please set one using the main Ovix window")));
    EXPECT_FALSE(GetPersistentEngine());
}

TEST_F(SceneStartUp, MissingPiecesOfTheGameEngineAreReported)
{
    // The scene is spelled out in full so that one piece can be left out at a time: first the
    // MultiSceneChecker, then the main camera.
    WriteScene("Main", R"({"name": "GameEngine", "components": [{"type": "VaraZirizev"}, {"type": "SceneSettings"}]})");
    Start();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("A 'MultiSceneChecker' component must be attached")));

    WriteScene("Main", R"({"name": "GameEngine", "components": [{"type": "VaraZirizev"},
                            {"type": "MultiSceneChecker"}, {"type": "EventManager"}, {"type": "SceneSettings"}]})");
    // Main was rewritten on disk, so the framework has to be started again to read it. The first
    // error was already taken and cannot show up in the next check.
    Restart();
    EXPECT_THAT(TakeErrors(),
                ElementsAre(StartsWith("No MainCamera found - please click 'Organise room objects' in the Scene "
                                       "Manager to create one.")));
    EXPECT_TRUE(GetStateHandler()) << "the framework comes up all the same";
}

TEST_F(SceneStartUp, AnInScenePlayerBecomesTheActivePlayerUnderANumberOfItsScene)
{
    WriteGameScene("Second");
    WriteGameScene("Third", R"({"name": "Hero", "components": [{"type": "Player", "id": -1}]})");
    Start();
    // Main has no player. Taking the warning here also keeps it out of the check after the third
    // scene has opened.
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(StartsWith("No Player found - this can be assigned in the Settings Manager.")));

    ASSERT_TRUE(Engine::Scenes::Load(2));
    RunFrame();
    const Ref<Player> hero = Find<Player>("Hero");
    EXPECT_EQ(VaraZirizev::GetPlayer(), hero);
    // Hero was placed with id -1 in the scene with build index 2, and start-up gives it -4
    // instead. The save system reports that same number as the current player, so the two have to
    // change together.
    EXPECT_EQ(hero->id, -4);
    EXPECT_TRUE(hero->IsLocalPlayer());
    EXPECT_EQ(VaraZirizev::GetSaveSystem()->CurrentPlayerID(), -4);
    EXPECT_EQ(hero->GetGameObject()->GetScene()->Name(), "Third") << "a local player stays in its scene";
    EXPECT_THAT(TakeWarnings(), ElementsAre(StartsWith("No default PlayerStart was found.")))
        << "and no missing player";
}

TEST_F(SceneStartUp, AnActivePlayerIsAnnouncedOnceAndKeptAcrossScenes)
{
    WriteGameScene("Main", R"({"name": "Hero", "components": [{"type": "Player"}]})");
    WriteGameScene("Second");
    Start();
    const Ref<Player> hero = Find<Player>("Hero");
    ASSERT_EQ(VaraZirizev::GetPlayer(), hero);
    // This hero has no id in its data and is no local player, so it moves to the keep-alive scene
    // and survives the load of Second.
    EXPECT_EQ(hero->GetGameObject()->GetScene(), Engine::Scenes::KeepAlive());

    int announced = 0;
    // Subscribed after Start, so the announcement made when Main opened is not in the count.
    const Engine::Subscription watching = EventManager::OnSetPlayer.Subscribe([&](Ref<Player>) { ++announced; });
    VaraZirizev::SetPlayer(hero);
    EXPECT_EQ(announced, 0) << "setting the active player again changes nothing";

    Open("Second");
    EXPECT_EQ(VaraZirizev::GetPlayer(), hero) << "the player came along";
    EXPECT_EQ(announced, 1) << "each scene forgets the player and takes it again";

    // Clearing the player hands its object back to the active scene instead of destroying it, so
    // the same handle can be set again. The clear and the set together add a single announcement,
    // from 1 to 2.
    VaraZirizev::SetPlayer({});
    EXPECT_EQ(hero->GetGameObject()->GetScene(), Engine::Scenes::Active()) << "no longer kept across scenes";
    VaraZirizev::SetPlayer(hero);
    EXPECT_EQ(announced, 2);
}

TEST_F(SceneStartUp, ARestartWithoutASceneClearsThePlayerAndLoadsNothing)
{
    WriteGameScene("Main", R"({"name": "Hero", "components": [{"type": "Player"}]})");
    Start();
    const Ref<StateHandler> handler = GetStateHandler();
    // The slowed time and the spoken line ids below give the restart something to undo, since
    // default values would pass the checks even if nothing were reset.
    Time::SetScale(0.25f);
    int restarts = 0;
    const Engine::Subscription watching = EventManager::OnRestartGame.Subscribe([&] { ++restarts; });
    const Ref<Player> hero = VaraZirizev::GetPlayer();

    VaraZirizev::GetRuntimeLanguages()->spokenOnceSpeechLineIDs = {4, 9};

    // The index -1 names no scene, so the restart does its resetting and its announcement without
    // a load to follow.
    VaraZirizev::RestartGame(true, -1);
    EXPECT_FALSE(hero) << "the player's handles turn false at once";
    EXPECT_THAT(VaraZirizev::GetRuntimeLanguages()->spokenOnceSpeechLineIDs, testing::IsEmpty())
        << "a new game speaks the once-only lines again";
    EXPECT_EQ(restarts, 1);
    // The list is armed but no scene starts to spend it, so the flag stays false here, whereas a
    // restart into a scene leaves it true.
    EXPECT_FALSE(handler->runAtLeastOnce);
    EXPECT_EQ(Time::Scale(), 1);
    // Runs a frame to show that no load was waiting for it: Main is still the active scene and its
    // hub still runs.
    RunFrame();
    EXPECT_EQ(Engine::Scenes::Active()->Name(), "Main");
    EXPECT_TRUE(handler->CanRun());
}

TEST_F(SceneStartUp, AnAdditiveSceneBecomesASubSceneWithoutItsOwnStartUp)
{
    WriteGameScene("Extra");
    Start();
    // Taken before the load, so that the check afterwards can tell Main's hub from the added
    // scene's.
    const Ref<GameObject> gameEngine = GetGameEngine();

    ASSERT_TRUE(Engine::Scenes::Load(1, Engine::LoadSceneMode::Additive));
    RunFrame();
    EXPECT_EQ(Engine::Scenes::Active()->Name(), "Main");
    EXPECT_EQ(GetGameEngine(), gameEngine) << "the added scene's hub did not initialise";
    EXPECT_EQ(GetStateHandler()->activeVaraZirizev, gameEngine->GetComponent<VaraZirizev>());
    // The marker lives in the added scene and keeps hold of that scene's hub, whose object is
    // inactive. That leaves Main's hub as the only one in charge.
    const Ref<SubScene> marker = Find<SubScene>("SubScene 1");
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->GetGameObject()->GetScene()->Name(), "Extra");
    EXPECT_FALSE(marker->varaZirizev->GetGameObject()->ActiveSelf()) << "the added scene's game engine is parked";
    EXPECT_THAT(VaraZirizev::GetSceneChanger()->SubScenes(), ElementsAre(marker));
}

TEST_F(SceneStartUp, TurningTheFrameworkOffStopsItsPassesUntilItIsTurnedOn)
{
    Start();
    int switches = 0;
    // Both events feed one counter, so 2 stands for one switch off and one switch on.
    const Engine::Subscription off = EventManager::OnManuallyTurnOvixOff.Subscribe([&] { ++switches; });
    const Engine::Subscription on = EventManager::OnManuallyTurnOvixOn.Subscribe([&] { ++switches; });

    VaraZirizev::TurnOffOvix();
    // The handler itself stays in place while the framework is off. It only refuses to run, which
    // is why turning it on again needs no new start-up.
    EXPECT_FALSE(GetStateHandler()->CanRun());
    EXPECT_FALSE(GetStateHandler()->IsInGameplay());
    VaraZirizev::TurnOnOvix();
    EXPECT_TRUE(GetStateHandler()->CanRun());
    EXPECT_EQ(switches, 2);
    EXPECT_THAT(TakeInfos(), testing::Contains(StartsWith("Ovix has been turned off.")));
}

TEST_F(SceneStartUp, SwitchingTheFrameworkWithoutAPersistentEngineOnlyWarns)
{
    // One unassigned manager is enough to keep the persistent engine from being made, which leaves
    // nothing to switch on or off.
    UnassignManager("SceneManager");
    Start();
    // Drops the expected error about the manager, as only the warnings matter here.
    TakeErrors();

    VaraZirizev::TurnOnOvix();
    VaraZirizev::TurnOffOvix();
    EXPECT_THAT(
        TakeWarnings(),
        ElementsAre(StartsWith("Cannot turn Ovix on because the PersistentEngine and GameEngine are not present!"),
                    StartsWith("Cannot turn Ovix off because it is not on!")));
}

TEST_F(SceneStartUp, WithoutThePersistentEnginesTemplateTheSceneRunsWithoutIt)
{
    // References and managers are intact here, so start-up gets as far as creating the engine and
    // then finds no template. That is a warning, where absent references are an error.
    std::filesystem::remove(ContentFolder() + "/resources/PersistentEngine.json");
    Start();

    EXPECT_THAT(TakeWarnings(), testing::Contains(StartsWith("Could not create the PersistentEngine - its template "
                                                             "must be present among the resources")));
    EXPECT_FALSE(GetPersistentEngine());
    EXPECT_FALSE(GetStateHandler());
    EXPECT_EQ(GetGameEngine()->Name(), "GameEngine") << "the scene's own components are still found";
    // Further frames have to pass without a state handler to drive them.
    RunFrames(2);
}

TEST_F(SceneStartUp, TheLoadingSceneBypassesTheStartUp_AndOnlyItsMenusRun)
{
    // Loading is the second scene written and so has build index 1, the one named as the loading
    // scene.
    PatchManager("SettingsManager", R"({"useLoadingScreen": true, "loadingScene": 1})");
    WriteGameScene("Loading");
    Start();
    TakeInfos();
    const Ref<StateHandler> handler = GetStateHandler();
    // Serves as a mark on the handler, which outlives the load. Initialising a scene would clear
    // it and a late pass would record the changed state, so finding it still set and the recorded
    // state Normal shows that neither happened.
    handler->SetEnforceCutsceneMode(true);

    Open("Loading");
    // Other infos are allowed, but the bypass has to be logged exactly twice: both the waking and
    // the starting step must check for the loading scene.
    EXPECT_THAT(TakeInfos(), testing::Contains(StartsWith("Bypassing regular Ovix startup because the current scene is "
                                                          "the 'Loading' scene."))
                                 .Times(2))
        << "once as it wakes and once as it starts";
    RunFrames(2);
    EXPECT_EQ(handler->previousUpdateState, GameState::Normal) << "the late pass does not run in the loading scene";
    EXPECT_TRUE(handler->EnforceCutsceneMode()) << "nor did a scene initialise";
}

TEST_F(SceneStartUp, WithPlayerSwitchingAPlayerPlacedInTheSceneIsRefused)
{
    PatchManager("SettingsManager", R"({"playerSwitching": "Allow"})");
    WriteGameScene("Main", R"({"name": "Hero", "components": [{"type": "Player", "id": -3}]})");
    Start();

    // The order matters: Hero is turned away first, and only then is the scene found to have no
    // player. The refusal does not fall back on Hero, so the active player stays empty.
    EXPECT_THAT(
        TakeWarnings(),
        ElementsAre(StartsWith("Local Player Hero found in scene Main. This is not allowed when Player Switching "
                               "is enabled - in this mode, Players can only be spawned in."),
                    StartsWith("No Player found - this can be assigned in the Settings Manager.")));
    EXPECT_FALSE(VaraZirizev::GetPlayer());
}

TEST_F(SceneStartUp, TheEngineCameraIsFetchedOnceOnlyWhenTheSettingsSaySo)
{
    // Adds a second camera under the main camera's tag, so that disabling one leaves another for
    // the lookup to find.
    WriteGameScene("Main", R"({"name": "Other", "tag": "MainCamera", "components": [{"type": "Camera"}]})");
    Start();
    // The main camera's object comes first in the scene.
    const Ref<Engine::Camera> eye = Find<Engine::Camera>("MainCamera");
    const Ref<Engine::Camera> other = Find<Engine::Camera>("Other");
    ASSERT_EQ(VaraZirizev::CameraMain(), eye);
    EXPECT_EQ(VaraZirizev::CameraMainTransform(), eye->GetTransform());

    eye->SetEnabled(false);
    EXPECT_EQ(VaraZirizev::CameraMain(), other) << "fetched anew on every call";

    // At this point eye is disabled, so the first call after the switch fetches other and keeps
    // it. Swapping which camera is enabled then changes nothing, because a kept camera is returned
    // even when it is disabled.
    GetSettings()->cacheCameraMain = true;
    EXPECT_EQ(VaraZirizev::CameraMain(), other);
    eye->SetEnabled(true);
    other->SetEnabled(false);
    EXPECT_EQ(VaraZirizev::CameraMain(), other) << "kept once fetched";
    // Setting a camera replaces the kept one at once, and its transform changes along with it.
    VaraZirizev::SetCameraMain(eye);
    EXPECT_EQ(VaraZirizev::CameraMainTransform(), eye->GetTransform());
    VaraZirizev::SetCameraMain({});
    EXPECT_EQ(VaraZirizev::CameraMain(), eye) << "an absent camera is ignored";
}
