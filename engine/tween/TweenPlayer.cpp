/*
 * Builds one tween from the player's fields when it awakes and offers calls to control it.
 * CreateTween asks MakeTween for the tween that suits `animationType`, applies the common
 * settings, hooks the events and files it under the player's own object. The control methods do
 * not go through `tween`: they hand Tweens a filter by that object, by object and ID, or by ID
 * alone. The tween may die before the player, which turns `tween` false; CreateTween makes a fresh
 * one if called again.
 */
#include "engine/tween/TweenPlayer.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>

namespace Engine
{

namespace
{

/// The T on the designer's target, or on the player's own object.
template <class T>
Ref<T> Subject(const TweenPlayer& player)
{
    // With `target` set, a missing T is not looked for on the player's own object.
    return player.target ? player.target->GetComponent<T>() : player.GetComponent<T>();
}

} // namespace

bool TweenPlayer::CreateTween()
{
    // A tween that still lives is kept, so a second call changes none of its settings.
    if (tween)
        return true;
    tween = MakeTween();
    if (!tween)
    {
        Log::Warning(fmt::format("{}/TweenPlayer: a {} tween finds nothing to move", Name(), EnumName(animationType)),
                     this);
        return false;
    }

    Tween& made = *tween;
    // The tween is filed under the player's own object even when `target` names another to move,
    // since Mine filters by the player's object.
    made.SetTarget(GetGameObject()).SetDelay(delay).SetIgnoreTimeScale(ignoreTimeScale);
    if (easeType == Ease::CustomCurve)
        made.SetEase(easeCurve);
    else
        made.SetEase(easeType, easeOvershootOrAmplitude, easePeriod);
    made.SetAutoKill(autoKill).SetLoops(loops, loopType).SetSpeedBased(isSpeedBased).SetId(id);
    HookCallbacks(made);
    // A new tween is already playing, so `autoPlay` needs no call; paused here, it does not
    // advance until something plays it.
    if (!autoPlay)
        made.Pause();
    // Last, so that a handler finds the tween in `tween` with its settings and hooks in place.
    if (hasOnTweenCreated)
        onTweenCreated.Invoke();
    return true;
}

Ref<Tween> TweenPlayer::MakeTween()
{
    // A from-tween shows its first value at once, so that nothing flashes before it starts.
    auto finish = [this]<class T>(ValueTween<T>& made) -> Ref<Tween> {
        if (isFrom)
            made.From(isRelative);
        else
            made.SetRelative(isRelative);
        return Ref<Tween>(&made);
    };
    const Vector2 flat(endValueVector);
    switch (animationType)
    {
    case TweenType::None:
    {
        // None is a plain timer: it runs `timerValue` between 0 and 1 over `duration`, so the
        // delay, loops and events work with no object to move. The value is reset because the
        // getter below reads it.
        timerValue = 0;
        // A Ref rather than `this`, because the tween may call these after the player is gone;
        // they then read 0 and write nothing.
        Ref<TweenPlayer> self(this);
        return finish(Tweens::To<float>([self] { return self ? self->timerValue : 0.f; },
                                        [self](float value) {
                                            if (self)
                                                self->timerValue = value;
                                        },
                                        1.f, duration));
    }
    case TweenType::Move: return finish(Tweens::Move(Subject<Transform>(*this), endValueVector, duration));
    case TweenType::LocalMove: return finish(Tweens::LocalMove(Subject<Transform>(*this), endValueVector, duration));
    case TweenType::Rotate: return finish(Tweens::Rotate(Subject<Transform>(*this), endValueVector, duration));
    case TweenType::LocalRotate:
        return finish(Tweens::LocalRotate(Subject<Transform>(*this), endValueVector, duration));
    case TweenType::Scale: return finish(Tweens::Scale(Subject<Transform>(*this), endValueVector, duration));
    case TweenType::AnchorPosition:
        if (Ref<RectTransform> rect = Subject<RectTransform>(*this))
            return finish(Tweens::AnchorPosition(rect, flat, duration));
        return {};
    case TweenType::Size:
        if (Ref<RectTransform> rect = Subject<RectTransform>(*this))
            return finish(Tweens::Size(rect, flat, duration));
        return {};
    case TweenType::Color:
        // A Graphic is tried first, so a sprite on the same object keeps its colour.
        if (Ref<Graphic> graphic = Subject<Graphic>(*this))
            return finish(Tweens::Colour(graphic, endValueColor, duration));
        if (Ref<SpriteRenderer> sprite = Subject<SpriteRenderer>(*this))
            return finish(Tweens::Colour(sprite, endValueColor, duration));
        return {};
    case TweenType::Fade:
        // A CanvasGroup comes first: on an object that has a Graphic too, the group is what fades.
        if (Ref<CanvasGroup> group = Subject<CanvasGroup>(*this))
            return finish(Tweens::Fade(group, endValueFloat, duration));
        if (Ref<Graphic> graphic = Subject<Graphic>(*this))
            return finish(Tweens::Fade(graphic, endValueFloat, duration));
        if (Ref<SpriteRenderer> sprite = Subject<SpriteRenderer>(*this))
            return finish(Tweens::Fade(sprite, endValueFloat, duration));
        return {};
    }
    return {};
}

void TweenPlayer::HookCallbacks(Tween& made)
{
    // The flags are read when the tween calls, so that code may switch an event on after the tween is made.
    Ref<TweenPlayer> self(this);
    // Member pointers let one lambda serve all six pairs. Each callback looks the player up afresh
    // and does nothing once it is destroyed.
    auto raise = [self](bool TweenPlayer::*flag, UiEvent<> TweenPlayer::*event) {
        return [self, flag, event] {
            if (TweenPlayer* player = self.Get(); player && player->*flag)
                (player->*event).Invoke();
        };
    };
    // Tween keeps one callback of each kind, so code that later sets, say, OnComplete on this
    // tween cuts off the player's event.
    made.OnStart(raise(&TweenPlayer::hasOnStart, &TweenPlayer::onStart))
        .OnPlay(raise(&TweenPlayer::hasOnPlay, &TweenPlayer::onPlay))
        .OnUpdate(raise(&TweenPlayer::hasOnUpdate, &TweenPlayer::onUpdate))
        .OnStepComplete(raise(&TweenPlayer::hasOnStepComplete, &TweenPlayer::onStepComplete))
        .OnComplete(raise(&TweenPlayer::hasOnComplete, &TweenPlayer::onComplete))
        .OnRewind(raise(&TweenPlayer::hasOnRewind, &TweenPlayer::onRewind));
}

void TweenPlayer::Play()
{
    Tweens::Play(Mine());
}

void TweenPlayer::Pause()
{
    Tweens::Pause(Mine());
}

void TweenPlayer::TogglePause()
{
    Tweens::TogglePause(Mine());
}

// This also turns round a tween that faces backwards, while Play keeps its direction.
void TweenPlayer::PlayForward()
{
    Tweens::PlayForward(Mine());
}

void TweenPlayer::PlayBackwards()
{
    Tweens::PlayBackwards(Mine());
}

// With `autoKill` on, a tween that has completed is dead, so nothing of it is left to restart; a
// tween meant to be replayed needs it off.
void TweenPlayer::Restart()
{
    Tweens::Restart(Mine());
}

void TweenPlayer::Rewind()
{
    Tweens::Rewind(Mine());
}

void TweenPlayer::SmoothRewind()
{
    Tweens::SmoothRewind(Mine());
}

void TweenPlayer::Complete()
{
    Tweens::Complete(Mine());
}

// `tween` turns false once its tween is killed, and the control calls do not make another.
void TweenPlayer::Kill()
{
    Tweens::Kill(Mine());
}

// The ID narrows the search to tweens of this object, unlike in the AllById calls.
void TweenPlayer::PlayById(std::string_view tweenId)
{
    Tweens::Play(Mine(tweenId));
}

void TweenPlayer::PlayForwardById(std::string_view tweenId)
{
    Tweens::PlayForward(Mine(tweenId));
}

void TweenPlayer::PlayBackwardsById(std::string_view tweenId)
{
    Tweens::PlayBackwards(Mine(tweenId));
}

void TweenPlayer::RestartById(std::string_view tweenId)
{
    Tweens::Restart(Mine(tweenId));
}

// The filter holds no object, so tweens with this ID answer whichever object they belong to,
// including those that no player made.
void TweenPlayer::PlayAllById(std::string_view tweenId)
{
    Tweens::Play(TweenFilter::WithId(tweenId));
}

void TweenPlayer::PauseAllById(std::string_view tweenId)
{
    Tweens::Pause(TweenFilter::WithId(tweenId));
}

void TweenPlayer::RestartAllById(std::string_view tweenId)
{
    Tweens::Restart(TweenFilter::WithId(tweenId));
}

void TweenPlayer::RewindAllById(std::string_view tweenId)
{
    Tweens::Rewind(TweenFilter::WithId(tweenId));
}

void TweenPlayer::PlayForwardAllById(std::string_view tweenId)
{
    Tweens::PlayForward(TweenFilter::WithId(tweenId));
}

void TweenPlayer::PlayBackwardsAllById(std::string_view tweenId)
{
    Tweens::PlayBackwards(TweenFilter::WithId(tweenId));
}

// The filter names the object, not this component, so other players on the same object have their
// tweens controlled too.
TweenFilter TweenPlayer::Mine() const
{
    return TweenFilter::Of(GetGameObject());
}

TweenFilter TweenPlayer::Mine(std::string_view tweenId) const
{
    return TweenFilter::Of(GetGameObject(), tweenId);
}

void TweenPlayer::Awake()
{
    CreateTween();
}

void TweenPlayer::OnDestroy()
{
    // The tween may have died already. It is killed where it stands, without completing, so
    // onComplete is not raised.
    if (tween)
        tween->Kill();
}

// The strings are separate from the members, so renaming a member leaves its registered name as it
// was. Left out are the calls that take an ID, CreateTween, and the running state in `tween` and
// `timerValue`.
void TweenPlayer::Describe(TypeBuilder<TweenPlayer>& type)
{
    type.Field("animationType", &TweenPlayer::animationType)
        .Field("target", &TweenPlayer::target)
        .Field("id", &TweenPlayer::id)
        .Field("duration", &TweenPlayer::duration)
        .Field("delay", &TweenPlayer::delay)
        .Field("easeType", &TweenPlayer::easeType)
        .Field("easeCurve", &TweenPlayer::easeCurve)
        .Field("easeOvershootOrAmplitude", &TweenPlayer::easeOvershootOrAmplitude)
        .Field("easePeriod", &TweenPlayer::easePeriod)
        .Field("loops", &TweenPlayer::loops)
        .Field("loopType", &TweenPlayer::loopType)
        .Field("isRelative", &TweenPlayer::isRelative)
        .Field("isFrom", &TweenPlayer::isFrom)
        .Field("isSpeedBased", &TweenPlayer::isSpeedBased)
        .Field("ignoreTimeScale", &TweenPlayer::ignoreTimeScale)
        .Field("autoPlay", &TweenPlayer::autoPlay)
        .Field("autoKill", &TweenPlayer::autoKill)
        .Field("endValueFloat", &TweenPlayer::endValueFloat)
        .Field("endValueVector", &TweenPlayer::endValueVector)
        .Field("endValueColor", &TweenPlayer::endValueColor)
        .Field("hasOnStart", &TweenPlayer::hasOnStart)
        .Field("hasOnPlay", &TweenPlayer::hasOnPlay)
        .Field("hasOnUpdate", &TweenPlayer::hasOnUpdate)
        .Field("hasOnStepComplete", &TweenPlayer::hasOnStepComplete)
        .Field("hasOnComplete", &TweenPlayer::hasOnComplete)
        .Field("hasOnRewind", &TweenPlayer::hasOnRewind)
        .Field("hasOnTweenCreated", &TweenPlayer::hasOnTweenCreated)
        .Field("onStart", &TweenPlayer::onStart)
        .Field("onPlay", &TweenPlayer::onPlay)
        .Field("onUpdate", &TweenPlayer::onUpdate)
        .Field("onStepComplete", &TweenPlayer::onStepComplete)
        .Field("onComplete", &TweenPlayer::onComplete)
        .Field("onRewind", &TweenPlayer::onRewind)
        .Field("onTweenCreated", &TweenPlayer::onTweenCreated)
        .Method("Play", &TweenPlayer::Play)
        .Method("Pause", &TweenPlayer::Pause)
        .Method("TogglePause", &TweenPlayer::TogglePause)
        .Method("PlayForward", &TweenPlayer::PlayForward)
        .Method("PlayBackwards", &TweenPlayer::PlayBackwards)
        .Method("Restart", &TweenPlayer::Restart)
        .Method("Rewind", &TweenPlayer::Rewind)
        .Method("SmoothRewind", &TweenPlayer::SmoothRewind)
        .Method("Complete", &TweenPlayer::Complete)
        .Method("Kill", &TweenPlayer::Kill);
}
ENGINE_REGISTER(TweenPlayer);

} // namespace Engine
