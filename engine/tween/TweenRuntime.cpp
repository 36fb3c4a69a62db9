/*
 * Holds the run's tweens in one list and advances them once per tween phase through a phase hook.
 * Update frees the tweens that the previous pass set aside, advances the live top-level ones, then
 * lets Sweep move the killed ones to a second list. Killing only marks a tween, so walks over the
 * list must skip marked ones until the sweep.
 */
#include "engine/tween/TweenRuntime.h"

#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/scene/Phase.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace Engine
{

namespace
{

RunLocal<TweenRuntime> runtime;

void UpdateTweens()
{
    // IfCreated keeps a run without tweens from creating a runtime each frame.
    if (TweenRuntime* tweens = runtime.IfCreated())
        tweens->Update();
}

const PhaseHook updateHook(Phase::Tweens, &UpdateTweens);

} // namespace

TweenRuntime& TweenRuntime::Get()
{
    return *runtime;
}

TweenRuntime* TweenRuntime::IfCreated()
{
    return runtime.IfCreated();
}

void TweenRuntime::Adopt(std::unique_ptr<Tween> tween)
{
    tweens.push_back(std::move(tween));
}

void TweenRuntime::Update()
{
    // Nothing runs now that a killed tween could still be inside.
    dead.clear();
    const int frame = Time::FrameCount();
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    // Walk by index, because a callback inside Advance may add a tween and reallocate the vector.
    // The reference below survives that, since the vector holds pointers.
    for (std::size_t index = 0; index < tweens.size(); ++index)
    {
        Tween& tween = *tweens[index];
        // A tween born this frame waits for the next one, so it isn't charged for time that passed
        // before it existed.
        if (tween.killed || tween.parent || tween.bornFrame == frame)
            continue;
        // hasTarget tells a tween whose target has died from one that never had a target, which
        // runs on.
        if (tween.hasTarget && !tween.target)
        {
            tween.Kill();
            continue;
        }
        tween.Advance((tween.ignoreTimeScale ? unscaled : scaled) * tween.timeScale);
    }
    Sweep();
}

int TweenRuntime::Count() const
{
    return static_cast<int>(std::count_if(tweens.begin(), tweens.end(), [](const auto& tween) {
        return !tween->killed && (!tween->hasTarget || tween->target);
    }));
}

bool TweenRuntime::IsChosen(const Tween& tween, const TweenFilter& filter)
{
    if (tween.killed || tween.parent || (tween.hasTarget && !tween.target))
        return false;
    return filter.Matches(tween);
}

void TweenRuntime::Sweep()
{
    if (!anyKilled)
        return;
    anyKilled = false;
    auto kept = tweens.begin();
    for (auto& tween : tweens)
    {
        // For a list of a, killed b, c, the pointer to b goes to dead, c moves into its slot, and
        // the erase drops the emptied tail.
        if (tween->killed)
            dead.push_back(std::move(tween));
        else
            *kept++ = std::move(tween);
    }
    tweens.erase(kept, tweens.end());
}

} // namespace Engine
