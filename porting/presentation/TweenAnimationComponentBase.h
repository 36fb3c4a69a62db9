#pragma once

#include "engine/tween/Tweens.h"
#include "engine/ui/UiEvent.h"
#include "porting/presentation/FlexibleFloat.h"
#include "porting/presentation/TweenAnimation.h"

#include <utility>

namespace Kestrum
{

/// A tween component: makes one tween of its concrete kind when it wakes, aimed at its own object, with the designer's
/// timing, ease, loops and events, and a speed that may be drawn anew as it loops. Control by object also reaches the
/// sibling tweens of the object; control by ID reaches those with the ID on the object, or everywhere.
class TweenAnimationComponentBase : public TweenAnimation
{
public:
    /// The speed of the tween: fixed at 1 unless the designer says otherwise.
    class TimeScaleValue : public FlexibleFloat
    {
    public:
        TimeScaleValue();

        std::string ValueName() const override { return "Speed"; }

        static void Describe(TypeBuilder<TimeScaleValue>& type);
    };

    bool _isFrom = false;
    bool _isRelative = false;
    bool _autoPlay = true;
    bool _autoKill = true;
    bool _isSpeedBased = false;
    /// Seconds, or units a second when speed-based.
    float _duration = 1;
    float _delay = 0;
    TimeScaleValue _timeScale;
    bool _ignoreTimescale = false;
    Engine::Ease _easeType = Engine::Ease::OutQuad;
    /// For Ease::CustomCurve, over [0, 1].
    Engine::AnimationCurve _easeCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    /// −1 loops for ever.
    int _loops = 1;
    Engine::LoopType _loopType = Engine::LoopType::Restart;
    std::string _id;
    Engine::UiEvent<> _onStart;
    Engine::UiEvent<> _onPlay;
    Engine::UiEvent<> _onUpdate;
    Engine::UiEvent<> _onStepComplete;
    Engine::UiEvent<> _onComplete;
    Engine::UiEvent<> _onRewind;
    Engine::UiEvent<> _onTweenCreated;

    /// The editor shows the from, relative and value fields by these.
    virtual bool IsIdleTarget() const = 0;
    virtual bool CanBeFrom() const = 0;
    virtual bool CanBeRelative() const = 0;

    /// Empty before the component wakes and once the tween is killed.
    Ref<Engine::Tween> GetTween() const { return _tween; }
    /// The index of the last tween that PlayNext started; −1 when the chain starts again.
    int PlayCount() const { return _playCount; }

    int loops() const override { return _loops; }

    // On the tweens of the own object.
    void Play();
    void PlayBackwards();
    void PlayForward();
    void Pause() override;
    void TogglePause();
    void Rewind() override;
    void Restart();
    /// `fromHere` is not used; kept for the designer's event calls.
    void Restart(bool fromHere);
    void Complete() override;
    /// Without completing them.
    void Kill();
    /// Starts the next tween of the object's components that neither plays nor is complete.
    void PlayNext();
    void RewindAndPlayNext();

    // On the own object's tweens with an ID.
    void PlayById(std::string id) override;
    void PlayBackwardsById(std::string id) override;
    void PlayForwardById(std::string id);
    void RestartById(std::string id) override;

    // On every tween with an ID.
    void PlayAllById(std::string id);
    void PauseAllById(std::string id);
    void PlayBackwardsAllById(std::string id);
    void PlayForwardAllById(std::string id);
    void RewindAllById(std::string id);
    void RestartAllById(std::string id);

    /// The editor's reset: a default speed.
    void Reset();

    void Awake() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<TweenAnimationComponentBase>& type);

protected:
    /// The tween of the concrete kind, called once when the component wakes. A value tween is handed back through
    /// Made, which makes it a from-tween when the designer asks.
    virtual Ref<Engine::Tween> CreateTween() = 0;

    /// A from-tween shows its first value at once, so that nothing flashes before it starts.
    template <class T>
    Ref<Engine::Tween> Made(Engine::ValueTween<T>& made) const
    {
        if (_isFrom)
            made.From(_isRelative);
        return Ref<Engine::Tween>(&made);
    }

private:
    void SetUp(Engine::Tween& made);
    void HookCallbacks(Engine::Tween& made);
    Engine::TweenFilter Mine() const;
    Engine::TweenFilter Mine(const std::string& id) const;
    /// The tweens of this family's and the engine's tween components on the object, in component order.
    std::vector<Ref<Engine::Tween>> ComponentTweens() const;

    Ref<Engine::Tween> _tween;
    int _playCount = -1;
};

/// The ease drop-down: every ease but the unset and internal ones, the custom curve under its own label.
std::vector<std::pair<Engine::Ease, std::string>> EaseList();

} // namespace Kestrum
