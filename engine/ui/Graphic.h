#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/HierarchyCache.h"

namespace Engine
{

class Canvas;
class CanvasPainter;
class RectTransform;

/// Something a canvas draws in its object's rectangle, and that the pointer can hit. Graphics draw in hierarchy order,
/// later ones over earlier ones.
class Graphic : public Component
{
public:
    Color color = Color::white;
    /// Whether the pointer can hit it.
    bool raycastTarget = true;

    Ref<RectTransform> GetRectTransform() const;
    /// The nearest canvas above, active or not.
    Ref<Canvas> GetCanvas() const;

    /// The colour drawn before the canvas groups' alpha: `color` times the tint of a cross-fade.
    Color DrawnColor() const { return color * tint; }
    Color TintColor() const { return tint; }
    /// Moves the tint to `target` over `duration` seconds (at once for 0), in real time with `ignoreTimeScale`. Without
    /// `useAlpha` the tint's alpha stays, without `useRgb` its colour does.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRgb = true);
    void CrossFadeAlpha(float value, float duration, bool ignoreTimeScale);

    /// Adds what it draws, in its object's space.
    virtual void Paint(CanvasPainter& painter) = 0;
    /// Whether a screen point inside its rectangle hits it; a graphic may leave out its clear parts.
    virtual bool IsRaycastLocationValid(Vector2 /*screenPoint*/) const { return true; }

    void OnDisable() override;

    static void Describe(TypeBuilder<Graphic>& type);

private:
    friend struct GraphicFades;

    /// Advances a cross-fade; false when it has ended.
    bool StepFade(float scaledDelta, float unscaledDelta);
    void StartFade(Color target, float duration, bool ignoreTimeScale);

    HierarchyCache<Canvas> canvas;
    HierarchyCache<RectTransform> rect;
    Color tint = Color::white;
    Color fadeFrom = Color::white;
    Color fadeTo = Color::white;
    float fadeElapsed = 0;
    float fadeDuration = 0;
    bool fadeUnscaled = false;
};

} // namespace Engine
