/*
 * Lays tweens and callbacks out as timed items, then plays them by moving one time along the
 * timeline. Building goes through Adopt, which takes a child over, and Place, which files it and
 * lengthens the timeline; this has to end before the sequence initialises. From then on Tween
 * drives it: Show calls Render, which turns the eased fraction into seconds for RenderAt, and
 * RenderAt compares them with `shownTime` to decide which children move and what fires.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Engine
{

Sequence::Sequence() = default;

Sequence& Sequence::Append(Ref<Tween> tween)
{
    if (Adopt(tween))
        Place(Duration(), tween);
    return *this;
}

Sequence& Sequence::Join(Ref<Tween> tween)
{
    if (Adopt(tween))
        Place(lastStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float time, Ref<Tween> tween)
{
    if (Adopt(tween))
        Place(std::max(0.f, time), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    if (!IsOpen())
        return *this;
    // The interval leaves `lastStart` alone, so a Join after it still lines up with the tween
    // before the gap.
    duration += std::max(0.f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback)
{
    return InsertCallback(Duration(), std::move(callback));
}

Sequence& Sequence::InsertCallback(float time, Callback callback)
{
    if (callback && IsOpen())
        items.push_back({std::max(0.f, time), {}, std::move(callback)});
    return *this;
}

bool Sequence::IsOpen()
{
    if (!IsInitialised())
        return true;
    Log::Warning("A sequence that has started takes no more tweens", this);
    return false;
}

bool Sequence::Adopt(Ref<Tween> tween)
{
    if (!IsOpen())
        return false;
    Tween* child = tween.Get();
    if (!child || child == this || child->parent)
    {
        Log::Warning(!child          ? "A sequence was given a tween that is gone"
                     : child == this ? "A sequence cannot hold itself"
                                     : "A tween that is in a sequence cannot go in another",
                     this);
        return false;
    }
    // Place adds FullDuration to the timeline, so an infinite one must be cut to one loop first.
    if (child->Loops() < 0)
    {
        Log::Warning("An endless tween in a sequence plays one loop", this);
        child->SetLoops(1, child->GetLoopType());
    }
    if (child->speedBased)
    {
        Log::Warning("A speed-based tween in a sequence takes its speed as a duration", this);
        child->speedBased = false;
    }
    // The parent makes Play, Restart and the like return early, and with `playing` off Advance
    // does nothing, which leaves the moving to the sequence.
    child->parent = this;
    child->playing = false;
    return true;
}

void Sequence::Place(float start, Ref<Tween> tween)
{
    // On a 2 s timeline, appending a tween of two 1 s loops with a 0.5 s delay starts it at 2.5
    // and ends the timeline at 4.5; `lastStart` becomes 2, so a joined tween does not inherit the
    // delay.
    const float begins = start + tween->Delay();
    items.push_back({begins, tween, {}});
    lastStart = start;
    duration = std::max(duration, begins + tween->FullDuration());
}

void Sequence::KillChildren()
{
    for (Item& item : items)
        if (Tween* child = item.tween.Get())
            child->Kill();
}

bool Sequence::Initialise()
{
    return true;
}

void Sequence::OnRewound()
{
    // Below 0, so that items at time 0 count as passed again on the next play.
    shownTime = -1;
}

void Sequence::Render(float fraction, int loop)
{
    // A new round of a restarting loop puts everything back before it plays forwards again.
    if (loop != shownLoop && GetLoopType() != LoopType::Yoyo && shownTime >= 0)
    {
        RenderAt(0);
        shownTime = -1;
    }
    shownLoop = loop;
    RenderAt(fraction * Duration());
}

void Sequence::RenderAt(float time)
{
    const float from = shownTime;
    const bool forwards = time >= from;
    shownTime = time;
    const int count = static_cast<int>(items.size());
    for (int step = 0; step < count && !killed; ++step)
    {
        // Backwards, the earlier tweens go last, so that they win where two move one value.
        const Item& item = items[static_cast<std::size_t>(forwards ? step : count - 1 - step)];
        if (!item.tween)
        {
            if (forwards && from < item.start && item.start <= time && !quiet)
                Fire(item.callback);
            continue;
        }
        Tween& child = *item.tween;
        const float end = item.start + child.FullDuration();
        if (time < item.start && !child.IsInitialised())
            continue;
        // An item on 1 to 2 s is left alone when the timeline goes from 2.5 to 3, but from 1.8 to
        // 2.3 it is still moved once, to its end.
        if (from >= 0 && ((time <= item.start && from <= item.start) || (time >= end && from >= end)))
            continue;
        if (!child.EnsureInitialised())
            continue;
        const bool begins = forwards && from < item.start && item.start <= time;
        if (begins)
        {
            child.started = true;
            child.Fire(child.onStart);
        }
        child.MoveTo(std::clamp(time - item.start, 0.f, child.FullDuration()));
        if (forwards && from < end && end <= time)
            child.Fire(child.onComplete);
    }
}

} // namespace Engine
