/*
 * Tests scenes that are open beside the main one. AddSubScene and RemoveScene on the scene changer
 * accept or refuse a request at once, while loading and unloading follow as frames run, so the
 * tests compare the changer's markers with the scenes that are really loaded. Each added scene is
 * represented by a SubScene marker, which holds on to that scene's own framework and camera while
 * they are switched off. When the main scene closes or another becomes active, the framework of
 * the new active scene takes over.
 */
#include "tests/support/GameTest.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "framework/actionlists/ActionListManager.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/camera/MainCamera.h"
#include "framework/core/EventManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/PlayerData.h"
#include "framework/save/SceneChanger.h"
#include "framework/save/SubScene.h"

namespace Ovix
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Scenes 0 "Main", 1 "B" and 2 "C", each with the framework.
class SubScenesOpen : public GameTest
{
protected:
    // Scenes get their build index in the order they are first written, and the tests use these
    // numbers directly. Writing a scene again under the same name, as some tests do with C,
    // replaces its content and keeps its index.
    SubScenesOpen()
    {
        WriteGameScene("B", R"({"name": "InB"})");
        WriteGameScene("C");
    }

    Ref<SceneChanger> Changer() { return VaraZirizev::GetSceneChanger(); }
    // Lists the scenes that have a registered marker, which leaves out the main scene and those
    // already on their way out.
    std::vector<int> OpenIndices()
    {
        std::vector<int> indices;
        for (const Ref<SubScene>& subScene : Changer()->SubScenes())
            indices.push_back(subScene->SceneIndex());
        return indices;
    }
    // Lists what the engine has loaded, including the main scene and scenes that are still waiting
    // to close, so it can differ from OpenIndices within a frame.
    static std::vector<std::string> LoadedNames()
    {
        std::vector<std::string> names;
        for (const Ref<Engine::Scene>& scene : Engine::Scenes::Loaded())
            names.push_back(scene->Name());
        return names;
    }
};

