#include "engine/core/Task.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"

#include <memory>
#include <utility>
#include <vector>

namespace Engine
{

namespace
{
class Scheduler;
}

namespace Detail
{

/// A started task: the frames of the task and of those it awaits, innermost last.
struct RunningTask
{
    Ref<Object> owner;
    bool hasOwner = false;
    std::vector<Task::Coroutine> frames;

    /// Set by the awaits of the innermost frame.
    Wait wait{};
    bool waiting = false;

    bool begun = false;
    bool stopped = false;
    bool finished = false;
    /// Above 0 while its code runs, when it cannot be ended at once.
    int executing = 0;
    /// Its place among the scheduler's tasks.
    std::size_t index = 0;

    Scheduler* scheduler = nullptr;

    bool OwnerIsLive() const { return !hasOwner || owner; }
    bool IsRunning() const { return !finished && !stopped && OwnerIsLive(); }

    static Task::Coroutine Take(Task& task) { return std::exchange(task.coroutine, nullptr); }
    static std::shared_ptr<RunningTask> Lock(const TaskHandle& handle) { return handle.task.lock(); }
};

} // namespace Detail

namespace
{

using Detail::RunningTask;

/// Resume a task within this many seconds of its due time, since times are sums of rounded frame lengths.
constexpr double dueTolerance = 1e-6;

struct Waiting
{
    std::shared_ptr<RunningTask> task;
    Wait::Kind kind;
    int frame;
    double due;
};

/// Owns the tasks of one run. Each list is resumed over the entries it had when its turn began; waits begun meanwhile
/// go to the next turn, and the two buffers trade places, so that resuming allocates nothing once they have grown.
class Scheduler
{
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    ~Scheduler();

    std::shared_ptr<RunningTask> Prepare(Ref<Object> owner, Task::Coroutine coroutine);
    // By value: the task may be stopped, and its last other handle dropped, by what it runs.
    void Step(std::shared_ptr<RunningTask> task);
    void End(RunningTask& task);
    void StopAll(Ref<Object> owner);

    enum class Turn
    {
        AfterUpdate,
        AfterFixedStep,
        AtEndOfFrame,
    };
    void Resume(Turn turn);

private:
    void Queue(const std::shared_ptr<RunningTask>& task);
    std::vector<Waiting>& ListOf(Turn turn);
    static bool IsDue(const Waiting& waiting);

