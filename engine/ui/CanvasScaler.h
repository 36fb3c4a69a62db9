#pragma once

#include "engine/scene/Component.h"

namespace Engine
{

/// How a canvas scaler picks its scale factor.
enum class ScaleMode
{
    ConstantPixelSize = 0,
    ScaleWithScreenSize = 1,
    ConstantPhysicalSize = 2,
};

/// How a screen of another shape than the reference resolution is matched.
enum class ScreenMatchMode
{
    /// Between width (0) and height (1) by matchWidthOrHeight, on a logarithmic scale.
    MatchWidthOrHeight = 0,
    /// The canvas is never smaller than the reference resolution.
    Expand = 1,
    /// The canvas is never larger than the reference resolution.
    Shrink = 2,
};

enum class PhysicalUnit
{
    Centimeters = 0,
    Millimeters = 1,
    Inches = 2,
    Points = 3,
    Picas = 4,
};

/// Sizes the units of the root canvas on its object against the screen: the scale factor is screen pixels per canvas
/// unit, worked out from the screen as it is whenever somebody asks, so it holds for an inactive canvas too.
class CanvasScaler : public Component
{
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    /// For ConstantPixelSize.
    float scaleFactor = 1;
    /// For ScaleWithScreenSize: the screen the layout was made for.
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;
    /// For ConstantPhysicalSize: a canvas unit is one of these, read at the screen's dots per inch, or at the fallback
    /// when the screen gives none.
    PhysicalUnit physicalUnit = PhysicalUnit::Points;
    float fallbackScreenDPI = 96;
    /// For ConstantPhysicalSize: the dots per inch at which sprites were drawn.
    float defaultSpriteDPI = 96;
    /// Sprite pixels per canvas unit, against the sprite's own pixelsPerUnit.
    float referencePixelsPerUnit = 100;

    /// For a screen of that size in pixels and dots per inch (0 when unknown). Never 0 or less.
    float ScaleFactorFor(Vector2 screenSize, float dpi) const;
    /// For the screen now.
    float CurrentScaleFactor() const;
    /// Sprite pixels per canvas unit: `referencePixelsPerUnit`, and for a physical size scaled from the sprites'
    /// dots per inch to the unit's.
    float SpritePixelsPerUnit() const;

    static void Describe(TypeBuilder<CanvasScaler>& type);

private:
    /// The last factor worked out, and from what, since it is asked for each rectangle of the canvas.
    struct Memo
    {
        Vector2 screen{-1, -1};
        float dpi = -1;
        ScaleMode mode = ScaleMode::ConstantPixelSize;
        float scaleFactor = 0;
        Vector2 referenceResolution{};
        ScreenMatchMode matchMode = ScreenMatchMode::MatchWidthOrHeight;
        float match = 0;
        PhysicalUnit unit = PhysicalUnit::Points;
        float fallbackDpi = 0;
        float factor = 1;

        bool operator==(const Memo& other) const
        {
            return screen == other.screen && dpi == other.dpi && mode == other.mode &&
                   scaleFactor == other.scaleFactor && referenceResolution == other.referenceResolution &&
                   matchMode == other.matchMode && match == other.match && unit == other.unit &&
                   fallbackDpi == other.fallbackDpi;
        }
    };
    mutable Memo memo;
    float Compute(Vector2 screenSize, float dpi) const;
};

} // namespace Engine