TEST_F(SubScenesOpen, AnAddedSceneIsParkedBesideTheMainOne_AndOpensOnlyOnce)
{
    Start();
    const Ref<GameObject> mainEngine = GetGameEngine();
    // Declared before the subscription, whose callback writes to it, so that it outlives the
    // subscription when the test ends.
    std::vector<Ref<SubScene>> added;
    const Engine::Subscription watching =
        EventManager::OnAddSubScene.Subscribe([&](Ref<SubScene> subScene) { added.push_back(subScene); });

    EXPECT_FALSE(Changer()->AddSubScene(0)) << "the current scene";
    EXPECT_TRUE(Changer()->AddSubScene(1));
    RunFrame();
    const Ref<SubScene> marker = Changer()->GetSubScene(1);
    ASSERT_TRUE(marker);
    EXPECT_THAT(added, ElementsAre(marker));
    EXPECT_EQ(marker->GetGameObject()->Name(), "SubScene 1");
    EXPECT_EQ(marker->GetGameObject()->GetScene()->Name(), "B");
    // B brings a complete framework of its own. It stays inactive while B is a sub-scene, as
    // otherwise two frameworks would run at once.
    EXPECT_EQ(marker->varaZirizev->GetGameObject()->GetScene()->Name(), "B");
    EXPECT_FALSE(marker->varaZirizev->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(marker->mainCamera);
    EXPECT_FALSE(marker->mainCamera->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(marker->GetSceneSettings());
    EXPECT_TRUE(marker->GetLocalVariables());
    EXPECT_EQ(GetGameEngine(), mainEngine) << "only the main scene's framework runs";

    EXPECT_FALSE(Changer()->AddSubScene(1)) << "already open";
    RunFrame();
    EXPECT_THAT(LoadedNames(), ElementsAre("Main", "B"));
    const Ref<SubScene> another = Add<SubScene>("Another");
    another->sceneIndex = 1;
    // Another claims scene 1, which already has a marker, and is turned away. Registering the
    // existing marker a second time does not list it twice either.
    Changer()->RegisterSubScene(another);
    Changer()->RegisterSubScene(marker);
    EXPECT_THAT(Changer()->SubScenes(), ElementsAre(marker)) << "one marker for each scene";

    std::vector<std::string> lines;
    Changer()->DrawStatus(lines);
    EXPECT_THAT(lines, ElementsAre("Active scene: Main", "Sub-scenes: B"));
}

TEST_F(SubScenesOpen, ThePlayersRecordKeepsTheOpenScenes_AndReopensTheNumberAfterTheLastColon)
{
    Start();
    PlayerData record;
    Changer()->SavePlayerData(record);
    EXPECT_EQ(record.openSubScenes, "");

    // Entries are split at each bar and only what follows the last colon is read: "old:B:1" gives
    // 1, "x:2" gives 2, and "junk" has no number and is skipped. Saving writes just the numbers,
    // "1|2".
    record.openSubScenes = "old:B:1|junk|x:2";
    Changer()->LoadPlayerData(record, true);
    RunFrames(2);
    EXPECT_THAT(OpenIndices(), ElementsAre(1, 2));
    EXPECT_EQ(Changer()->SavePlayerData(record).openSubScenes, "1|2");

    // Closed and opened again in one frame: the requests apply in order.
    record.openSubScenes = "1";
    // B and C are both open and the record asks for B alone. Both are closed and B is opened anew,
    // so B must end up loaded once.
    Changer()->LoadPlayerData(record, true);
    RunFrames(2);
    EXPECT_THAT(LoadedNames(), ElementsAre("Main", "B"));
    EXPECT_THAT(OpenIndices(), ElementsAre(1));

    // The record still names scene 1, but with false the open sub-scenes are closed and none is
    // reopened.
    Changer()->LoadPlayerData(record, false);
    RunFrames(2);
    EXPECT_THAT(LoadedNames(), ElementsAre("Main"));
    EXPECT_THAT(OpenIndices(), IsEmpty());
}

TEST_F(SubScenesOpen, TheOnlyOpenSceneIsNotRemoved_AndItsListsRunOn)
{
    Start();
    // The pause of 5 keeps the list busy through the whole test, so it can only stop if something
    // ends it.
    const Ref<Cutscene> list = RunList(R"([{"type": "ActionPause", "timeToPause": 5}])");
    // Clears earlier warnings, so that the next check sees only what RemoveScene reports.
    TakeWarnings();
    EXPECT_FALSE(Changer()->RemoveScene(0));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Cannot remove scene 0, as it is the only one open!")));
    // A refused removal must leave the scene's running lists alone, so the refusal has to come
    // before anything is stopped.
    EXPECT_TRUE(VaraZirizev::GetActionListManager()->IsListRunning(list));
    EXPECT_FALSE(Changer()->RemoveScene(2)) << "not open";
    RunFrames(2);
    EXPECT_THAT(LoadedNames(), ElementsAre("Main"));
}

TEST_F(SubScenesOpen, ARemovedSubSceneClosesOnceTheFrameIsOver)
{
    Start();
    Changer()->AddSubScene(1);
    RunFrame();
    EXPECT_TRUE(Changer()->RemoveScene(1));
    // The marker goes at once and the scene only later. Until then the changer no longer counts B
    // as open, although its objects still exist.
    EXPECT_THAT(OpenIndices(), IsEmpty());
    EXPECT_THAT(LoadedNames(), ElementsAre("Main", "B")) << "still there in this frame";
    RunFrames(2);
    EXPECT_THAT(LoadedNames(), ElementsAre("Main"));
}

TEST_F(SubScenesOpen, RemovingTheMainSceneHandsTheFrameworkToTheSubScene)
{
    // Switched on here to see the new main camera covered as it takes over. The next test leaves
    // the setting off and expects no overlay.
    PatchManager("SettingsManager", R"({"blackOutWhenInitialising": true})");
    Start();
    Changer()->AddSubScene(1);
    RunFrame();
    const Ref<SubScene> marker = Changer()->GetSubScene(1);
    // Taken while the marker exists, because it disappears when B becomes the main scene.
    const Ref<GameObject> engineOfB = marker->varaZirizev->GetGameObject();
    const Ref<MainCamera> cameraOfB = marker->mainCamera;

    EXPECT_TRUE(Changer()->RemoveScene(0));
    RunFrame();
    EXPECT_EQ(Engine::Scenes::Active()->Name(), "Main") << "closed once the frame is over";
    // The removal needs this second frame: after the first one Main is still active, and only now
    // is it unloaded and B put in its place.
    RunFrame();
    EXPECT_THAT(LoadedNames(), ElementsAre("B"));
    EXPECT_EQ(Engine::Scenes::Active()->Name(), "B");
    EXPECT_TRUE(engineOfB->ActiveSelf());
    EXPECT_EQ(GetGameEngine(), engineOfB);
    EXPECT_EQ(VaraZirizev::GetMainCamera(), cameraOfB);
    EXPECT_TRUE(cameraOfB->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(cameraOfB->IsShowingForcedOverlay()) << "blacked out as it takes over";
    EXPECT_FALSE(marker) << "the marker goes once its scene is the main one";
    EXPECT_THAT(OpenIndices(), IsEmpty());
}

TEST_F(SubScenesOpen, AMainSceneThatStaysLoadedCarriesOnAsASubScene_WithoutABlackOutWhenSwitchedOff)
{
    Start();
    const Ref<GameObject> engineOfMain = GetGameEngine();
    Changer()->AddSubScene(1);
    RunFrame();
    const Ref<SubScene> marker = Changer()->GetSubScene(1);
    const Ref<MainCamera> cameraOfB = marker->mainCamera;
    const Ref<GameObject> engineOfB = marker->varaZirizev->GetGameObject();

    // The active scene is switched directly in the engine and nothing is unloaded. The handover
    // happens within this call, as the checks follow without a frame in between.
    Engine::Scenes::SetActive(Engine::Scenes::FindLoaded(1));
    EXPECT_EQ(GetGameEngine(), engineOfB) << "B's framework runs";
    EXPECT_FALSE(cameraOfB->IsShowingForcedOverlay()) << "the black-out is off in the settings";
    // The two scenes have changed roles: B has lost its marker and Main, still loaded, has gained
    // one under its index 0.
    EXPECT_THAT(OpenIndices(), ElementsAre(0));
    EXPECT_FALSE(engineOfMain->ActiveSelf());
    EXPECT_EQ(Changer()->GetSubScene(0)->GetGameObject()->GetScene()->Name(), "Main");
}

TEST_F(SubScenesOpen, APlacedMarkerRegistersItselfOnlyWhenAskedTo)
{
    // A scene without a framework of its own, so that nothing else stands for it.
    WriteScene("D", R"({"name": "Self", "components": [{"type": "SubScene", "selfInitialise": true}]},
                       {"name": "Idle", "components": [{"type": "SubScene"}]})");
    Start();
    // D was written after Main, B and C, so its index is 3. It is loaded through the engine and
    // not through the changer, so only the placed marker itself can bring about a registration.
    Engine::Scenes::Load(3, Engine::LoadSceneMode::Additive);
    RunFrame();
    const Ref<SubScene> self = Find<SubScene>("Self");
    EXPECT_EQ(self->SceneIndex(), 3);
    EXPECT_THAT(Changer()->SubScenes(), ElementsAre(self));
    // Idle lies in scene 3 as well, so the 0 shows that its index was never filled in.
    EXPECT_EQ(Find<SubScene>("Idle")->SceneIndex(), 0);
}

TEST_F(SubScenesOpen, AnAddedSceneThatOverridesThePerspectiveIsReported)
{
    // Replaces the plain C with one that has no extra objects but overrides the perspective in its
    // settings. The result is an error message and no refusal.
    WriteGameScene("C", {}, R"("overrideCameraPerspective": true, "cameraPerspective": "TwoD")");
    Start();
    Changer()->AddSubScene(2);
    RunFrame();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The added scene (C, 2) overrides the default camera perspective - "
                                                    "this feature should not be used in conjunction with multiple-open "
                                                    "scenes.")));
    EXPECT_TRUE(Changer()->GetSubScene(2)) << "it opens all the same";
}

