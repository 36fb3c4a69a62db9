/*
 * Checks when coroutine tasks run, wait, resume and end. The fixture plays the frame loop with a
 * clock of its own: RunFrame() begins a frame, runs the fixed steps that are due, then the update,
 * and resumes waiting tasks after each of these and at the end of the frame. The tasks write what
 * they do into a shared Trace, stamped with frame and phase, and the tests compare its lines.
 * FrameAlive and OnExit show when a coroutine frame is destroyed, which may come later than its
 * handle ceasing to run.
 */
#include "tests/engine/core/CoreTest.h"

#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>

namespace CoreTests
{
namespace
{

using namespace Engine;
using testing::ElementsAre;

/// What the tasks of a test did, as "frame:phase what".
struct Trace
{
    std::vector<std::string> lines;
    // RunFrame() sets this before it resumes tasks, so a line shows which part of the loop woke
    // them.
    const char* phase = "update";

    void Note(const std::string& what)
    {
        lines.push_back(std::to_string(Time::FrameCount()) + ":" + phase + " " + what);
    }
};

/// Clears its flag when the frame that holds it is destroyed.
struct FrameAlive
{
    explicit FrameAlive(bool* alive) : alive(alive) { *alive = true; }
    // A copy would clear the flag when it went, while the first one was still alive.
    FrameAlive(const FrameAlive&) = delete;
    ~FrameAlive() { *alive = false; }
    bool* alive;
};

// Registered so that errors about its tasks can name it.
class Keeper : public Probe
{
public:
    static void Describe(TypeBuilder<Keeper>&) {}
};
ENGINE_REGISTER(Keeper);

class TaskScheduling : public CoreTest
{
protected:
    /// One frame as the frame loop runs it, 1/60 s after the last; `update` stands for the components' Update.
    void RunFrame(const std::function<void()>& update = {})
    {
        // The clock stands still for the first frame, which therefore begins at time 0. Frame n
        // begins at (n - 1) / 60 s.
        if (Time::FrameCount() > 0)
            clock += 1.0 / 60;
        Time::BeginFrame(clock);
        // Runs no step, one or several, depending on how much time the frame has to make up in
        // steps of 0.02 s.
        while (Time::BeginFixedStep())
        {
            trace.phase = "fixed";
            Tasks::ResumeAfterFixedStep();
            Time::EndFixedStep();
        }
        trace.phase = "update";
        if (update)
            update();
        Tasks::ResumeAfterUpdate();
        trace.phase = "end";
        Tasks::ResumeAtEndOfFrame();
        // Tasks that a test starts between two frames are noted as "update" too.
        trace.phase = "update";
    }

    void RunFrames(int count)
    {
        for (int i = 0; i < count; ++i)
            RunFrame();
    }

    // Prepare() gives out the handle before the body has run at all, and Begin() then runs it up
    // to its first wait. Without an owner the task belongs to nobody.
    TaskHandle Start(Task task, Ref<Object> owner = {})
    {
        TaskHandle handle = Tasks::Prepare(owner, std::move(task));
        Tasks::Begin(handle);
        return handle;
    }

    Trace trace;
    double clock = 0;
};

// The parameters are copied into the coroutine frame, but the trace is only pointed to, so it must
// outlive the task.
Task WaitFor(Trace* trace, Wait wait, int times)
{
    trace->Note("begin");
    for (int i = 0; i < times; ++i)
    {
        co_await wait;
        trace->Note("resumed");
    }
}

Task Forever(Trace* trace, bool* alive)
{
    FrameAlive frame(alive);
    for (;;)
    {
        co_await NextFrame();
        trace->Note("tick");
    }
}

TEST_F(TaskScheduling, RunAtOnceToTheirFirstWaitAndEndAfterTheirLast)
{
    RunFrame();
    const TaskHandle handle = Start(WaitFor(&trace, NextFrame(), 2));
    EXPECT_THAT(trace.lines, ElementsAre("1:update begin"));
    EXPECT_TRUE(handle.IsRunning());

    RunFrames(3);

    EXPECT_THAT(trace.lines, ElementsAre("1:update begin", "2:update resumed", "3:update resumed"));
    EXPECT_FALSE(handle.IsRunning());
}

struct WaitCase
{
    const char* name;
    Wait wait;
    // The line expected after "begin". Seconds(0.05f) ends in frame 4, which begins at 3/60 = 0.05
    // s. The first fixed step falls due at 0.02 s, which frame 2 (0.017 s) has not reached and
    // frame 3 (0.033 s) has.
    const char* resumed;

