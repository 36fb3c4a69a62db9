/*
 * Runs a StateHandler through its update, late, fixed and GUI passes and checks which registered
 * components are reached, in what order, and how switches and forced modes change that. Small
 * subclasses take the place of real components and either append to the shared visits list or
 * count their calls. Some tests call a single pass on the handler; others run whole frames where
 * time, sound, events or the GUI pass matter. The fixture starts the game and fetches the handler
 * before each test.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "framework/actionlists/Ovix_Trigger.h"
#include "framework/audio/Ambience.h"
#include "framework/audio/Music.h"
#include "framework/camera/_Camera.h"
#include "framework/characters/Char.h"
#include "framework/characters/FollowSortingMap.h"
#include "framework/characters/Player.h"
#include "framework/core/EventManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/interface/ArrowPrompt.h"
#include "framework/interface/PlayerInput.h"
#include "framework/moveables/DragBase.h"
#include "framework/save/MainData.h"
#include "tests/support/GameTest.h"

using namespace Ovix;
using testing::ElementsAre;

namespace
{

/// What the passes did, in order.
std::vector<std::string> visits;

// An entry reads like "A.update", so objects in one test need different names to be told apart.
void Visit(const Component& component, std::string_view pass)
{
    visits.push_back(component.GetGameObject()->Name() + "." + std::string(pass));
}

// The overrides do not call Char, so a visit has no effect beyond its entry and the callback.
class Npc : public Char
{
public:
    /// Called by the update pass, after the visit.
    std::function<void()> onUpdate;

    void _Update() override
    {
        // The entry is made before the callback runs, so it stands in the list even if the
        // callback changes the registry.
        Visit(*this, "update");
        // Calling an empty std::function throws, and most characters here have no callback.
        if (onUpdate)
            onUpdate();
    }
    void _LateUpdate() override { Visit(*this, "late"); }
    void _FixedUpdate() override { Visit(*this, "fixed"); }
};

// Records like Npc but is a Player, which is what the player system switch looks at.
class Hero : public Player
{
public:
    void _Update() override { Visit(*this, "update"); }
    void _LateUpdate() override { Visit(*this, "late"); }
    void _FixedUpdate() override { Visit(*this, "fixed"); }
};

// Moves by scaled time, so the distance covered in one frame shows the time scale: speed 1 at a
// scale of 0.5 gives half of frameTime.
class Walker : public Char
{
public:
    float speed = 1;

    void _Update() override
    {
        const Ref<Transform> transform = GetTransform();
        transform->SetPosition(transform->Position() + Vector3(speed * Time::DeltaTime(), 0, 0));
    }
};

class Follower : public FollowSortingMap
{
public:
    int updates = 0;
    void UpdateSortingMap() override { ++updates; }
};

class CountingCamera : public _Camera
{
public:
    int updates = 0;
    void _Update() override { ++updates; }
};

class CountingTrigger : public Ovix_Trigger
{
public:
    int updates = 0;
    void _Update() override { ++updates; }
};

class CountingArrows : public ArrowPrompt
{
public:
    int draws = 0;
    void DrawArrows() override { ++draws; }
};

// Movement and icons are counted apart because the switches stop one and not the other.
class CountingDraggable : public DragBase
{
public:
    int grabIcons = 0;
    int moves = 0;
    void UpdateMovement() override { ++moves; }
    void DrawGrabIcon() override { ++grabIcons; }
};

class StateHandlerPasses : public GameTest
{
protected:
    // The list is global and would otherwise carry entries over from the test before.
    StateHandlerPasses() { visits.clear(); }

    void SetUp() override
    {
        // The patch has to be in place before Start, so that the game starts with these settings.
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        Start();
        handler = GetStateHandler();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // handler without checking it again.
        ASSERT_TRUE(handler);
    }

    // Adds a component on a new object and puts it in the character registry. T must derive from
    // Char, and the conversion selects that overload of Register.
    template <class T>
    Ref<T> Make(std::string name)
    {
        const Ref<T> component = Add<T>(std::move(name));
        handler->Register(Ref<Char>(component));
        return component;
    }

    Ref<StateHandler> handler;
};

} // namespace

TEST_F(StateHandlerPasses, RegistriesAreVisitedInRegistrationOrder_WhileMembersLeaveAndJoin)
{
    const Ref<Npc> c = Make<Npc>("C");
    const Ref<Npc> a = Make<Npc>("A");
    const Ref<Npc> b = Make<Npc>("B");
    Ref<Npc> late;
    // Runs in the middle of the pass. C has had its turn, B has not, and Late is new, so removing
    // an entry ahead of the current one must neither skip nor repeat anyone.
    a->onUpdate = [&] {
        handler->Unregister(Ref<Char>(c));
        handler->Unregister(Ref<Char>(b));
        late = Make<Npc>("Late");
    };

    visits.clear();
    handler->Update();
    EXPECT_THAT(visits, ElementsAre("C.update", "A.update")) << "B left before its turn; Late came after the start";

    // Left in place, the callback would take B out again during the second pass and add another
    // Late.
    a->onUpdate = nullptr;
    handler->Register(Ref<Char>(b));
    visits.clear();
    handler->Update();
    // B comes last because registering again puts it at the end, behind Late.
    EXPECT_THAT(visits, ElementsAre("A.update", "Late.update", "B.update"));
}

TEST_F(StateHandlerPasses, AnObjectDestroyedDuringAPassIsNotVisited)
{
    const Ref<Npc> a = Make<Npc>("A");
    const Ref<Npc> b = Make<Npc>("B");
    // Nothing unregisters B by hand; the handler has to pass over a destroyed object, in this pass
    // and in the late pass that follows.
    a->onUpdate = [&] { Engine::DestroyImmediate(b->GetGameObject()); };

    visits.clear();
    handler->Update();
    handler->LateUpdate();
    EXPECT_THAT(visits, ElementsAre("A.update", "A.late"));
}

TEST_F(StateHandlerPasses, WithThePlayerSystemOffOnlyThePlayerIsLeftOut)
{
    // Both go into the same registry, so the handler has to tell the player from the other
    // characters in each of the three passes.
    Make<Npc>("Npc");
    Make<Hero>("Hero");

    handler->SetPlayerSystem(false);
    visits.clear();
    handler->Update();
    handler->LateUpdate();
    handler->FixedUpdate();
    EXPECT_THAT(visits, ElementsAre("Npc.update", "Npc.late", "Npc.fixed"));

    handler->SetPlayerSystem(true);
    visits.clear();
    handler->Update();
    EXPECT_THAT(visits, ElementsAre("Npc.update", "Hero.update"));
}

TEST_F(StateHandlerPasses, CameraAndTriggerSwitchesHoldTheirComponents)
{
    const Ref<CountingCamera> camera = Add<CountingCamera>("Camera");
    const Ref<CountingTrigger> trigger = Add<CountingTrigger>("Trigger");
    handler->Register(Ref<_Camera>(camera));
    handler->Register(Ref<Ovix_Trigger>(trigger));

    // This pass raises both counters to 1, so the checks below show that the second pass added
    // nothing.
    handler->Update();
    handler->SetCameraSystem(false);
    handler->SetTriggerSystem(false);
    handler->Update();
    EXPECT_EQ(camera->updates, 1);
    EXPECT_EQ(trigger->updates, 1);
    EXPECT_TRUE(handler->AreCamerasDisabled());
    EXPECT_TRUE(handler->AreTriggersDisabled());
}

TEST_F(StateHandlerPasses, NoPassRunsWithoutAnActiveHubOrWhileSwitchedOff)
{
    Make<Npc>("Npc");
    // Kept so that the same hub can be registered again after it has been taken out.
    const Ref<VaraZirizev> hub = handler->activeVaraZirizev;

    handler->SetOvixState(false);
    visits.clear();
    RunFrame();
    EXPECT_THAT(visits, testing::IsEmpty());

    handler->SetOvixState(true);
    handler->Unregister(Ref<VaraZirizev>(Add<VaraZirizev>("OtherHub")));
    EXPECT_EQ(handler->activeVaraZirizev, hub) << "only the active hub unregisters itself";
    // The error comes with the second hub, whose object was given no other component here.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("'MultiSceneChecker' component must be attached")));
    handler->Unregister(hub);
    RunFrame();
    EXPECT_THAT(visits, testing::IsEmpty());

    handler->Register(hub);
    RunFrame();
    // A whole frame may also hold fixed steps, so the exact list is left open.
    EXPECT_THAT(visits, testing::IsSupersetOf({"Npc.update", "Npc.late"}));
}

TEST_F(StateHandlerPasses, AHotspotIsAnnouncedOnceHoweverOftenItRegisters)
{
    // Declared before the subscriptions, whose callbacks refer to it, so it is destroyed after
    // them.
    std::vector<Ref<Hotspot>> announced;
    const Engine::Subscription on =
        EventManager::OnRegisterHotspot.Subscribe([&](Ref<Hotspot> hotspot) { announced.push_back(hotspot); });
    // An empty reference marks a departure, so the expected list reads as one arrival followed by
    // one departure.
    const Engine::Subscription off =
        EventManager::OnUnregisterHotspot.Subscribe([&](Ref<Hotspot>) { announced.push_back({}); });
    // Made after subscribing, so an announcement made while it is being added would be counted as
    // well.
    const Ref<Hotspot> door = Add<Hotspot>("Door");

    handler->Register(door);
    handler->Register(door);
    handler->Unregister(door);
    handler->Unregister(door);
    EXPECT_THAT(announced, ElementsAre(door, Ref<Hotspot>()));
    EXPECT_EQ(handler->Hotspots().Count(), 0);
}

TEST_F(StateHandlerPasses, ASortingMapFollowerPicksUpItsMapWhenItRegisters)
{
    const Ref<Follower> follower = Add<Follower>("Follower");
    handler->Register(Ref<FollowSortingMap>(follower));
    // No pass has run, so the follower has its map without waiting for an update.
    EXPECT_EQ(follower->updates, 1);
    EXPECT_EQ(handler->FollowSortingMaps().Count(), 1);
}

TEST_F(StateHandlerPasses, ForcedModesDecideTheGameState)
{
    struct Case
    {
        bool pause;
        bool cutscene;
        GameState state;
        bool inGameplay;
    };
    // Both modes are set in each row, so nothing carries over from the row before. When both are
    // forced, the pause wins.
    for (const Case& test : {Case{false, false, GameState::Normal, true}, Case{false, true, GameState::Cutscene, false},
                             Case{true, false, GameState::Paused, false}, Case{true, true, GameState::Paused, false}})
    {
        handler->SetEnforcePauseMode(test.pause);
        handler->SetEnforceCutsceneMode(test.cutscene);
        EXPECT_EQ(handler->GetGameState(), test.state);
        EXPECT_EQ(handler->IsInGameplay(), test.inGameplay);
        EXPECT_EQ(handler->IsPaused(), test.state == GameState::Paused);
        EXPECT_EQ(handler->IsInCutscene(), test.state == GameState::Cutscene);
    }

    // The last row leaves both modes forced, so the answers below turn false through this switch
    // alone.
    handler->SetOvixState(false);
    EXPECT_FALSE(handler->IsPaused()) << "switched off, the framework is in no state";
    EXPECT_FALSE(handler->IsInCutscene());
}

TEST_F(StateHandlerPasses, AChangeOfStateIsAnnouncedOnceInTheLatePass)
{
    std::vector<std::string> changes;
    const Engine::Subscription exit = EventManager::OnExitGameState.Subscribe(
        [&](GameState state) { changes.push_back("exit " + std::to_string(int(state))); });
    const Engine::Subscription enter = EventManager::OnEnterGameState.Subscribe(
        [&](GameState state) { changes.push_back("enter " + std::to_string(int(state))); });

    handler->SetEnforceCutsceneMode(true);
    handler->Update();
    // The update pass alone announces nothing.
    EXPECT_THAT(changes, testing::IsEmpty());
    RunFrames(2);
    // The numbers are the enumeration values: 0 is Normal and 1 is Cutscene. The old state is left
    // before the new one is entered, and the second frame adds nothing because the state has not
    // changed again.
    EXPECT_THAT(changes, ElementsAre("exit 0", "enter 1"));
    EXPECT_EQ(handler->previousUpdateState, GameState::Cutscene);
}

TEST_F(StateHandlerPasses, EnforcedPauseStopsTimeAndSound_AndLeavingItResumesAtThePlayerInputsScale)
{
    CopyContent("sample/sound");
    const Ref<Engine::AudioClip> tune = Engine::Assets::Load<Engine::AudioClip>("harbour-tune.ogg");
    ASSERT_TRUE(tune);
    const Ref<Engine::AudioSource> radio = Add<Engine::AudioSource>("Radio");
    // Looping keeps the clip from ending by itself, which would also make IsPlaying false.
    radio->loop = true;
    radio->SetClip(tune);
    radio->Play();

    // The handler takes the scale from here when the pause ends. A value other than 1 shows that
    // it does not simply return to full speed.
    VaraZirizev::GetPlayerInput()->timeScale = 0.5f;
    Time::SetScale(0.5f);
    const Ref<Walker> walker = Make<Walker>("Walker");
    RunFrames(2);
    const float before = walker->GetTransform()->Position().x;
    RunFrame();
    const float step = walker->GetTransform()->Position().x - before;
    EXPECT_NEAR(step, 0.5f * frameTime, 1e-5f);

    handler->SetEnforcePauseMode(true);
    RunFrame();
    EXPECT_TRUE(Engine::Audio::IsPaused()) << "paused at the end of the late pass";
    EXPECT_FALSE(radio->IsPlaying());
    // Read after the frame in which the pause began, because time stops at the end of that frame's
    // late pass and the walker may still have moved in it.
    const float paused = walker->GetTransform()->Position().x;
    RunFrames(3);
    EXPECT_EQ(walker->GetTransform()->Position().x, paused);

    handler->SetEnforcePauseMode(false);
    RunFrame();
    EXPECT_FALSE(Engine::Audio::IsPaused());
    EXPECT_TRUE(radio->IsPlaying());
    EXPECT_EQ(Time::Scale(), 0.5f);
    // The frame just run is the one that ends the pause, so the step is measured over the next
    // one, which runs at half speed throughout.
    const float resumed = walker->GetTransform()->Position().x;
    RunFrame();
    EXPECT_NEAR(walker->GetTransform()->Position().x - resumed, 0.5f * frameTime, 1e-5f);
}

TEST_F(StateHandlerPasses, LeavingAPauseAlwaysLetsTheSoundGo_EvenWhenTheTimeScaleWasAlreadyRestored)
{
    handler->SetEnforcePauseMode(true);
    RunFrame();
    ASSERT_TRUE(Engine::Audio::IsPaused());

    // The sound must not depend on finding time still stopped when the pause ends.
    Time::SetScale(1); // as a restart made during the pause does
    handler->SetEnforcePauseMode(false);
    RunFrame();
    EXPECT_FALSE(Engine::Audio::IsPaused());
}

TEST_F(StateHandlerPasses, ASaveRestoresEightSwitches_ButNotTheDraggables)
{
    // Switching a system off raises its IsOff flag, so false here is saved as true.
    handler->SetCursorSystem(false);
    handler->SetCameraSystem(false);
    handler->SetPlayerSystem(false);
    handler->SetDraggableSystem(false);
    const MainData saved = handler->SaveMainData({});
    EXPECT_TRUE(saved.cursorIsOff);
    EXPECT_TRUE(saved.cameraIsOff);
    EXPECT_TRUE(saved.playerIsOff);
    EXPECT_FALSE(saved.menuIsOff);

    // Cursor and menu are now the reverse of what was saved, so loading has to turn one off and
    // the other on.
    handler->SetCursorSystem(true);
    handler->SetMenuSystem(false);
    handler->LoadMainData(saved);
    EXPECT_TRUE(handler->cursorIsOff);
    EXPECT_FALSE(handler->menuIsOff);
    EXPECT_TRUE(handler->cameraIsOff);
    EXPECT_TRUE(handler->playerIsOff);
    EXPECT_FALSE(handler->CanInteractWithDraggables()) << "the draggables stay as they were";
}

TEST_F(StateHandlerPasses, TheMusicEngineIsMadeOnceOnAnObjectOfItsOwn)
{
    const Ref<Music> music = VaraZirizev::GetMusic();
    ASSERT_TRUE(music);
    EXPECT_EQ(music->GetGameObject()->Name(), "_Music");
    const Ref<Engine::AudioSource> source = music->GetComponent<Engine::AudioSource>();
    ASSERT_TRUE(source);
    // The source must wait until a track is played on it.
    EXPECT_FALSE(source->playOnAwake);
    EXPECT_EQ(handler->GetMusicEngine(), music);
    EXPECT_EQ(handler->GetAmbienceEngine()->GetGameObject()->Name(), "_Ambience");
}

TEST_F(StateHandlerPasses, TheGuiPassRunsOnceAFrameWithoutAWindow_AndHonoursItsSwitches)
{
    const Ref<CountingArrows> arrows = Add<CountingArrows>("Arrows");
    const Ref<CountingDraggable> crate = Add<CountingDraggable>("Crate");
    handler->Register(Ref<ArrowPrompt>(arrows));
    handler->Register(Ref<DragBase>(crate));

    RunFrames(3);
    // One draw for each of the three frames: the GUI pass is not repeated within a frame.
    EXPECT_EQ(arrows->draws, 3);
    EXPECT_EQ(crate->grabIcons, 3);

    // Each change stops one of the two: the input switch holds the arrows, and the forced cutscene
    // holds the grab icons.
    handler->SetInputSystem(false);
    handler->SetEnforceCutsceneMode(true);
    RunFrames(2);
    EXPECT_EQ(arrows->draws, 3) << "arrow prompts belong to the input system";
    EXPECT_EQ(crate->grabIcons, 3) << "grab icons show only in gameplay";
    // Three frames before the change and two after it.
    EXPECT_EQ(crate->moves, 5) << "draggables move whatever the switches";
}
