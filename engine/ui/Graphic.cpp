/*
 * Gives graphics their cached canvas and rectangle lookups and runs the cross-fades of their tint.
 * A fade starts in StartFade, which records its ends and adds the graphic to the run's `fading`
 * registry; GraphicFades::Step then advances each entry through StepFade and removes it once
 * finished. Disabling a graphic ends its fade early.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Registry.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Phase.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine
{

/// The graphics whose tint is moving, stepped once a frame before the layout.
struct GraphicFades
{
    Registry<Graphic> fading;

    static void Step();
};

namespace
{

RunLocal<GraphicFades> fades;

} // namespace

void GraphicFades::Step()
{
    GraphicFades* all = fades.IfCreated();
    if (!all)
        return;
    const float scaled = Time::DeltaTime(), unscaled = Time::UnscaledDeltaTime();
    for (Ref<Graphic> graphic : all->fading)
        if (!graphic->StepFade(scaled, unscaled))
            all->fading.Remove(graphic);
}

namespace
{

const PhaseHook fadeHook(Phase::UiLayout, &GraphicFades::Step, -10);

} // namespace

Ref<RectTransform> Graphic::GetRectTransform() const
{
    return rect.Get([&] { return GetComponent<RectTransform>(); });
}

Ref<Canvas> Graphic::GetCanvas() const
{
    return canvas.Get([&] { return GetComponentInParent<Canvas>(); });
}

// The channel left out is taken from the tint as it is now, not from the goal of a running fade.
// Fading only alpha while the colour is halfway from white to black therefore leaves the colour at
// that grey.
void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRgb)
{
    if (!useRgb && !useAlpha)
        return;
    Color goal = target;
    if (!useRgb)
        goal = tint.WithAlpha(target.a);
    else if (!useAlpha)
        goal = target.WithAlpha(tint.a);
    StartFade(goal, duration, ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float value, float duration, bool ignoreTimeScale)
{
    StartFade(tint.WithAlpha(value), duration, ignoreTimeScale);
}

void Graphic::StartFade(Color target, float duration, bool ignoreTimeScale)
{
    if (duration <= 0 || !IsActiveAndEnabled())
    {
        // The running fade must be removed too, or its next step would overwrite this tint. Past
        // this branch the duration is above 0, which StepFade needs for its division.
        tint = target;
        fades->fading.Remove(this);
        return;
    }
    fadeFrom = tint;
    fadeTo = target;
    fadeElapsed = 0;
    fadeDuration = duration;
    fadeUnscaled = ignoreTimeScale;
    fades->fading.Add(this);
}

bool Graphic::StepFade(float scaledDelta, float unscaledDelta)
{
    fadeElapsed += fadeUnscaled ? unscaledDelta : scaledDelta;
    // Clamped so that a long frame cannot overshoot: with a duration of 0.5 and steps of 0.2, t
    // goes 0.4, 0.8, then 1 instead of 1.2, and the fade ends.
    const float t = Math::Clamp01(fadeElapsed / fadeDuration);
    tint = fadeFrom + (fadeTo - fadeFrom) * t;
    return t < 1;
}

// Remove tells whether a fade was running. Without that check, a stale `fadeTo` from an earlier
// fade would replace the tint.
void Graphic::OnDisable()
{
    // A fade cut short by disabling ends where it was going, as it would have.
    if (GraphicFades* all = fades.IfCreated(); all && all->fading.Remove(this))
        tint = fadeTo;
}

void Graphic::Describe(TypeBuilder<Graphic>& type)
{
    type.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}
ENGINE_REGISTER(Graphic);

} // namespace Engine
