/*
 * Runs a tween's state over time: the loop it is in, the seconds into it, the delay used up and
 * the direction. Advance moves that state by a frame and the control calls set it outright; what
 * is seen goes through Show, which eases the fraction and hands it to the subclass's Render.
 * EnsureInitialised has to succeed before the first Show, since that is when start values are
 * taken. Calls that change the place or direction raise `moves`, which Advance and Finish compare
 * after a callback before they carry on.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Guarded.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenRuntime.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine
{

Tween::Tween(float length)
    : duration(std::isfinite(length) ? std::max(0.f, length) : 0.f), bornFrame(Time::FrameCount())
{}

Tween::~Tween() = default;

Tween& Tween::SetTarget(Ref<Object> object)
{
    target = object;
    // Kept apart from `target`, whose Ref turns false when the object is destroyed: this tells a
    // lost target from none set.
    hasTarget = static_cast<bool>(object);
    return *this;
}

Tween& Tween::SetId(std::string value)
{
    id = std::move(value);
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    delay = std::max(0.f, seconds);
    return *this;
}

Tween& Tween::SetEase(Ease shape, float overshootOrAmplitude, float elasticPeriod)
{
    ease = shape;
    overshoot = overshootOrAmplitude;
    period = elasticPeriod;
    return *this;
}

Tween& Tween::SetEase(AnimationCurve custom)
{
    ease = Ease::CustomCurve;
    curve = std::move(custom);
    return *this;
}

Tween& Tween::SetLoops(int newLoops, LoopType type)
{
    loops = newLoops < 0 ? -1 : std::max(1, newLoops);
    loopType = type;
    return *this;
}

Tween& Tween::SetAutoKill(bool on)
{
    autoKill = on;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore)
{
    ignoreTimeScale = ignore;
    return *this;
}

Tween& Tween::SetTimeScale(float scale)
{
    timeScale = std::isfinite(scale) ? std::max(0.f, scale) : 0.f;
    return *this;
}

Tween& Tween::SetRelative(bool on)
{
    relative = on;
    return *this;
}

Tween& Tween::SetSpeedBased(bool on)
{
    speedBased = on;
    return *this;
}

Tween& Tween::OnPlay(Callback callback)
{
    onPlay = std::move(callback);
    return *this;
}

Tween& Tween::OnPause(Callback callback)
{
    onPause = std::move(callback);
    return *this;
}

Tween& Tween::OnStart(Callback callback)
{
    onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(Callback callback)
{
    onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(Callback callback)
{
    onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback)
{
    onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnRewind(Callback callback)
{
    onRewind = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(Callback callback)
{
    onKill = std::move(callback);
    return *this;
}

void Tween::Play()
{
    if (killed || parent || (complete && !backwards))
        return;
    if (playing)
        return;
    playing = true;
    // Advance would otherwise fire onPlay again at its first step.
    announced = true;
    Fire(onPlay);
}

void Tween::Pause()
{
    if (killed || parent || !playing)
        return;
    // `moves` is not raised, so a step whose callback pauses the tween still runs to its end.
    playing = false;
    Fire(onPause);
}

void Tween::TogglePause()
{
    if (playing)
        Pause();
    else
        Play();
}

void Tween::PlayForward()
{
    if (killed || parent)
        return;
    ++moves;
    backwards = false;
    Play();
}

void Tween::PlayBackwards()
{
    if (killed || parent)
        return;
    ++moves;
    backwards = true;
    complete = false;
    Play();
}

void Tween::Flip()
{
    if (killed || parent)
        return;
    ++moves;
    backwards = !backwards;
    if (backwards)
        complete = false;
}

void Tween::Restart(bool includeDelay, float changeDelay)
{
    if (killed || parent || !EnsureInitialised())
        return;
    ++moves;
    if (changeDelay >= 0)
        delay = changeDelay;
    loop = 0;
    position = 0;
    complete = false;
    backwards = false;
    started = false;
    // Set after `delay` may have changed, so that skipping the delay skips the new one.
    delayDone = includeDelay ? 0 : delay;
    Show();
    OnRewound();
    Play();
}

void Tween::Rewind(bool includeDelay)
{
    if (killed || parent)
        return;
    ++moves;
    loop = 0;
    position = 0;
    complete = false;
    backwards = false;
    playing = false;
    started = false;
    delayDone = includeDelay ? 0 : delay;
    if (initialised)
    {
        Show();
        OnRewound();
    }
    Fire(onRewind);
}

void Tween::SmoothRewind()
{
    if (killed || parent)
        return;
    if (!initialised || (loop == 0 && position <= 0))
    {
        Rewind();
        return;
    }
    // An endless tween goes back through the loop it is in, not through every loop it has played; a yoyo keeps the
    // parity of its loop, so that the value shown does not jump.
    if (loops < 0)
        loop = loopType == LoopType::Yoyo ? loop % 2 : 0;
    // In loop 7, an endless yoyo goes on as loop 1: it plays back through the rest of that loop,
    // then through loop 0.
    PlayBackwards();
}

void Tween::Complete(bool withCallbacks)
{
    if (killed || parent || loops < 0 || (complete && !backwards) || !EnsureInitialised())
        return;
    ++moves;
    loop = loops - 1;
    position = duration;
    backwards = false;
    started = true;
    delayDone = delay;
    // Silenced looks at the tweens above, so this mutes the children of a sequence while the
    // tween's own onUpdate still fires.
    quiet = true;
    Show();
    quiet = false;
    Finish(withCallbacks);
}

void Tween::Goto(float to, bool andPlay)
{
    if (killed || parent || !EnsureInitialised())
        return;
    ++moves;
    delayDone = delay;
    started = true;
    MoveTo(to);
    playing = andPlay && !complete;
}

void Tween::Kill(bool completeFirst)
{
    if (killed)
        return;
    if (completeFirst)
    {
        Complete();
        if (killed)
            return;
    }
    ++moves;
    // Set before the callbacks below run, so that a Kill from onKill or from a child's callback
    // returns at once.
    killed = true;
    playing = false;
    Retire();
    if (TweenRuntime* runtime = TweenRuntime::IfCreated())
        runtime->anyKilled = true;
    if (auto* sequence = dynamic_cast<Sequence*>(this))
        sequence->KillChildren();
    Fire(onKill);
}

float Tween::FullDuration() const
{
    return loops < 0 ? std::numeric_limits<float>::infinity() : duration * static_cast<float>(loops);
}

float Tween::Elapsed(bool includeLoops) const
{
    return includeLoops ? static_cast<float>(loop) * duration + position : position;
}

int Tween::CompletedLoops() const
{
    // `loop` stays on the last one at completion: a finished tween of 3 loops still holds 2 there.
    return complete ? loops : loop;
}

void Tween::Advance(float deltaTime)
{
    if (killed || !playing)
        return;
    const unsigned before = moves;
    if (!announced)
    {
        announced = true;
        Fire(onPlay);
        if (moves != before || killed)
            return;
    }
    // With a delay of 0.5 and 0.4 of it past, a step of 0.3 ends the wait and passes the remaining
    // 0.2 on to the first loop, so no time is lost.
    if (!backwards && delayDone < delay)
    {
        delayDone += deltaTime;
        if (delayDone < delay)
            return;
        deltaTime = delayDone - delay;
        delayDone = delay;
    }
    if (!EnsureInitialised())
        return;
    if (!backwards && !started)
    {
        started = true;
        Fire(onStart);
        if (moves != before || killed)
            return;
    }

    if (backwards)
    {
        position -= deltaTime;
        // With 1 s loops, a step of 0.5 back from 0.2 in loop 2 gives −0.3, which becomes 0.7 in
        // loop 1.
        while (position < 0 && loop > 0)
        {
            --loop;
            position += duration;
        }
        if (position <= 0)
        {
            position = 0;
            Show();
            if (moves == before && !killed)
                ReachStart();
            return;
        }
        Show();
        return;
    }

    // With three 1 s loops, a step of 1.3 from 0.9 gives 2.2: the ends of loops 0 and 1 are each
    // shown and fire onStepComplete, and loop 2 then shows 0.2.
    position += deltaTime;
    // A loop of no length ends at every step; an endless one of them ends one loop a step.
    while (position >= duration)
    {
        const bool last = loops >= 0 && loop + 1 >= loops;
        if (last || duration <= 0)
            position = duration;
        Show();
        if (moves != before || killed)
            return;
        Fire(onStepComplete);
        if (moves != before || killed)
            return;
        if (last)
        {
            Finish(true);
            return;
        }
        ++loop;
        position = duration > 0 ? position - duration : 0;
        // Without the break, position 0 would keep meeting duration 0 and the step would not end.
        if (duration <= 0 && loops < 0)
            break;
    }
    Show();
}

void Tween::MoveTo(float to)
{
    const float full = FullDuration();
    to = std::isfinite(to) ? std::max(0.f, to) : 0.f;
    // With three 2 s loops, 5 s is loop 2 at 1 s. 6 s would divide to loop 3, which does not
    // exist, so the end is set as loop 2 at 2 s.
    if (loops >= 0 && to >= full)
    {
        loop = loops - 1;
        position = duration;
        complete = true;
    }
    else
    {
        loop = duration > 0 ? static_cast<int>(std::floor(to / duration)) : 0;
        position = to - static_cast<float>(loop) * duration;
        complete = false;
    }
    Show();
}

void Tween::Show()
{
    // A loop of no length is at its start until it has begun.
    float fraction = duration > 0 ? std::clamp(position / duration, 0.f, 1.f) : (started || loop > 0 ? 1.f : 0.f);
    // The turn comes before the ease, so the way back retraces the same curve: 0.25 of the way
    // into loop 1 is eased as 0.75.
    if (loopType == LoopType::Yoyo && loop % 2 == 1)
        fraction = 1 - fraction;
    const Ease shape = ease == Ease::Unset ? DefaultEase() : ease;
    Render(Easing::Evaluate(shape, fraction, overshoot, period, &curve), loop);
    Fire(onUpdate);
}

bool Tween::EnsureInitialised()
{
    if (initialised)
        return true;
    if (!Initialise())
    {
        Kill();
        return false;
    }
    initialised = true;
    // DurationForSpeed works from the start values, so it waits for Initialise; `initialised`
    // keeps the speed from being converted twice.
    if (speedBased)
        duration = DurationForSpeed(duration);
    return true;
}

void Tween::Fire(const Callback& callback)
{
    if (callback && !Silenced())
        Guarded(this, callback);
}

void Tween::Finish(bool withCallbacks)
{
    const unsigned before = moves;
    complete = true;
    playing = false;
    if (withCallbacks)
    {
        Fire(onComplete);
        // A restart from onComplete raises `moves`, which keeps the tween from being killed below.
        if (moves != before || killed)
            return;
    }
    if (autoKill)
        Kill();
}

void Tween::ReachStart()
{
    playing = false;
    started = false;
    // A later forward play waits the delay and fires onStart again. The tween is not killed here,
    // even with `autoKill` on.
    delayDone = 0;
    Fire(onRewind);
}

bool Tween::Silenced() const
{
    for (const Tween* above = parent.Get(); above; above = above->parent.Get())
        if (above->quiet)
            return true;
    return false;
}

} // namespace Engine
