/*
 * Makes one tween when the component wakes, applies the designer's settings to it and holds a
 * reference until it is killed. Awake() gets the tween from the concrete class through
 * CreateTween(); SetUp() then configures it, hooks its callbacks and plays or pauses it. Play(),
 * Pause() and their kin do not use that reference: they hand the tween engine a filter by object,
 * by ID or by both. PlayNext() instead walks the tweens of the object's components with the cursor
 * _playCount, which the rewinding and restarting methods set back to −1.
 */
#include "porting/presentation/TweenAnimationComponentBase.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenPlayer.h"

#include <fmt/format.h>

namespace Kestrum
{

using Engine::Tween;
using Engine::TweenFilter;
namespace Tweens = Engine::Tweens;

// Reset() assigns a value built here, so a new component and one reset in the editor begin with
// the same range.
TweenAnimationComponentBase::TimeScaleValue::TimeScaleValue()
{
    _valueMin = 1;
    _valueMax = 2;
    _rerollEveryNComplete = 0;
}

void TweenAnimationComponentBase::TimeScaleValue::Describe(TypeBuilder<TimeScaleValue>& type)
{
    DescribeFields(type);
}
ENGINE_REGISTER(TweenAnimationComponentBase::TimeScaleValue);

void TweenAnimationComponentBase::Awake()
{
    // A second call while a tween is held does nothing, so the component never has two tweens of
    // its own at once.
    if (_tween)
        return;
    // An empty result is allowed. The component then stays without a tween: Restart() warns and
    // returns, and ComponentTweens() leaves it out.
    const Ref<Tween> made = CreateTween();
    if (!made)
    {
        Engine::Log::Warning(fmt::format("{}: the tween finds nothing to move", Name()), this);
        return;
    }
    // Stored before SetUp(), which raises _onTweenCreated: a listener that calls GetTween() or
    // Restart() must already find the tween.
    _tween = made;
    SetUp(*made);
}

void TweenAnimationComponentBase::SetUp(Tween& made)
{
    // The target is the object that Mine() filters by, which is how control by object finds this
    // tween among its siblings.
    made.SetTarget(GetGameObject()).SetDelay(_delay);
    made.SetTimeScale(_timeScale.Next());
    made.SetIgnoreTimeScale(_ignoreTimescale);
    if (_easeType == Engine::Ease::CustomCurve)
        made.SetEase(_easeCurve);
    else
        made.SetEase(_easeType);
    // A from-tween took its relative flag when it was made.
    if (!_isFrom)
        made.SetRelative(_isRelative);
    made.SetAutoKill(_autoKill).SetLoops(_loops, _loopType);
    Ref<TweenAnimationComponentBase> self(this);
    // Runs whoever kills the tween, so that GetTween() turns empty and the step and complete
    // callbacks stop acting. The check on self covers a component that is gone before its tween.
    made.OnKill([self] {
        if (self)
            self->_tween = {};
    });
    if (_isSpeedBased)
        made.SetSpeedBased();
    if (!_id.empty())
        made.SetId(_id);
    // Hooked before the tween is played or paused, so that a callback raised by that very call is
    // not missed.
    HookCallbacks(made);
    if (_autoPlay)
        made.Play();
    else
        made.Pause();
    // Raised last: listeners get a tween that is fully configured and already playing or paused.
    _onTweenCreated.Invoke();
}

void TweenAnimationComponentBase::HookCallbacks(Tween& made)
{
    Ref<TweenAnimationComponentBase> self(this);
    // Turns a pointer to one of the event fields into a callback. The event is looked up on the
    // component when the callback runs, so listeners added after set-up are called too.
    auto raise = [self](Engine::UiEvent<> TweenAnimationComponentBase::*event) {
        return [self, event] {
            if (self)
                (self.Get()->*event).Invoke();
        };
    };
    made.OnStart(raise(&TweenAnimationComponentBase::_onStart))
        .OnPlay(raise(&TweenAnimationComponentBase::_onPlay))
        .OnUpdate(raise(&TweenAnimationComponentBase::_onUpdate))
        .OnRewind(raise(&TweenAnimationComponentBase::_onRewind));
    // The speed is drawn again as the loops go round; a tween already gone has nothing to speed.
    made.OnStepComplete([self] {
        if (!self || !self->_tween)
            return;
        // The new speed is set before the event is raised, so listeners already see it. With no
        // tween left, the event is not raised either.
        self->_tween->SetTimeScale(self->_timeScale.NextOnStep());
        self->_onStepComplete.Invoke();
    });
    made.OnComplete([self] {
        if (!self || !self->_tween)
            return;
        self->_tween->SetTimeScale(self->_timeScale.NextOnComplete());
        self->_onComplete.Invoke();
    });
}

// Kills through the reference and not through Mine(), so the tweens of sibling components go on
// when only this component is destroyed.
void TweenAnimationComponentBase::OnDestroy()
{
    if (_tween)
        _tween->Kill();
    _tween = {};
}

void TweenAnimationComponentBase::Reset()
{
    _timeScale = TimeScaleValue{};
}

TweenFilter TweenAnimationComponentBase::Mine() const
{
    return TweenFilter::Of(GetGameObject());
}

TweenFilter TweenAnimationComponentBase::Mine(const std::string& id) const
{
    return TweenFilter::Of(GetGameObject(), id);
}

void TweenAnimationComponentBase::Play()
{
    Tweens::Play(Mine());
}

void TweenAnimationComponentBase::PlayBackwards()
{
    Tweens::PlayBackwards(Mine());
}

void TweenAnimationComponentBase::PlayForward()
{
    Tweens::PlayForward(Mine());
}

void TweenAnimationComponentBase::Pause()
{
    Tweens::Pause(Mine());
}

void TweenAnimationComponentBase::TogglePause()
{
    Tweens::TogglePause(Mine());
}

void TweenAnimationComponentBase::Rewind()
{
    // PlayNext() begins again with the first tween after a rewind.
    _playCount = -1;
    // The last component first, as the object's tween components are listed.
    const std::vector<Ref<Tween>> tweens = ComponentTweens();
    // The list is a local snapshot, so an _onRewind listener that kills a tween does not disturb
    // the walk. Tweens that are not initialised yet are passed over.
    for (auto tween = tweens.rbegin(); tween != tweens.rend(); ++tween)
        if (*tween && (*tween)->IsInitialised())
            (*tween)->Rewind();
}

void TweenAnimationComponentBase::Restart()
{
    _playCount = -1;
    // The component's own tween decides whether anything happens: without it, the sibling tweens
    // are not restarted either.
    if (!_tween)
    {
        Engine::Log::Warning(fmt::format("null tween: \"{}/{}\"", Name(), _id), this);
        return;
    }
    Tweens::Restart(Mine());
}

void TweenAnimationComponentBase::Restart(bool)
{
    Restart();
}

void TweenAnimationComponentBase::Complete()
{
    Tweens::Complete(Mine());
}

// Reaches every tween aimed at the object, siblings included. The siblings of this family drop
// their references through the OnKill hook set in SetUp().
void TweenAnimationComponentBase::Kill()
{
    Tweens::Kill(Mine());
    _tween = {};
}

// Components without a tween leave no gap, so _playCount counts tweens and not components. If the
// first and third of three components have one, the third component's tween has index 1.
std::vector<Ref<Tween>> TweenAnimationComponentBase::ComponentTweens() const
{
    std::vector<Ref<Tween>> tweens;
    for (const Ref<Component>& component : GetComponents<Component>())
    {
        Ref<Tween> tween;
        if (const auto own = component.As<TweenAnimationComponentBase>())
            tween = own->GetTween();
        else if (const auto player = component.As<Engine::TweenPlayer>())
            tween = player->GetTween();
        if (tween)
            tweens.push_back(tween);
    }
    return tweens;
}

void TweenAnimationComponentBase::PlayNext()
{
    const std::vector<Ref<Tween>> tweens = ComponentTweens();
    // The size is cast before the subtraction: an empty list gives −1 < −1, which is false,
    // whereas an unsigned 0 − 1 would wrap to a huge bound.
    while (_playCount < static_cast<int>(tweens.size()) - 1)
    {
        // The cursor moves before the read, so −1 leads to index 0. With three tweens of which the
        // first is playing, the first call passes 0 and starts 1, the next starts 2, and later
        // calls find 2 < 2 false and do nothing until the cursor is set back.
        const Ref<Tween>& tween = tweens[static_cast<std::size_t>(++_playCount)];
        if (tween && !tween->IsPlaying() && !tween->IsComplete())
        {
            tween->Play();
            return;
        }
    }
}

// The cursor must go back before PlayNext(), which would otherwise carry on behind the last tween
// it started.
void TweenAnimationComponentBase::RewindAndPlayNext()
{
    _playCount = -1;
    Tweens::Rewind(Mine());
    PlayNext();
}

void TweenAnimationComponentBase::PlayById(std::string id)
{
    Tweens::Play(Mine(id));
}

void TweenAnimationComponentBase::PlayBackwardsById(std::string id)
{
    Tweens::PlayBackwards(Mine(id));
}

void TweenAnimationComponentBase::PlayForwardById(std::string id)
{
    Tweens::PlayForward(Mine(id));
}

// Restarts only the object's tweens with this ID, yet the PlayNext() chain of the whole object
// begins again.
void TweenAnimationComponentBase::RestartById(std::string id)
{
    _playCount = -1;
    Tweens::Restart(Mine(id));
}

void TweenAnimationComponentBase::PlayAllById(std::string id)
{
    Tweens::Play(TweenFilter::WithId(id));
}

void TweenAnimationComponentBase::PauseAllById(std::string id)
{
    Tweens::Pause(TweenFilter::WithId(id));
}

void TweenAnimationComponentBase::PlayBackwardsAllById(std::string id)
{
    Tweens::PlayBackwards(TweenFilter::WithId(id));
}

void TweenAnimationComponentBase::PlayForwardAllById(std::string id)
{
    Tweens::PlayForward(TweenFilter::WithId(id));
}

// The filter reaches tweens on other objects, but only this component's cursor goes back; the
// cursors of other components stay where they are.
void TweenAnimationComponentBase::RewindAllById(std::string id)
{
    _playCount = -1;
    Tweens::Rewind(TweenFilter::WithId(id));
}

void TweenAnimationComponentBase::RestartAllById(std::string id)
{
    _playCount = -1;
    Tweens::Restart(TweenFilter::WithId(id));
}

void TweenAnimationComponentBase::Describe(TypeBuilder<TweenAnimationComponentBase>& type)
{
    // Restart is overloaded, so its plain address would be ambiguous here; the lambda picks the
    // form without a parameter. _tween and _playCount are run state and are left out of the table.
    type.Base<TweenAnimation>()
        .Field("_isFrom", &TweenAnimationComponentBase::_isFrom)
        .Field("_isRelative", &TweenAnimationComponentBase::_isRelative)
        .Field("_autoPlay", &TweenAnimationComponentBase::_autoPlay)
        .Field("_autoKill", &TweenAnimationComponentBase::_autoKill)
        .Field("_isSpeedBased", &TweenAnimationComponentBase::_isSpeedBased)
        .Field("_duration", &TweenAnimationComponentBase::_duration)
        .Field("_delay", &TweenAnimationComponentBase::_delay)
        .Field("_timeScale", &TweenAnimationComponentBase::_timeScale)
        .Field("_ignoreTimescale", &TweenAnimationComponentBase::_ignoreTimescale)
        .Field("_easeType", &TweenAnimationComponentBase::_easeType)
        .Field("_easeCurve", &TweenAnimationComponentBase::_easeCurve)
        .Field("_loops", &TweenAnimationComponentBase::_loops)
        .Field("_loopType", &TweenAnimationComponentBase::_loopType)
        .Field("_id", &TweenAnimationComponentBase::_id)
        .Field("_onStart", &TweenAnimationComponentBase::_onStart)
        .Field("_onPlay", &TweenAnimationComponentBase::_onPlay)
        .Field("_onUpdate", &TweenAnimationComponentBase::_onUpdate)
        .Field("_onStepComplete", &TweenAnimationComponentBase::_onStepComplete)
        .Field("_onComplete", &TweenAnimationComponentBase::_onComplete)
        .Field("_onRewind", &TweenAnimationComponentBase::_onRewind)
        .Field("_onTweenCreated", &TweenAnimationComponentBase::_onTweenCreated)
        .Method("Play", &TweenAnimationComponentBase::Play)
        .Method("PlayBackwards", &TweenAnimationComponentBase::PlayBackwards)
        .Method("PlayForward", &TweenAnimationComponentBase::PlayForward)
        .Method("Pause", &TweenAnimationComponentBase::Pause)
        .Method("TogglePause", &TweenAnimationComponentBase::TogglePause)
        .Method("Rewind", &TweenAnimationComponentBase::Rewind)
        .Method("Restart", [](TweenAnimationComponentBase& self) { self.Restart(); })
        .Method("Complete", &TweenAnimationComponentBase::Complete)
        .Method("Kill", &TweenAnimationComponentBase::Kill)
        .Method("PlayNext", &TweenAnimationComponentBase::PlayNext)
        .Method("RewindAndPlayNext", &TweenAnimationComponentBase::RewindAndPlayNext);
}
ENGINE_REGISTER(TweenAnimationComponentBase);

// Depends on the order of the Ease enum: the values from Linear up to CustomCurve must be
// consecutive, and an ease declared outside that span does not appear.
std::vector<std::pair<Engine::Ease, std::string>> EaseList()
{
    std::vector<std::pair<Engine::Ease, std::string>> eases;
    for (int value = static_cast<int>(Engine::Ease::Linear); value < static_cast<int>(Engine::Ease::CustomCurve);
         ++value)
    {
        const auto ease = static_cast<Engine::Ease>(value);
        eases.emplace_back(ease, std::string(Engine::EnumName(ease)));
    }
    // The loop's bound is exclusive, so CustomCurve has not been added yet and appears once, at
    // the end.
    eases.emplace_back(Engine::Ease::CustomCurve, "Custom Curve");
    return eases;
}

} // namespace Kestrum
