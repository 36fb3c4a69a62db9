/*
 * Covers finding objects and components, sending them messages by name, and what the application
 * tells them about focus, pause and quitting. All tests share one scene, which the fixture starts
 * in its constructor, so its first frame is over when a test body begins. The recorders' counters
 * and the journal show which components were reached.
 */
#include "tests/engine/scene/Recorder.h"
#include "tests/support/EngineTest.h"

#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/Application.h"
#include "engine/scene/DesignerEvent.h"
#include "engine/scene/Scenes.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

class Objects : public EngineTest
{
protected:
    Objects()
    {
        Journal::Clear();
        // There are four recorders: one on Room, two on Door of which the second is disabled, and
        // one on the inactive Hidden. Searches that skip inactive objects therefore find three,
        // and those that include them find four.
        WriteScene("Main", R"({"name": "Room", "tag": "Exit", "components": [{"type": "Recorder"}],
                               "children": [{"name": "Door", "components": [{"type": "Recorder"}, {"type": "Recorder", "enabled": false}]},
                                            {"name": "Hidden", "active": false, "components": [{"type": "Recorder"}]}]})");
        Start();
    }
};

TEST_F(Objects, SearchesSkipInactiveObjectsButNotDisabledComponents)
{
    EXPECT_EQ(Engine::GameObject::Find("Door")->Path(), "Room/Door");
    // A bare name finds an object at any depth, and a path with slashes leads to the same one.
    EXPECT_EQ(Engine::GameObject::Find("Room/Door"), Engine::GameObject::Find("Door"));
    EXPECT_FALSE(Engine::GameObject::Find("Hidden"));
    EXPECT_EQ(Engine::GameObject::FindWithTag("Exit")->Name(), "Room");
    EXPECT_FALSE(Engine::GameObject::FindWithTag("Entrance"));

    const std::vector<Engine::Ref<Recorder>> all = Engine::FindObjectsOfType<Recorder>();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->Name(), "Room");
    // Results follow the hierarchy: Room's recorder, then Door's two in the order they were added.
    // The last is the disabled one, which a search still returns.
    EXPECT_FALSE(all[2]->Enabled());

    const Engine::Ref<Engine::GameObject> room = Find("Room");
    EXPECT_EQ(room->GetComponentsInChildren<Recorder>().size(), 3u);
    EXPECT_EQ(room->GetComponentsInChildren<Recorder>(true).size(), 4u);
    // The search upwards begins with the object itself, so Door finds its own recorder before
    // Room's.
    EXPECT_EQ(Find("Door")->GetComponentInParent<Recorder>(), Find("Door")->GetComponent<Recorder>());
    EXPECT_EQ(room->GetComponent("Recorder"), room->GetComponent<Recorder>());
    // The name of a base class matches too. The transform is the first component of an object, so
    // it is the one returned.
    EXPECT_EQ(room->GetComponent("Component"), room->GetTransform());
    EXPECT_FALSE(room->GetComponent("Marker"));
}

TEST_F(Objects, MessagesReachEveryComponentWithTheMethodOfActiveObjectsOnly)
{
    const Engine::Ref<Engine::GameObject> room = Find("Room");
    room->SendMessage("Ping");
    EXPECT_EQ(room->GetComponent<Recorder>()->pings, 1);
    // SendMessage stays on the object itself; BroadcastMessage below also goes to its descendants.
    EXPECT_EQ(Find("Door")->GetComponent<Recorder>()->pings, 0);

    room->BroadcastMessage("Add", 5);
    room->BroadcastMessage("Unknown");
    // The disabled recorder on Door gets the message as well. Only the inactive object is passed
    // over, so Hidden's sum stays 0.
    for (const Engine::Ref<Recorder>& recorder : Find("Door")->GetComponents<Recorder>())
        EXPECT_EQ(recorder->sum, 5);
    EXPECT_EQ(Find("Hidden")->GetComponent<Recorder>()->sum, 0);
}