    std::vector<std::shared_ptr<RunningTask>> tasks;
    std::vector<Waiting> afterUpdate;
    std::vector<Waiting> afterFixedStep;
    std::vector<Waiting> atEndOfFrame;
    std::vector<Waiting> resuming;
    bool inTurn = false;
    bool closing = false;
};

RunLocal<Scheduler> scheduler;

Scheduler::~Scheduler()
{
    // Frames that end may start or stop other tasks, so the list is read afresh each time.
    closing = true;
    for (std::size_t i = 0; i < tasks.size(); ++i)
        End(*tasks[i]);
}

std::shared_ptr<RunningTask> Scheduler::Prepare(Ref<Object> owner, Task::Coroutine coroutine)
{
    auto task = std::make_shared<RunningTask>();
    task->scheduler = this;
    if (closing)
    {
        // The run is ending: a task started by a frame on its way out never runs.
        coroutine.destroy();
        task->finished = true;
        return task;
    }
    task->owner = owner;
    task->hasOwner = owner.Handle().index != 0;
    task->frames.push_back(coroutine);
    task->index = tasks.size();
    coroutine.promise().running = task.get();
    tasks.push_back(task);
    return task;
}

void Scheduler::Step(std::shared_ptr<RunningTask> task)
{
    ++task->executing;
    while (!task->finished)
    {
        const Task::Coroutine frame = task->frames.back();
        task->waiting = false;
        try
        {
            frame.resume();
        }
        catch (const AbsentRef&)
        {
            --task->executing;
            ReportAbsentRef(task->owner);
            End(*task);
            return;
        }
        catch (...)
        {
            --task->executing;
            End(*task);
            throw;
        }

        if (frame.done())
        {
            // The awaiting frame goes on at once.
            task->frames.pop_back();
            frame.destroy();
            if (task->frames.empty())
                break;
            continue;
        }
        if (task->waiting)
            break;
        // Else a task was awaited: it begins now, or at once goes on when there was nothing to await.
    }
    --task->executing;

    if (task->finished)
        return;
    if (task->frames.empty() || !task->IsRunning())
        End(*task);
    else
        Queue(task);
}

void Scheduler::End(RunningTask& task)
{
    if (task.finished)
        return;
    task.finished = true;
    std::vector<Task::Coroutine> frames = std::move(task.frames);
    task.frames.clear();

    // Held until the frames are gone, since their locals may still name the task.
    std::shared_ptr<RunningTask> keep;
    if (!closing && task.index < tasks.size() && tasks[task.index].get() == &task)
    {
        keep = std::move(tasks[task.index]);
        if (task.index + 1 < tasks.size())
        {
            tasks[task.index] = std::move(tasks.back());
            tasks[task.index]->index = task.index;
        }
        tasks.pop_back();
    }

    // Innermost first, as if the task had unwound.
    for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame)
        frame->destroy();
}

void Scheduler::StopAll(Ref<Object> owner)
{
    const std::uint64_t key = owner.Key();
    for (std::size_t i = 0; i < tasks.size();)
    {
        RunningTask& task = *tasks[i];
        if (task.finished || !task.hasOwner || task.owner.Key() != key)
        {
            ++i;
            continue;
        }
        if (task.executing > 0)
        {
            task.stopped = true;
            ++i;
            continue;
        }
        // Ending it moves the last task into this place.
        End(task);
    }
}

void Scheduler::Queue(const std::shared_ptr<RunningTask>& task)
{
    const Wait wait = task->wait;
    Waiting waiting{task, wait.kind, Time::FrameCount(), 0};
    // NaN and negative waits are waits of no time.
    const double seconds = wait.seconds > 0 ? double(wait.seconds) : 0;
    switch (wait.kind)
    {
    case Wait::Kind::Frame: afterUpdate.push_back(std::move(waiting)); return;
    case Wait::Kind::ScaledTime:
        waiting.due = Time::PreciseElapsed() + seconds;
        afterUpdate.push_back(std::move(waiting));
        return;
    case Wait::Kind::RealTime:
        waiting.due = Time::PreciseRealTime() + seconds;
        afterUpdate.push_back(std::move(waiting));
        return;
    case Wait::Kind::FixedStep: afterFixedStep.push_back(std::move(waiting)); return;
    case Wait::Kind::EndOfFrame: atEndOfFrame.push_back(std::move(waiting)); return;
    }
}

std::vector<Waiting>& Scheduler::ListOf(Turn turn)
{
    switch (turn)
    {
    case Turn::AfterFixedStep: return afterFixedStep;
    case Turn::AtEndOfFrame: return atEndOfFrame;
    case Turn::AfterUpdate: break;
    }
    return afterUpdate;
}

bool Scheduler::IsDue(const Waiting& waiting)
{
    switch (waiting.kind)
    {
    case Wait::Kind::Frame: return Time::FrameCount() > waiting.frame;
    case Wait::Kind::ScaledTime:
        return Time::FrameCount() > waiting.frame && Time::PreciseElapsed() + dueTolerance >= waiting.due;
    case Wait::Kind::RealTime:
        return Time::FrameCount() > waiting.frame && Time::PreciseRealTime() + dueTolerance >= waiting.due;
    case Wait::Kind::FixedStep:
    case Wait::Kind::EndOfFrame: break;
    }
    return true;
}

void Scheduler::Resume(Turn turn)
{
    if (inTurn)
    {
        Log::Error("Tasks were resumed from within a task");
        return;
    }
    inTurn = true;
    std::vector<Waiting>& list = ListOf(turn);
    resuming.swap(list);

    std::size_t next = 0;
    try
    {
        for (; next < resuming.size(); ++next)
        {
            Waiting& waiting = resuming[next];
            RunningTask& task = *waiting.task;
            if (task.finished)
                continue;
            if (!task.IsRunning())
                End(task);
            else if (!IsDue(waiting))
                list.push_back(std::move(waiting));
            else
                Step(waiting.task);
        }
    }
    catch (...)
    {
        // Only an exception that no task may throw gets here; the tasks after it still wait.
        for (++next; next < resuming.size(); ++next)
            list.push_back(std::move(resuming[next]));
        resuming.clear();
        inTurn = false;
        throw;
    }
    resuming.clear();
    inTurn = false;
}

} // namespace

Task::~Task()
{
    if (coroutine)
        coroutine.destroy();
}

Task::promise_type::Suspend Task::promise_type::await_transform(Wait wait)
{
    if (running)
    {
        running->wait = wait;
        running->waiting = true;
    }
    return {};
}

Task::promise_type::Suspend Task::promise_type::await_transform(Task inner)
{
    // The scheduler resumes the innermost frame; a task that was moved away leaves nothing to await.
    if (running && inner.coroutine)
    {
        inner.coroutine.promise().running = running;
        running->frames.push_back(std::exchange(inner.coroutine, nullptr));
    }
    return {};
}

bool TaskHandle::IsRunning() const
{
    const std::shared_ptr<Detail::RunningTask> running = task.lock();
    return running && running->IsRunning();
}

void TaskHandle::Stop()
{
    const std::shared_ptr<Detail::RunningTask> running = task.lock();
    if (!running || running->finished)
        return;
    if (running->executing > 0)
        running->stopped = true;
    else
        running->scheduler->End(*running);
}

namespace Tasks
{

TaskHandle Prepare(Ref<Object> owner, Task task)
{
    const Task::Coroutine coroutine = Detail::RunningTask::Take(task);
    if (!coroutine)
        return {};
    return TaskHandle(scheduler->Prepare(owner, coroutine));
}

void Begin(TaskHandle handle)
{
    const std::shared_ptr<Detail::RunningTask> task = Detail::RunningTask::Lock(handle);
    if (!task || task->finished)
        return;
    if (task->begun)
    {
        Log::Error("A task was begun twice");
        return;
    }
    task->begun = true;
    if (!task->IsRunning())
        task->scheduler->End(*task);
    else
        task->scheduler->Step(task);
}

void StopAll(Ref<Object> owner)
{
    if (Scheduler* running = scheduler.IfCreated())
        running->StopAll(owner);
}

void ResumeAfterUpdate()
{
    scheduler->Resume(Scheduler::Turn::AfterUpdate);
}

void ResumeAfterFixedStep()
{
    scheduler->Resume(Scheduler::Turn::AfterFixedStep);
}

void ResumeAtEndOfFrame()
{
    scheduler->Resume(Scheduler::Turn::AtEndOfFrame);
}

} // namespace Tasks

} // namespace Engine