TEST_F(SubScenesOpen, LeavingTheMainSceneClosesTheSubScenes)
{
    Start();
    Changer()->AddSubScene(1);
    RunFrame();
    Changer()->ChangeScene(2, false);
    // The markers are dropped as soon as the change is asked for, before C has been loaded.
    EXPECT_THAT(OpenIndices(), IsEmpty());
    ASSERT_TRUE(RunUntil([] { return Engine::Scenes::Active()->Name() == "C"; }));
    EXPECT_THAT(LoadedNames(), ElementsAre("C"));
}

TEST_F(SubScenesOpen, TheAddedScenesConstantIDsAreKnownWhenItsMarkerRegisters)
{
    WriteGameScene("C", R"({"name": "Crate", "components": [{"type": "ConstantID", "constantID": 77}]})");
    Start();
    bool knownOnArrival = false;
    // The lookup has to happen inside the callback. After the frame the objects would be awake and
    // known anyway, which would say nothing about the moment of registering.
    const Engine::Subscription watching = EventManager::OnAddSubScene.Subscribe([&](Ref<SubScene> subScene) {
        const Ref<Engine::Scene> scene = subScene->GetGameObject()->GetScene();
        knownOnArrival = bool(GetStateHandler()->GetConstantIDManager().GetConstantID(77, scene, false));
    });
    Changer()->AddSubScene(2);
    RunFrame();
    EXPECT_TRUE(knownOnArrival) << "the scene's stored state can find its objects although they are still waking";
}

TEST_F(SubScenesOpen, ASubSceneClosedAndOpenedAgainStandsAsItWasLeft)
{
    WriteGameScene("C", R"({"name": "Barrel", "components": [{"type": "RememberTransform", "constantID": 10}]})");
    Start();
    Changer()->AddSubScene(2);
    RunFrame();
    // Barrel's new place is stored when C closes, without any call to the storage here.
    Find("Barrel")->GetTransform()->SetPosition({3, 1, 0});

    EXPECT_TRUE(Changer()->RemoveScene(2));
    RunFrames(2);
    // Makes sure the old C is really gone, since otherwise the Barrel found below could be the one
    // that was moved and not a restored one.
    ASSERT_THAT(LoadedNames(), ElementsAre("Main"));
    EXPECT_TRUE(Changer()->AddSubScene(2));
    RunFrame();
    EXPECT_THAT(Find("Barrel")->GetTransform()->Position(), IsNear(Vector3(3, 1, 0)));
}

} // namespace
} // namespace Ovix
