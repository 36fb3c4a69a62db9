#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <string>

namespace Engine
{

class Sequence;

/// How a tween with more than one loop goes round again.
enum class LoopType
{
    /// From the start each time.
    Restart,
    /// Forwards, then backwards.
    Yoyo,
    /// Each loop starts where the last one ended.
    Incremental,
};

/// One animation over time, owned by the tween runtime (`Tweens`). Code holds it by `Ref<Tween>`, which turns false
/// once it is killed: by `Kill`, by completing while it auto-kills, or when its target is destroyed.
///
/// A tween waits its delay, then runs its loops of `Duration()` seconds each, at Phase::Tweens, by scaled time unless
/// told otherwise; it runs while its target's object is inactive. The setters return the tween, for chaining, and
/// belong to the moment it is made: a tween takes its start values when it first starts.
class Tween : public Object
{
public:
    using Callback = std::function<void()>;

    ~Tween() override;

    // Settings.
    /// The object that control by target finds it by. A tween whose target is destroyed dies quietly.
    Tween& SetTarget(Ref<Object> object);
    /// An empty ID sets none.
    Tween& SetId(std::string value);
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease shape, float overshootOrAmplitude = 0, float elasticPeriod = 0);
    /// Sets the ease to CustomCurve, read over [0, 1].
    Tween& SetEase(AnimationCurve custom);
    /// −1 (or any number below 0) loops for ever; 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// On by default: the tween is killed when it completes. Off, it stays to be rewound or played again.
    Tween& SetAutoKill(bool on);
    /// Runs on unscaled time, so that a pause of the game's clock does not hold it.
    Tween& SetIgnoreTimeScale(bool ignore);
    /// A multiplier of the tween's own speed; negative counts as 0.
    Tween& SetTimeScale(float scale);
    /// The end value counts from the start value.
    virtual Tween& SetRelative(bool on = true);
    /// The duration is a speed, in units a second, and becomes a time when the tween starts.
    virtual Tween& SetSpeedBased(bool on = true);

    // Callbacks; setting one replaces the last. They run inside the runtime's update or the control call that causes
    // them, and may control or kill any tween, this one too.
    /// Each time it goes from paused to playing, and at the first step of a tween made playing.
    Tween& OnPlay(Callback callback);
    Tween& OnPause(Callback callback);
    /// When it begins from its start, after the delay: the first time, and after each restart or rewind.
    Tween& OnStart(Callback callback);
    /// Each step, after the value is set.
    Tween& OnUpdate(Callback callback);
    /// At the end of each loop.
    Tween& OnStepComplete(Callback callback);
    /// At the end of the last loop, or when completed by a call.
    Tween& OnComplete(Callback callback);
    /// When rewound by a call, or when a backwards play reaches the start.
    Tween& OnRewind(Callback callback);
    Tween& OnKill(Callback callback);

    // Control.
    /// Plays in the direction it faces; a tween complete forwards stays complete.
    void Play();
    void Pause();
    void TogglePause();
    void PlayForward();
    /// Plays towards the start, where it fires OnRewind and pauses.
    void PlayBackwards();
    /// Turns it round: a tween that played forwards now plays backwards, and the reverse.
    void Flip();
    /// From the start, playing forwards. With `includeDelay` it waits its delay again; `changeDelay` of 0 or more sets
    /// a new delay.
    void Restart(bool includeDelay = true, float changeDelay = -1);
    /// To the start and paused, firing OnRewind within the call, even when it was there already: a caller that waits
    /// for the rewind of a tween that never ran still hears it.
    void Rewind(bool includeDelay = true);
    /// Plays backwards from where it is to the start, at its own pace.
    void SmoothRewind();
    /// To the end of the last loop, firing OnComplete within the call (and dying when it auto-kills). An endless tween
    /// has no end, and stays as it is.
    void Complete(bool withCallbacks = true);
    /// To `to`, in seconds over all loops (the delay not counted), firing no callback but OnUpdate; it then
    /// plays or pauses. Beyond the end it is complete, and stays alive.
    void Goto(float to, bool andPlay = false);
    /// Ends it, completing it first when asked. A killed tween is gone from every list within the call.
    void Kill(bool complete = false);

    // State.
    const std::string& Id() const { return id; }
    Ref<Object> Target() const { return target; }
    float Delay() const { return delay; }
    /// One loop's length in seconds, or, for a speed-based tween that has not started, its speed.
    float Duration() const { return duration; }
    /// The length of all loops: infinite for an endless tween.
    float FullDuration() const;
    int Loops() const { return loops; }
    LoopType GetLoopType() const { return loopType; }
    /// Seconds played in the current loop, or over all loops; the delay not counted.
    float Elapsed(bool includeLoops = true) const;
    /// The loops played to their end.
    int CompletedLoops() const;
    bool IsPlaying() const { return playing; }
    bool IsComplete() const { return complete; }
    bool IsBackwards() const { return backwards; }
    /// It has taken its start values.
    bool IsInitialised() const { return initialised; }
    bool IsInSequence() const { return static_cast<bool>(parent); }
    bool IgnoresTimeScale() const { return ignoreTimeScale; }
    float TimeScale() const { return timeScale; }
    bool AutoKill() const { return autoKill; }

protected:
    /// A loop's length in seconds, or a speed; not a number or below 0 counts as 0.
    explicit Tween(float length = 0);

    /// Takes the start values; false when there is nothing left to move, which kills the tween quietly.
    virtual bool Initialise() = 0;
    /// Shows the tween at `fraction` of a loop (the ease applied) in loop `loop`, counted from 0.
    virtual void Render(float fraction, int loop) = 0;
    /// Seconds for one loop of a speed-based tween, worked out once it has its start values.
    virtual float DurationForSpeed(float speed) const { return speed; }
    /// The ease of a tween that sets none.
    virtual Ease DefaultEase() const { return Ease::OutQuad; }
    /// After it went back to its start by a call, so that what fires once a round fires again.
    virtual void OnRewound() {}

    bool relative = false;
    bool speedBased = false;

private:
    friend class Sequence;
    friend class TweenRuntime;

    /// One step of the runtime's update, by the frame's time.
    void Advance(float deltaTime);
    /// Sets the state to a position over all loops and shows it; fires only OnUpdate.
    void MoveTo(float to);
    void Show();
    bool EnsureInitialised();
    void Fire(const Callback& callback);
    void Finish(bool withCallbacks);
    void ReachStart();
    /// Inside a sequence that completes by a call, whose children's callbacks stay silent.
    bool Silenced() const;

    std::string id;
    Ref<Object> target;
    bool hasTarget = false;
    Ref<Sequence> parent;
    float delay = 0;
    float duration = 0;
    Ease ease = Ease::Unset;
    float overshoot = 0;
    float period = 0;
    AnimationCurve curve;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool autoKill = true;
    bool ignoreTimeScale = false;
    float timeScale = 1;

    // Where it is: the loop it is in and the seconds into it, and how much of the delay is past.
    int loop = 0;
    float position = 0;
    float delayDone = 0;
    bool initialised = false;
    bool started = false;
    bool playing = true;
    bool complete = false;
    bool backwards = false;
    bool killed = false;
    bool announced = false;
    /// Counts the control calls, so that a step notices when a callback took the tween elsewhere.
    unsigned moves = 0;
    /// Set while a call completes it: its children, if it has any, fire nothing.
    bool quiet = false;
    /// The frame it was made in, which it does not advance in.
    int bornFrame = 0;

    Callback onPlay, onPause, onStart, onUpdate, onStepComplete, onComplete, onRewind, onKill;
};

} // namespace Engine
