/*
 * Pins down when components are woken, enabled, started, updated and disabled, and in which order.
 * A small scene is loaded, a switch, parent or component is changed, and the journal is compared
 * with the exact list of callbacks expected. Start runs the first frame too, while TryLoad stops
 * after the load, so tests that look only at the wake use TryLoad. Many tests clear the journal
 * after Start to leave out what the load and the first frame noted.
 */
#include "tests/engine/scene/Recorder.h"
#include "tests/support/EngineTest.h"

#include "engine/scene/Scenes.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

class LifeCycle : public EngineTest
{
protected:
    LifeCycle()
    {
        Journal::Clear();
        // A with child B; C's component is disabled; D is switched off.
        WriteScene("Main", R"({"name": "A", "components": [{"type": "Recorder"}],
                               "children": [{"name": "B", "components": [{"type": "Recorder"}]}]},
                              {"name": "C", "components": [{"type": "Recorder", "enabled": false}]},
                              {"name": "D", "active": false, "components": [{"type": "Recorder"}]})");
    }
};

TEST_F(LifeCycle, EveryWakeAndEnableOfALoadComesBeforeAnyStart)
{
    ASSERT_TRUE(TryLoad());
    // C is awake but not enabled, as its component is disabled, and D notes nothing at all, as its
    // object is inactive.
    EXPECT_THAT(Journal::Take(), ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "C.Awake"));
    EXPECT_TRUE(Find<Recorder>("A")->sceneWasActiveAtWake);

    RunFrame();
    EXPECT_THAT(Journal::Take(), ElementsAre("A.Start", "B.Start", "A.Update", "B.Update"));
    RunFrame();
    EXPECT_THAT(Journal::Take(), ElementsAre("A.Update", "B.Update"));
}

TEST_F(LifeCycle, AnInactiveObjectWakesWhenFirstActivatedAndOnlyOnce)
{
    Start();
    Journal::Clear();
    const Engine::Ref<Engine::GameObject> d = Find("D");
    EXPECT_FALSE(d->ActiveInHierarchy());

    // Waking happens inside SetActive, before any frame runs; Start waits for the next frame.
    d->SetActive(true);
    EXPECT_THAT(Journal::Take(), ElementsAre("D.Awake", "D.OnEnable"));
    RunFrame();
    // D.Start comes ahead of A.Update because the starts that are due run before the updates of
    // all components.
    EXPECT_THAT(Journal::Take(), ElementsAre("D.Start", "A.Update", "B.Update", "D.Update"));

    d->SetActive(false);
    d->SetActive(true);
    RunFrame();
    // The second activation brings OnEnable but neither Awake nor Start, which a component gets
    // once in its life.
    EXPECT_THAT(Journal::Take(), ElementsAre("D.OnDisable", "D.OnEnable", "A.Update", "B.Update", "D.Update"));
}

TEST_F(LifeCycle, DeactivatingAParentDisablesItsDescendants)
{
    Start();
    Journal::Clear();
    const Engine::Ref<Engine::GameObject> a = Find("A");
    a->SetActive(false);
    EXPECT_THAT(Journal::Take(), ElementsAre("A.OnDisable", "B.OnDisable"));
    // B keeps its own switch on and is inactive only through A. That is why switching A back on is
    // enough to enable B again.
    EXPECT_TRUE(Find("B")->ActiveSelf());
    EXPECT_FALSE(Find("B")->ActiveInHierarchy());
    EXPECT_FALSE(Find<Recorder>("B")->IsActiveAndEnabled());

    RunFrame();
    EXPECT_THAT(Journal::Take(), IsEmpty());
    a->SetActive(true);
    EXPECT_THAT(Journal::Take(), ElementsAre("A.OnEnable", "B.OnEnable"));
}

