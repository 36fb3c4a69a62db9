#pragma once

#include "engine/tween/Sequence.h"
#include "engine/tween/ValueTween.h"

#include <string_view>
#include <vector>

namespace Engine
{

class CanvasGroup;
class Graphic;
class RectTransform;
class SpriteRenderer;
class Transform;

/// Which tweens a control call acts on: those of a target, those with an ID, those of a target with an ID, or all.
/// Tweens inside a sequence are never chosen; their sequence is. An absent target or an empty ID chooses none.
struct TweenFilter
{
    Ref<Object> target;
    std::string_view id;
    bool byTarget = false;
    bool byId = false;

    static TweenFilter All() { return {}; }
    static TweenFilter Of(Ref<Object> target) { return {target, {}, true, false}; }
    static TweenFilter WithId(std::string_view id) { return {{}, id, false, true}; }
    static TweenFilter Of(Ref<Object> target, std::string_view id) { return {target, id, true, true}; }

    bool Matches(const Tween& tween) const;
};

/// The tween runtime: makes tweens, updates them at Phase::Tweens, and controls them by target and by ID. Every call
/// that acts on many answers how many it acted on, in the order the tweens were made; tweens that a callback makes or
/// kills during such a call are seen or skipped at once. Nothing allocates in a frame in which no tween is made.
namespace Tweens
{

/// A tween of any value, through a getter and a setter. Give it a target, so that it dies with what it moves.
template <class T>
ValueTween<T>& To(typename ValueTween<T>::Getter getter, typename ValueTween<T>::Setter setter, T endValue,
                  float duration);
Sequence& NewSequence();

// The usual properties. Each tween's target is the component it moves, and it dies with it.
ValueTween<Vector3>& Move(Ref<Transform> transform, Vector3 endValue, float duration);
ValueTween<Vector3>& LocalMove(Ref<Transform> transform, Vector3 endValue, float duration);
/// Euler angles in degrees, taken the short way unless relative.
ValueTween<Vector3>& Rotate(Ref<Transform> transform, Vector3 endValue, float duration);
ValueTween<Vector3>& LocalRotate(Ref<Transform> transform, Vector3 endValue, float duration);
ValueTween<Vector3>& Scale(Ref<Transform> transform, Vector3 endValue, float duration);
ValueTween<Vector2>& AnchorPosition(Ref<RectTransform> rect, Vector2 endValue, float duration);
ValueTween<Vector2>& Size(Ref<RectTransform> rect, Vector2 endValue, float duration);
ValueTween<float>& Fade(Ref<CanvasGroup> group, float endValue, float duration);
ValueTween<float>& Fade(Ref<Graphic> graphic, float endValue, float duration);
ValueTween<Color>& Colour(Ref<Graphic> graphic, Color endValue, float duration);
ValueTween<float>& Fade(Ref<SpriteRenderer> sprite, float endValue, float duration);
ValueTween<Color>& Colour(Ref<SpriteRenderer> sprite, Color endValue, float duration);

// Control.
int Play(const TweenFilter& filter);
int Pause(const TweenFilter& filter);
int TogglePause(const TweenFilter& filter);
int PlayForward(const TweenFilter& filter);
int PlayBackwards(const TweenFilter& filter);
int Flip(const TweenFilter& filter);
int Restart(const TweenFilter& filter, bool includeDelay = true, float changeDelay = -1);
int Rewind(const TweenFilter& filter, bool includeDelay = true);
int SmoothRewind(const TweenFilter& filter);
int Complete(const TweenFilter& filter, bool withCallbacks = true);
int Goto(const TweenFilter& filter, float position, bool andPlay = false);
int Kill(const TweenFilter& filter, bool complete = false);

// Queries.
/// Any live tween matches; with `alsoPlaying`, only one that plays.
bool IsTweening(const TweenFilter& filter, bool alsoPlaying = false);
int CountPlaying(const TweenFilter& filter);
/// Clears `into` and fills it with the matching tweens, playing or not.
void Collect(const TweenFilter& filter, std::vector<Ref<Tween>>& into);
/// Every live tween, sequences' children included.
int Count();

} // namespace Tweens

} // namespace Engine
