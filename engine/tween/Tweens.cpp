/*
 * Builds tweens and steers the running ones by filter. The property tweens go through Of, which
 * binds a reading and a writing lambda to a Ref and passes them to To, where the runtime takes
 * ownership; callers get a reference to a tween they don't own. Control calls and filtered queries
 * go through Each, which applies one action to the runtime's matching tweens and returns how many
 * matched.
 */
#include "engine/tween/Tweens.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenRuntime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine
{

bool TweenFilter::Matches(const Tween& tween) const
{
    // The emptiness test must come before the comparison: without it, an absent target could equal
    // the empty target of tweens that were never aimed at anything.
    if (byTarget && (!target || !(tween.Target() == target)))
        return false;
    // An empty ID is refused for the same reason, as it would otherwise match the tweens that have
    // no ID. With both flags set a tween must pass both tests; with neither, it passes.
    if (byId && (id.empty() || tween.Id() != id))
        return false;
    return true;
}

namespace Tweens
{

namespace
{

/// A tween of a field of `subject`, aimed at it: it reads nothing and writes nothing once the subject is gone.
template <class T, class Subject, class Read, class Write>
ValueTween<T>& Of(Ref<Subject> subject, T endValue, float duration, Read read, Write write)
{
    // The lambdas capture the Ref and not a raw pointer, so each read and write looks the subject
    // up again and finds out if it has been destroyed since the tween was made.
    auto& made = To<T>(
        [subject, read] {
            Subject* object = subject.Get();
            return object ? read(*object) : T{};
        },
        [subject, write](T value) {
            if (Subject* object = subject.Get())
                write(*object, value);
        },
        endValue, duration);
    // With the target set, the runtime kills the tween at its next update after the subject is
    // gone, and control by target finds it by the component, not by its GameObject.
    made.SetTarget(subject);
    return made;
}

} // namespace

// The runtime owns the new tween from here on. The reference stays valid until the tween is killed
// and a later update frees it, so code that keeps a tween for longer should hold a Ref.
template <class T>
ValueTween<T>& To(typename ValueTween<T>::Getter getter, typename ValueTween<T>::Setter setter, T endValue,
                  float duration)
{
    return TweenRuntime::Get().Add(
        std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration));
}

// The template's body is visible only in this source file, so a value type links elsewhere only if
// it is instantiated here. A new type needs a line here and matching instantiations of ValueTween.
template ValueTween<float>& To(ValueTween<float>::Getter, ValueTween<float>::Setter, float, float);
template ValueTween<Vector2>& To(ValueTween<Vector2>::Getter, ValueTween<Vector2>::Setter, Vector2, float);
template ValueTween<Vector3>& To(ValueTween<Vector3>::Getter, ValueTween<Vector3>::Setter, Vector3, float);
template ValueTween<Vector4>& To(ValueTween<Vector4>::Getter, ValueTween<Vector4>::Setter, Vector4, float);
template ValueTween<Color>& To(ValueTween<Color>::Getter, ValueTween<Color>::Setter, Color, float);

Sequence& NewSequence()
{
    return TweenRuntime::Get().Add(std::make_unique<Sequence>());
}

ValueTween<Vector3>& Move(Ref<Transform> transform, Vector3 endValue, float duration)
{
    return Of(
        transform, endValue, duration, [](Transform& t) { return t.Position(); },
        [](Transform& t, Vector3 v) { t.SetPosition(v); });
}

ValueTween<Vector3>& LocalMove(Ref<Transform> transform, Vector3 endValue, float duration)
{
    return Of(
        transform, endValue, duration, [](Transform& t) { return t.LocalPosition(); },
        [](Transform& t, Vector3 v) { t.SetLocalPosition(v); });
}

// SetAngles makes the tween turn the short way: from 350 to 10 degrees it goes up by 20 to 370,
// not down by 340. The setter therefore may receive angles outside 0 to 360.
ValueTween<Vector3>& Rotate(Ref<Transform> transform, Vector3 endValue, float duration)
{
    return Of(
               transform, endValue, duration, [](Transform& t) { return t.EulerAngles(); },
               [](Transform& t, Vector3 v) { t.SetEulerAngles(v); })
        .SetAngles();
}

ValueTween<Vector3>& LocalRotate(Ref<Transform> transform, Vector3 endValue, float duration)
{
    return Of(
               transform, endValue, duration, [](Transform& t) { return t.LocalEulerAngles(); },
               [](Transform& t, Vector3 v) { t.SetLocalEulerAngles(v); })
        .SetAngles();
}

ValueTween<Vector3>& Scale(Ref<Transform> transform, Vector3 endValue, float duration)
{
    return Of(
        transform, endValue, duration, [](Transform& t) { return t.LocalScale(); },
        [](Transform& t, Vector3 v) { t.SetLocalScale(v); });
}

ValueTween<Vector2>& AnchorPosition(Ref<RectTransform> rect, Vector2 endValue, float duration)
{
    return Of(
        rect, endValue, duration, [](RectTransform& r) { return r.anchoredPosition; },
        [](RectTransform& r, Vector2 v) { r.anchoredPosition = v; });
}

ValueTween<Vector2>& Size(Ref<RectTransform> rect, Vector2 endValue, float duration)
{
    return Of(
        rect, endValue, duration, [](RectTransform& r) { return r.sizeDelta; },
        [](RectTransform& r, Vector2 v) { r.sizeDelta = v; });
}

ValueTween<float>& Fade(Ref<CanvasGroup> group, float endValue, float duration)
{
    return Of(
        group, endValue, duration, [](CanvasGroup& g) { return g.alpha; },
        [](CanvasGroup& g, float v) { g.alpha = v; });
}

// Reads and writes only the alpha, so a tween of another channel can run beside it. Colour writes
// the whole colour, alpha included, so the two overwrite each other when they run on the same
// graphic.
ValueTween<float>& Fade(Ref<Graphic> graphic, float endValue, float duration)
{
    return Of(
        graphic, endValue, duration, [](Graphic& g) { return g.color.a; }, [](Graphic& g, float v) { g.color.a = v; });
}

ValueTween<Color>& Colour(Ref<Graphic> graphic, Color endValue, float duration)
{
    return Of(
        graphic, endValue, duration, [](Graphic& g) { return g.color; }, [](Graphic& g, Color v) { g.color = v; });
}

ValueTween<float>& Fade(Ref<SpriteRenderer> sprite, float endValue, float duration)
{
    return Of(
        sprite, endValue, duration, [](SpriteRenderer& s) { return s.color.a; },
        [](SpriteRenderer& s, float v) { s.color.a = v; });
}

ValueTween<Color>& Colour(Ref<SpriteRenderer> sprite, Color endValue, float duration)
{
    return Of(
        sprite, endValue, duration, [](SpriteRenderer& s) { return s.color; },
        [](SpriteRenderer& s, Color v) { s.color = v; });
}

namespace
{

// Goes through IfCreated, so a control call or query made before any tween exists returns 0
// without creating the runtime. The count is of matches, whether or not the action changed
// anything: pausing a paused tween still counts.
template <class Action>
int Each(const TweenFilter& filter, Action&& action)
{
    TweenRuntime* runtime = TweenRuntime::IfCreated();
    return runtime ? runtime->ForEach(filter, action) : 0;
}

} // namespace

int Play(const TweenFilter& filter)
{
    return Each(filter, [](Tween& tween) { tween.Play(); });
}

int Pause(const TweenFilter& filter)
{
    return Each(filter, [](Tween& tween) { tween.Pause(); });
}

int TogglePause(const TweenFilter& filter)
{
    return Each(filter, [](Tween& tween) { tween.TogglePause(); });
}

int PlayForward(const TweenFilter& filter)
{
    return Each(filter, [](Tween& tween) { tween.PlayForward(); });
}

int PlayBackwards(const TweenFilter& filter)
{
    return Each(filter, [](Tween& tween) { tween.PlayBackwards(); });
}

int Flip(const TweenFilter& filter)
{
    return Each(filter, [](Tween& tween) { tween.Flip(); });
}

int Restart(const TweenFilter& filter, bool includeDelay, float changeDelay)
{
    // Capturing the arguments by reference works because Each has run the action on all the
    // matches before it returns.
    return Each(filter, [&](Tween& tween) { tween.Restart(includeDelay, changeDelay); });
}

int Rewind(const TweenFilter& filter, bool includeDelay)
{
    return Each(filter, [&](Tween& tween) { tween.Rewind(includeDelay); });
}

int SmoothRewind(const TweenFilter& filter)
{
    return Each(filter, [](Tween& tween) { tween.SmoothRewind(); });
}

int Complete(const TweenFilter& filter, bool withCallbacks)
{
    return Each(filter, [&](Tween& tween) { tween.Complete(withCallbacks); });
}

int Goto(const TweenFilter& filter, float position, bool andPlay)
{
    return Each(filter, [&](Tween& tween) { tween.Goto(position, andPlay); });
}

int Kill(const TweenFilter& filter, bool complete)
{
    // Killed tweens stay in the list, marked, until the tween phase sweeps them, so killing during
    // the walk doesn't shift the indexes it relies on.
    return Each(filter, [&](Tween& tween) { tween.Kill(complete); });
}

bool IsTweening(const TweenFilter& filter, bool alsoPlaying)
{
    bool found = false;
    // Without alsoPlaying the first match settles the answer. With it, a paused match leaves found
    // false and the walk goes on to the next; once found is true, IsPlaying is no longer asked.
    Each(filter, [&](Tween& tween) { found = found || !alsoPlaying || tween.IsPlaying(); });
    return found;
}

int CountPlaying(const TweenFilter& filter)
{
    // A playing sequence adds one however many children it has, since the filter passes over
    // tweens with a parent. Count, below, does include them.
    int playing = 0;
    Each(filter, [&](Tween& tween) { playing += tween.IsPlaying() ? 1 : 0; });
    return playing;
}

void Collect(const TweenFilter& filter, std::vector<Ref<Tween>>& into)
{
    // Clearing keeps the vector's capacity, so a caller that reuses one vector avoids allocating
    // again once it is large enough.
    into.clear();
    Each(filter, [&](Tween& tween) { into.emplace_back(&tween); });
}

int Count()
{
    TweenRuntime* runtime = TweenRuntime::IfCreated();
    return runtime ? runtime->Count() : 0;
}

} // namespace Tweens

} // namespace Engine