TEST_F(LifeCycle, ADisabledComponentIsAwakeButStartsOnlyOnceEnabled)
{
    Start();
    const Engine::Ref<Recorder> c = Find<Recorder>("C");
    EXPECT_FALSE(c->IsActiveAndEnabled());
    EXPECT_EQ(c->updates, 0);
    Journal::Clear();

    c->SetEnabled(true);
    EXPECT_THAT(Journal::Take(), ElementsAre("C.OnEnable"));
    RunFrame();
    EXPECT_THAT(Journal::Take("C"), IsEmpty());
    // The disabled component had no update in the frame that Start ran, so the count begins with
    // this frame.
    EXPECT_EQ(c->updates, 1);
    c->SetEnabled(false);
    RunFrame();
    EXPECT_EQ(c->updates, 1);
}

TEST_F(LifeCycle, AComponentAddedToALiveObjectIsAwakeAtOnceAndStartsBeforeItsFirstUpdate)
{
    Start();
    Journal::Clear();
    const Engine::Ref<Engine::GameObject> object = AddObject("E");
    const Engine::Ref<Recorder> added = object->AddComponent<Recorder>();
    EXPECT_TRUE(added->IsActiveAndEnabled());
    EXPECT_THAT(Journal::Take(), ElementsAre("E.Awake", "E.OnEnable"));
    RunFrame();
    const std::vector<std::string> frame = Journal::Take();
    // The frame notes E.Start and then the updates of A, B and E. The start is therefore at index
    // 0 and the last update at index 3; C is disabled and D inactive, so they add nothing.
    EXPECT_EQ(Journal::First(frame, "Start"), 0);
    EXPECT_EQ(Journal::Last(frame, "Update"), 3);
}

TEST_F(LifeCycle, OnlyThoseOfAnActiveObjectThatOverrideAPassAreCalledInIt)
{
    struct Drawn : Engine::Component
    {
        int guis = 0;
        void OnGUI() override { ++guis; }
    };
    Start();
    const Engine::Ref<Drawn> drawn = Add<Drawn>();
    RunFrames(3);
    EXPECT_EQ(drawn->guis, 3);
    // The type's mask has one bit for a pass it overrides. Drawn overrides OnGUI alone, so the Gui
    // bit must be the only one set.
    EXPECT_EQ(Engine::TypeOf<Drawn>().passes, 1u << int(Engine::Component::Pass::Gui));
}

/// Components whose execution order puts them first.
class Early : public Engine::Component
{
public:
    void Awake() override { Journal::Note(Name() + ".EarlyAwake"); }
    void Start() override { Journal::Note(Name() + ".EarlyStart"); }
    void Update() override { Journal::Note(Name() + ".EarlyUpdate"); }
    // The order is below that of Recorder, which sets none, so an Early goes first even when its
    // object stands later in the scene.
    static void Describe(Engine::TypeBuilder<Early>& type) { type.ExecutionOrder(-10); }
};
// The scene text names this type by a string. Spawner and Careless further down are added from
// code only and are not registered.
ENGINE_REGISTER(Early);

TEST_F(LifeCycle, LowerExecutionOrdersWakeStartAndUpdateFirst)
{
    WriteScene("Main", R"({"name": "A", "components": [{"type": "Recorder"}]},
                          {"name": "B", "components": [{"type": "Early"}]})");
    Start();
    // B comes second in the scene but leads in each of the three stages. It has no OnEnable entry
    // because Early does not override that callback.
    EXPECT_THAT(Journal::Take(), ElementsAre("B.EarlyAwake", "A.Awake", "A.OnEnable", "B.EarlyStart", "A.Start",
                                             "B.EarlyUpdate", "A.Update"));
}

} // namespace