    // GoogleTest finds this by argument-dependent lookup and prints the case's name with a failure
    // instead of its bytes.
    friend void PrintTo(const WaitCase& waitCase, std::ostream* out) { *out << waitCase.name; }
};

class EachWait : public TaskScheduling, public testing::WithParamInterface<WaitCase>
{
};

TEST_P(EachWait, ResumesAtItsPlaceInTheFrameLoop)
{
    // Started from within the update, so that the end of the same frame is still to come for
    // EndOfFrame().
    RunFrame([&] { Start(WaitFor(&trace, GetParam().wait, 1)); });
    RunFrames(5);
    EXPECT_THAT(trace.lines, ElementsAre("1:update begin", GetParam().resumed));
}

// Begun in the first frame's update, at time 0; frames come every 1/60 s and fixed steps fall due every 0.02 s.
INSTANTIATE_TEST_SUITE_P(TaskScheduling, EachWait,
                         testing::Values(WaitCase{"NextFrame", NextFrame(), "2:update resumed"},
                                         WaitCase{"NextFixedStep", NextFixedStep(), "3:fixed resumed"},
                                         WaitCase{"EndOfFrame", EndOfFrame(), "1:end resumed"},
                                         WaitCase{"Seconds", Seconds(0.05f), "4:update resumed"},
                                         WaitCase{"NoSeconds", Seconds(0), "2:update resumed"},
                                         WaitCase{"NegativeSeconds", Seconds(-1), "2:update resumed"},
                                         WaitCase{"RealSeconds", RealSeconds(0.05f), "4:update resumed"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TaskScheduling, ResumeAtTheEndOfTheNextFrameWhenTheyWaitForItThere)
{
    // The second wait begins while the end of frame 1 is being handled. It must hold until frame 2
    // instead of being resumed in the same pass.
    RunFrame([&] { Start(WaitFor(&trace, EndOfFrame(), 2)); });
    RunFrames(2);
    EXPECT_THAT(trace.lines, ElementsAre("1:update begin", "1:end resumed", "2:end resumed"));
}

TEST_F(TaskScheduling, WaitForRealTimeAloneWhileTimeStandsStill)
{
    RunFrame();
    // From here on only frames and real time go by, so the waits for Seconds and NextFixedStep
    // stay pending through the nine frames.
    Time::SetScale(0);
    Start(WaitFor(&trace, Seconds(0.05f), 1));
    Start(WaitFor(&trace, RealSeconds(0.05f), 1));
    Start(WaitFor(&trace, NextFixedStep(), 1));
    Start(WaitFor(&trace, NextFrame(), 1));
    RunFrames(9);
    EXPECT_THAT(trace.lines, ElementsAre("1:update begin", "1:update begin", "1:update begin", "1:update begin",
                                         "2:update resumed", "4:update resumed"));

    trace.lines.clear();
    Time::SetScale(1);
    // Frames 11, 12 and 13 bring scaled time to 0.017, 0.033 and 0.05 s.
    RunFrames(3);
    // Scaled time stood at 0, so the next fixed step falls due at 0.02 s and the wait ends at 0.05 s.
    EXPECT_THAT(trace.lines, ElementsAre("12:fixed resumed", "13:update resumed"));
}

Task Inner(Trace* trace, bool wait)
{
    trace->Note("inner begins");
    if (wait)
        co_await NextFrame();
    trace->Note("inner ends");
}

Task Outer(Trace* trace, bool innerWaits)
{
    trace->Note("outer begins");
    // Awaiting a task starts it at once, and this one goes on in the same pass in which the inner
    // task ends, with no frame lost in between.
    co_await Inner(trace, innerWaits);
    trace->Note("outer goes on");
    co_await Inner(trace, false);
    trace->Note("outer ends");
}

TEST_F(TaskScheduling, GoOnAsSoonAsATaskTheyAwaitEnds)
{
    RunFrame();
    const TaskHandle waiting = Start(Outer(&trace, true));
    EXPECT_THAT(trace.lines, ElementsAre("1:update outer begins", "1:update inner begins"));
    RunFrame();
    EXPECT_THAT(trace.lines, ElementsAre("1:update outer begins", "1:update inner begins", "2:update inner ends",
                                         "2:update outer goes on", "2:update inner begins", "2:update inner ends",
                                         "2:update outer ends"));
    EXPECT_FALSE(waiting.IsRunning());

    trace.lines.clear();
    Start(Outer(&trace, false));
    EXPECT_EQ(trace.lines.size(), 7u) << "a task that never waits runs to its end at once";
}

TEST_F(TaskScheduling, StoppedFromOutsideEndAtOnce)
{
    RunFrame();
    bool alive = false;
    TaskHandle handle = Start(Forever(&trace, &alive));
    RunFrame();
    ASSERT_TRUE(alive);

    // Destroys the coroutine frame right here, so its locals are gone before Stop() returns.
    handle.Stop();
    EXPECT_FALSE(alive);
    EXPECT_FALSE(handle.IsRunning());
    RunFrames(2);
    EXPECT_THAT(trace.lines, ElementsAre("2:update tick"));
    // Stopping a task that has already ended does nothing.
    handle.Stop();
}

Task StopsItself(Trace* trace, TaskHandle* self, bool* alive)
{
    FrameAlive frame(alive);
    trace->Note(self->IsRunning() ? "running" : "not running");
    co_await NextFrame();
    // The body is still running on this frame, so the frame cannot be destroyed yet. The task goes
    // on until it really has to wait.
    self->Stop();
    trace->Note("stopped");
    // Inner does not wait when given false, so this await does not end the stopped task. The next
    // one does.
    co_await Inner(trace, false);
    co_await NextFrame();
    trace->Note("never");
}

TEST_F(TaskScheduling, StoppedFromInsideRunOnToTheirNextWait)
{
    RunFrame();
    bool alive = false;
    // Prepared and begun in two steps because the body reads self during its first run. Start()
    // would assign the handle only after that run.
    TaskHandle self = Tasks::Prepare({}, StopsItself(&trace, &self, &alive));
    Tasks::Begin(self);
    RunFrames(3);

    EXPECT_THAT(trace.lines,
                ElementsAre("1:update running", "2:update stopped", "2:update inner begins", "2:update inner ends"));
    EXPECT_FALSE(alive);
    EXPECT_FALSE(self.IsRunning());
}

TEST_F(TaskScheduling, EndWithTheirOwner)
{
    RunFrame();
    auto owner = std::make_unique<Keeper>();
    bool alive = false;
    const TaskHandle handle = Start(Forever(&trace, &alive), owner.get());
    RunFrame();

    // The handle reads as ended at once, but the coroutine frame stays until the task would next
    // have been resumed.
    owner->Retire();
    EXPECT_FALSE(handle.IsRunning());
    RunFrame();
    EXPECT_FALSE(alive) << "dropped when next due";
    EXPECT_THAT(trace.lines, ElementsAre("2:update tick"));

    // The owner's memory is still there, but it no longer exists for the engine, so not even
    // "begin" is noted.
    Start(WaitFor(&trace, NextFrame(), 1), owner.get());
    EXPECT_EQ(trace.lines.size(), 1u) << "an owner that is gone starts nothing";
}

TEST_F(TaskScheduling, AllOfAnOwnerStopAtOnceEvenAfterItIsGone)
{
    RunFrame();
    Keeper owner;
    Keeper other;
    bool first = false, second = false, others = false;
    Start(Forever(&trace, &first), &owner);
    Start(WaitFor(&trace, Seconds(10), 1), &owner);
    Start(Forever(&trace, &second), &owner);
    const TaskHandle kept = Start(Forever(&trace, &others), &other);

    owner.Retire();
    // Finds the tasks by their owner although it is already retired, and destroys their frames now
    // instead of when they are next due. Tasks of the other owner go on.
    Tasks::StopAll(&owner);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(others);
    EXPECT_TRUE(kept.IsRunning());
}

Task UsesAnAbsentRef(Trace* trace)
{
    trace->Note("begin");
    co_await NextFrame();
    Ref<Keeper> absent;
    // Throws AbsentRef inside the coroutine. The exception must end this task alone and not reach
    // the loop that resumed it.
    absent->Retire();
    trace->Note("never");
}

TEST_F(TaskScheduling, EndWhenTheyUseAnAbsentRefAndSayWhoseTheyWere)
{
    RunFrame();
    Keeper owner;
    bool alive = false;
    const TaskHandle failing = Start(UsesAnAbsentRef(&trace), &owner);
    Start(Forever(&trace, &alive), &owner);
    RunFrame();

    EXPECT_FALSE(failing.IsRunning());
    EXPECT_TRUE(alive);
    EXPECT_THAT(trace.lines, ElementsAre("1:update begin", "2:update tick"));
    // Taking the errors out also shows that there was just one, which begins with the owner's
    // registered name.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("Keeper: ")));
}

TEST_F(TaskScheduling, AreAllDroppedWhenTheRunEnds)
{
    RunFrame();
    bool alive = false;
    const TaskHandle handle = Start(Forever(&trace, &alive));
    ResetRunLocals();
    EXPECT_FALSE(alive);
    EXPECT_FALSE(handle.IsRunning());
}

/// Runs its function when the frame that holds it goes.
struct OnExit
{
    explicit OnExit(std::function<void()> function) : function(std::move(function)) {}
    // The exchange empties the source, so the function runs once however often the object is moved
    // on its way into the coroutine frame.
    OnExit(OnExit&& other) noexcept : function(std::exchange(other.function, nullptr)) {}
    ~OnExit()
    {
        if (function)
            function();
    }
    std::function<void()> function;
};

// A coroutine moves its parameters into its frame, so the unnamed one lives until the frame is
// destroyed.
Task Holding(OnExit)
{
    co_await NextFrame();
}

TEST_F(TaskScheduling, MayStartAndStopTasksAsTheRunEnds)
{
    RunFrame();
    Keeper owner;
    bool started = false, other = false;
    TaskHandle stopped;
    // The function runs while the run's tasks are being dropped. It stops another task, stops all
    // of the owner's and starts a new one, so the dropping must bear changes to the tasks it is
    // going through.
    Start(Holding(OnExit([&] {
              stopped.Stop();
              Tasks::StopAll(&owner);
              Start(Forever(&trace, &started), &owner);
          })),
          &owner);
    stopped = Start(Forever(&trace, &other), &owner);

    ResetRunLocals();
    // Neither the task stopped on the way nor the one started then may leave a live frame behind.
    EXPECT_FALSE(started);
    EXPECT_FALSE(other);
}

TEST_F(TaskScheduling, ThatWereNeverStartedDestroyTheirFrames)
{
    bool alive = false;
    {
        Task task = Forever(&trace, &alive);
    }
    EXPECT_FALSE(alive);
    // A prepared task counts as running although its body has not begun, and it can be stopped in
    // that state. The empty trace shows that no part of the body ran.
    TaskHandle prepared = Tasks::Prepare({}, Forever(&trace, &alive));
    EXPECT_TRUE(prepared.IsRunning());
    prepared.Stop();
    EXPECT_FALSE(prepared.IsRunning());
    EXPECT_TRUE(trace.lines.empty());
}

} // namespace
} // namespace CoreTests
