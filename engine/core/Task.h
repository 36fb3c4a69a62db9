#pragma once

#include "engine/core/Object.h"

#include <coroutine>
#include <memory>
#include <utility>

namespace Engine
{

namespace Detail
{
struct RunningTask;
}

/// What a task waits for. Await one of the named waits below.
struct Wait
{
    enum class Kind
    {
        Frame,
        FixedStep,
        EndOfFrame,
        ScaledTime,
        RealTime,
    };

    Kind kind;
    float seconds;
};

/// Resumes after the next frame's update pass.
inline Wait NextFrame()
{
    return {Wait::Kind::Frame, 0};
}
inline Wait NextFixedStep()
{
    return {Wait::Kind::FixedStep, 0};
}
/// Resumes once the frame is drawn; begun during that phase, it resumes a frame later.
inline Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame, 0};
}
/// Timed waits last at least until the next frame.
inline Wait Seconds(float seconds)
{
    return {Wait::Kind::ScaledTime, seconds};
}
inline Wait RealSeconds(float seconds)
{
    return {Wait::Kind::RealTime, seconds};
}

/// A coroutine that spans frames. It does nothing until Component::StartTask starts it or another task awaits it.
/// Take parameters by value: a reference, a view or a lambda's capture dangles after the first wait.
class [[nodiscard]] Task
{
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type
    {
        struct Suspend
        {
            bool await_ready() const noexcept { return false; }
            void await_suspend(Coroutine) const noexcept {}
            void await_resume() const noexcept {}
        };

        Task get_return_object() { return Task(Coroutine::from_promise(*this)); }
        Suspend initial_suspend() noexcept { return {}; }
        Suspend final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        Suspend await_transform(Wait wait);
        Suspend await_transform(Task inner);

        Detail::RunningTask* running = nullptr;
    };

    Task(Task&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Task& operator=(Task&&) = delete;
    ~Task();

private:
    friend struct Detail::RunningTask;

    explicit Task(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

/// Names a started task. Dropping it leaves the task running.
class TaskHandle
{
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<Detail::RunningTask> task) : task(std::move(task)) {}

    bool IsRunning() const;
    /// A task that is stopped while it executes runs on to its next wait.
    void Stop();

private:
    friend struct Detail::RunningTask;

    std::weak_ptr<Detail::RunningTask> task;
};

/// The scheduler, driven by components and the frame loop.
namespace Tasks
{

/// Readies a task, so that its handle can be stored before any of it runs. It ends with its owner; an empty owner
/// leaves it to run to its end or to the end of the run.
TaskHandle Prepare(Ref<Object> owner, Task task);
/// Runs a prepared task up to its first wait. An AbsentRef thrown inside it ends the task and is logged against the
/// owner.
void Begin(TaskHandle handle);

/// Ends every task of the owner, by its handle, so that it also serves an owner that was already destroyed. Their
/// frames are destroyed at once, while the owner's memory is still there; a task that is executing runs on to its next
/// wait. For a component that is destroyed or whose object is deactivated.
void StopAll(Ref<Object> owner);

/// The frame loop calls these once each, in this order within a frame: after each fixed step's FixedUpdate and
/// physics; after Update (for NextFrame and the timed waits); after OnGUI. A task resumed here that waits again is
/// resumed at the next such call, or in the next frame.
void ResumeAfterFixedStep();
void ResumeAfterUpdate();
void ResumeAtEndOfFrame();

} // namespace Tasks

} // namespace Engine