namespace
{

/// Makes a new recording object when it starts.
class Spawner : public Engine::Component
{
public:
    // The new object is live, so its recorder wakes and is enabled inside this call, while the
    // starts of the frame are still being run.
    void Start() override { Engine::GameObject::Create("Spawned")->AddComponent<Recorder>(); }
};

/// Uses a handle that was never set.
class Careless : public Engine::Component
{
public:
    // Stays empty on purpose, so that the call in Update goes through an absent handle.
    Engine::Ref<Engine::GameObject> nothing;
    void Update() override { nothing->SetActive(false); }
};

TEST_F(LifeCycle, AComponentEnabledByAStartStartsInTheSameFrameBeforeTheUpdates)
{
    Start();
    AddObject("Spawner")->AddComponent<Spawner>();
    Journal::Clear();
    RunFrame();
    // The start pass also takes in components that were enabled while it ran. Otherwise Spawned
    // would get its first Update before its Start, or only begin a frame later.
    EXPECT_THAT(Journal::Take(), ElementsAre("Spawned.Awake", "Spawned.OnEnable", "Spawned.Start", "A.Update",
                                             "B.Update", "Spawned.Update"));
}

TEST_F(LifeCycle, AnAbsentHandleEndsOnlyTheCallThatUsedIt)
{
    Start();
    Add<Careless>("Careless");
    Journal::Clear();
    RunFrame();
    // The failed Update ends by itself: the other components still get theirs in the same frame,
    // and the failure is reported as one error.
    EXPECT_THAT(Journal::Take(), ElementsAre("A.Update", "B.Update"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Careless")));
}

TEST_F(LifeCycle, MovingAnObjectChangesItsActivation)
{
    Start();
    const Engine::Ref<Engine::GameObject> d = Find("D");
    const Engine::Ref<Engine::GameObject> b = Find("B");
    Journal::Clear();
    // B's own switch does not change here. It goes inactive because its new parent D is.
    b->GetTransform()->SetParent(d->GetTransform());
    EXPECT_THAT(Journal::Take(), ElementsAre("B.OnDisable"));
    EXPECT_FALSE(b->ActiveInHierarchy());
    // An empty handle as parent moves the object to the top level, away from the inactive D.
    b->GetTransform()->SetParent({});
    EXPECT_THAT(Journal::Take(), ElementsAre("B.OnEnable"));
    EXPECT_TRUE(b->ActiveInHierarchy());
    EXPECT_THAT(Journal::Take("Awake"), IsEmpty());
}

} // namespace

namespace
{

TEST_F(LifeCycle, SwitchingAComponentOffAndOnBetweenFramesUpdatesItOnceAFrame)
{
    Start();
    const Engine::Ref<Recorder> added = Add<Recorder>("E");
    added->SetEnabled(false);
    added->SetEnabled(true);
    RunFrame();
    // Going off and on before the frame must not enter the component twice, which would show here
    // as two updates.
    EXPECT_EQ(added->updates, 1);

    const Engine::Ref<Recorder> a = Find<Recorder>("A");
    for (int i = 0; i < 3; ++i)
    {
        a->SetEnabled(false);
        a->SetEnabled(true);
    }
    RunFrame();
    EXPECT_EQ(added->updates, 2);
    // One update in the frame that Start ran and one in each of the two frames here make 3,
    // however often the switch was flipped.
    EXPECT_EQ(a->updates, 3);
}

} // namespace

namespace
{

/// Adds a component to its own object as it wakes.
class Adder : public Engine::Component
{
public:
    void Awake() override
    {
        Journal::Note("Adder.Awake");
        // The added component wakes within this call, before Adder gets its own OnEnable.
        GetGameObject()->AddComponent<Early>();
    }
    void OnEnable() override { Journal::Note("Adder.OnEnable"); }
    static void Describe(Engine::TypeBuilder<Adder>&) {}
};
ENGINE_REGISTER(Adder);

TEST_F(LifeCycle, AComponentAddedDuringAWakeWakesAloneAndAtOnce)
{
    WriteScene("Main", R"({"name": "X", "components": [{"type": "Adder"}, {"type": "Recorder"}]})");
    ASSERT_TRUE(TryLoad());
    // X.EarlyAwake stands between Adder's two entries, while the Recorder on the same object still
    // waits for its turn. Adding a component in a wake must not pull the rest of the object's
    // components forward.
    EXPECT_THAT(Journal::Take(), ElementsAre("Adder.Awake", "X.EarlyAwake", "Adder.OnEnable", "X.Awake", "X.OnEnable"));
}

} // namespace
