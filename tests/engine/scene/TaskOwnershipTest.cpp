/*
 * Checks that tasks and event listeners end with the component that owns them. A counter runs an
 * endless task and listens to a shared event while enabled, and its two counts show whether either
 * is still alive after the component is disabled, deactivated, destroyed or restarted.
 */
#include "tests/support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

Engine::Event<> knock;

/// Counts frames in a task, and knocks while it is enabled.
class Counter : public Engine::Component
{
public:
    int ticks = 0;
    int knocks = 0;

    Engine::Task Count()
    {
        // Never returns by itself, so when a handle says the task has stopped, it was ended from
        // outside.
        for (;;)
        {
            ++ticks;
            co_await Engine::NextFrame();
        }
    }

    // Subscribes anew on every enable. This relies on the subscription ending at disable;
    // otherwise a knock would count twice after switching off and on.
    void OnEnable() override { Listen(knock, &Counter::Knocked); }
    void Knocked() { ++knocks; }
};

using TaskOwnership = EngineTest;

TEST_F(TaskOwnership, ATaskRunsAtOnceAndOutlivesDisablingButNotDeactivation)
{
    const Engine::Ref<Counter> counter = Add<Counter>();
    const Engine::TaskHandle task = counter->StartTask(counter->Count());
    // The task runs up to its first wait inside StartTask, before any frame.
    EXPECT_EQ(counter->ticks, 1);
    RunFrame();
    EXPECT_EQ(counter->ticks, 2);

    counter->SetEnabled(false);
    RunFrame();
    EXPECT_EQ(counter->ticks, 3);
    EXPECT_TRUE(task.IsRunning());

    counter->GetGameObject()->SetActive(false);
    EXPECT_FALSE(task.IsRunning());
    counter->GetGameObject()->SetActive(true);
    RunFrames(2);
    // Activating the object again does not revive the task: the count stays where the deactivation
    // left it.
    EXPECT_EQ(counter->ticks, 3);
}

TEST_F(TaskOwnership, DestroyingTheComponentEndsItsTasks)
{
    const Engine::Ref<Counter> counter = Add<Counter>();
    const Engine::TaskHandle task = counter->StartTask(counter->Count());
    Engine::Destroy(counter);
    RunFrame();
    EXPECT_FALSE(task.IsRunning());
    // One more frame, in which the ended task must not be resumed on the destroyed component.
    RunFrame();
}

TEST_F(TaskOwnership, RestartTaskReplacesTheTaskInItsSlot)
{
    const Engine::Ref<Counter> counter = Add<Counter>();
    Engine::TaskHandle slot;
    counter->RestartTask(slot, counter->Count());
    const Engine::TaskHandle first = slot;
    counter->RestartTask(slot, counter->Count());
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(slot.IsRunning());
    RunFrame();
    // Each of the two starts counts once, and the frame adds one for the second task alone. With
    // the first still running, this would be 4.
    EXPECT_EQ(counter->ticks, 3);
}

TEST_F(TaskOwnership, AnInactiveObjectStartsNoTaskAndWarns)
{
    const Engine::Ref<Counter> counter = Add<Counter>();
    counter->GetGameObject()->SetActive(false);
    const Engine::TaskHandle task = counter->StartTask(counter->Count());
    EXPECT_FALSE(task.IsRunning());
    // The body was not even entered; otherwise the count would be 1, as tasks run at once.
    EXPECT_EQ(counter->ticks, 0);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("inactive")));
}

TEST_F(TaskOwnership, ListeningEndsWhenTheComponentIsDisabled)
{
    const Engine::Ref<Counter> counter = Add<Counter>();
    knock();
    counter->SetEnabled(false);
    knock();
    counter->SetEnabled(true);
    knock();
    // The second of the three knocks came while the component was disabled.
    EXPECT_EQ(counter->knocks, 2);
    Engine::DestroyImmediate(counter->GetGameObject());
    // The owner is gone by now, so this knock must find no listener left to call.
    knock();
}

} // namespace