TEST_F(Objects, ADesignerEventCallsTheObjectsComponentsAndWarnsOfAMissingMethod)
{
    Engine::DesignerEvent event;
    // One call that works, one without a target and one whose method no component has. Only the
    // last may warn, so the empty target is skipped without a word.
    event.calls = {{Find("Door"), "Add", 2}, {Engine::Ref<Engine::Object>(), "Ping"}, {Find("Room"), "Knock"}};
    event.Invoke();
    EXPECT_EQ(Find("Door")->GetComponent<Recorder>()->sum, 2);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Knock")));
}

TEST_F(Objects, LayersOutsideTheRangeAreRefused)
{
    const Engine::Ref<Engine::GameObject> room = Find("Room");
    room->SetLayer(8);
    room->SetLayer(32);
    // The refused 32 leaves the earlier value in place; it is neither clamped nor wrapped.
    EXPECT_EQ(room->Layer(), 8);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("layer 32")));
}

TEST_F(Objects, FocusPauseAndQuitFromTheDeviceReachTheComponents)
{
    struct Listener : Engine::Component
    {
        std::vector<std::string> heard;
        void OnApplicationFocus(bool focus) override { heard.emplace_back(focus ? "focus" : "blur"); }
        void OnApplicationPause(bool paused) override { heard.emplace_back(paused ? "pause" : "resume"); }
    };
    const Engine::Ref<Listener> listener = Add<Listener>();
    // Injected events wait for the next frame and are then delivered in the order they came in.
    Device().Inject({.kind = Engine::DeviceEvent::Kind::FocusLost});
    Device().Inject({.kind = Engine::DeviceEvent::Kind::Paused});
    Device().Inject({.kind = Engine::DeviceEvent::Kind::Resumed});
    RunFrame();
    // Resuming ends the pause but does not bring the focus back, which needs its own event.
    EXPECT_FALSE(Engine::Application::HasFocus());
    EXPECT_FALSE(Engine::Application::IsQuitting());
    Device().Inject({.kind = Engine::DeviceEvent::Kind::FocusGained});
    Device().Inject({.kind = Engine::DeviceEvent::Kind::Quit});
    RunFrame();
    EXPECT_THAT(listener->heard, ElementsAre("blur", "pause", "resume", "focus"));
    EXPECT_TRUE(Engine::Application::IsQuitting());
}

TEST_F(Objects, TheEndOfARunTellsOfTheQuitAndThenDestroysEveryObject)
{
    Journal::Clear();
    const Engine::Ref<Engine::GameObject> room = Find("Room");
    Stop();
    // The handle turns empty once its object is destroyed, even though the test still holds it.
    EXPECT_FALSE(room);
    // Each stage passes over all objects before the next begins. Door's disabled recorder was
    // awake but not enabled, so it adds only the second Door.OnDestroy. Hidden never woke and
    // notes nothing.
    EXPECT_THAT(Journal::Take(), ElementsAre("Room.OnApplicationQuit", "Door.OnApplicationQuit", "Room.OnDisable",
                                             "Door.OnDisable", "Room.OnDestroy", "Door.OnDestroy", "Door.OnDestroy"));
}

TEST_F(Objects, QuitAsksTheLoopToStop)
{
    EXPECT_FALSE(Engine::Application::IsQuitting());
    Engine::Application::Quit();
    // The flag is set at once, without a frame, and belongs to the run: a restart clears it.
    EXPECT_TRUE(Engine::Application::IsQuitting());
    Restart();
    EXPECT_FALSE(Engine::Application::IsQuitting());
}

TEST_F(Objects, TheFixtureStartsAndStopsManyRunsInOneProcess)
{
    Engine::Ref<Engine::GameObject> previous = Find("Room");
    for (int run = 0; run < 20; ++run)
    {
        Restart();
        // A handle from the run before must not lead to an object of the new run, although that
        // has the same name.
        EXPECT_FALSE(previous);
        const Engine::Ref<Engine::GameObject> room = Find("Room");
        EXPECT_EQ(Engine::FindObjectsOfType<Recorder>().size(), 3u);
        EXPECT_EQ(Engine::Scenes::Loaded().size(), 1u);
        RunFrames(2);
        // One update in the frame that the start ran and two here. A higher count, or more than
        // three recorders or one scene above, would mean that something was carried over from an
        // earlier run.
        EXPECT_EQ(room->GetComponent<Recorder>()->updates, 3);
        previous = room;
    }
}

} // namespace
