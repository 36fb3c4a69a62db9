/*
 * Checks how a template loaded from a content file is copied into the running scene. The fixture
 * writes a door with a knob below it, each with a recorder, and the tests compare what the
 * recorders note in the journal with the callbacks expected. The journal is shared by the whole
 * program, so the fixture clears it first. Take empties it as well, so an expectation covers only
 * what happened since the last Take or Clear.
 */
#include "tests/engine/scene/Recorder.h"
#include "tests/support/EngineTest.h"

#include "engine/assets/Assets.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

class Instantiating : public EngineTest
{
protected:
    Instantiating()
    {
        Journal::Clear();
        // The partners cross: Door names its child by the relative path "Knob", and Knob names its
        // parent by "..". A copy can thus be checked for references that lead down as well as up.
        WriteContent("templates/Door.json", R"({"name": "Door", "position": [1, 2, 0],
            "components": [{"type": "Recorder", "partner": "Knob"}],
            "children": [{"name": "Knob", "components": [{"type": "Recorder", "partner": ".."}]}]})");
    }

    // Starts the engine only if no earlier call did, so a test may ask for the template after it
    // has already started the engine.
    Engine::Ref<Engine::GameObject> Template()
    {
        StartIfNeeded();
        return Engine::Assets::Load<Engine::GameObject>("templates/Door.json");
    }

    void StartIfNeeded()
    {
        if (!IsRunning())
            Start();
    }
};

TEST_F(Instantiating, ATemplateNeverWakes)
{
    const Engine::Ref<Engine::GameObject> door = Template();
    ASSERT_TRUE(door);
    EXPECT_TRUE(door->IsTemplate());
    EXPECT_FALSE(door->ActiveInHierarchy());
    // An awake recorder would note at least an Update in this frame, so the empty journal covers
    // later callbacks as well as those of the load.
    RunFrame();
    EXPECT_THAT(Journal::Take(), IsEmpty());
    EXPECT_FALSE(Engine::FindObjectOfType<Recorder>());
}

TEST_F(Instantiating, TheCopyIsAwakeWhenTheCallReturnsAndItsReferencesPointIntoIt)
{
    const Engine::Ref<Engine::GameObject> door = Template();
    const Engine::Ref<Engine::GameObject> copy = Engine::Instantiate(door);
    ASSERT_TRUE(copy);
    // The parent goes before the child, and an object's OnEnable follows its own Awake directly
    // instead of waiting for all the Awakes.
    EXPECT_THAT(Journal::Take(), ElementsAre("Door.Awake", "Door.OnEnable", "Knob.Awake", "Knob.OnEnable"));
    EXPECT_FALSE(copy->IsTemplate());
    EXPECT_EQ(copy->Name(), "Door");

    const Engine::Ref<Engine::GameObject> knob = copy->GetTransform()->Find("Knob")->GetGameObject();
    EXPECT_EQ(copy->GetComponent<Recorder>()->partner, knob);
    EXPECT_EQ(knob->GetComponent<Recorder>()->partner, copy);
    // The template has a Knob as well, and a reference copied as it stood would still lead to that
    // one.
    EXPECT_NE(copy->GetComponent<Recorder>()->partner, door->GetTransform()->Find("Knob")->GetGameObject());
    EXPECT_THAT(copy->GetTransform()->LocalPosition(), IsNear(Engine::Vector3(1, 2, 0)));

    RunFrame();
    EXPECT_THAT(Journal::Take(), ElementsAre("Door.Start", "Knob.Start", "Door.Update", "Knob.Update"));
}

TEST_F(Instantiating, PlacementSetsParentAndPoseAndRunsBeforeTheWake)
{
    const Engine::Ref<Engine::GameObject> holder = AddObject("Holder", {10, 0, 0});
    // The holder stands away from the origin to tell world from local space: a position taken as
    // local would put the copy at (13, 4, 0).
    Engine::Placement placement{.parent = holder->GetTransform(), .position = Engine::Vector3(3, 4, 0)};
    placement.beforeWake = [](Engine::GameObject& copy) {
        Journal::Note(copy.Name() + ".beforeWake");
        // Switched off before the wake, Door's recorder still gets Awake but no OnEnable. Knob's
        // recorder is untouched and gets both.
        copy.GetComponent<Recorder>()->SetEnabled(false);
    };
    const Engine::Ref<Engine::GameObject> copy = Engine::Instantiate(Template(), placement);
    EXPECT_THAT(Journal::Take(), ElementsAre("Door.beforeWake", "Door.Awake", "Knob.Awake", "Knob.OnEnable"));
    EXPECT_EQ(copy->GetTransform()->Parent(), holder->GetTransform());
    EXPECT_THAT(copy->GetTransform()->Position(), IsNear(Engine::Vector3(3, 4, 0)));
    EXPECT_EQ(copy->Path(), "Holder/Door");
}

TEST_F(Instantiating, ACopyOfAComponentIsTheCopysOwnAndAnInactiveCopySleeps)
{
    const Engine::Ref<Engine::GameObject> door = Template();
    const Engine::Ref<Recorder> knob = door->GetTransform()->Find("Knob")->GetGameObject()->GetComponent<Recorder>();
    // Copying a component copies the object it sits on and returns the matching component of the
    // new object, which here has no parent.
    const Engine::Ref<Recorder> copy = Engine::Instantiate(knob);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Name(), "Knob");
    EXPECT_NE(copy, knob);
    EXPECT_FALSE(copy->GetTransform()->Parent());
    // What was not copied is still referred to as it was.
    EXPECT_EQ(copy->partner, door);

    const Engine::Ref<Engine::GameObject> live = Engine::Instantiate(door);
    live->SetActive(false);
    // Drops the notes of waking and disabling `live`, so that whatever is found below comes from
    // `sleeper`.
    Journal::Clear();
    const Engine::Ref<Engine::GameObject> sleeper = Engine::Instantiate(live);
    EXPECT_FALSE(sleeper->ActiveSelf());
    EXPECT_THAT(Journal::Take(), IsEmpty());
    // An empty handle gives an empty handle back.
    EXPECT_FALSE(Engine::Instantiate(Engine::Ref<Engine::GameObject>()));
}

} // namespace
