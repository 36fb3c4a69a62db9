/*
 * Computes how many screen pixels one canvas unit takes, from the screen's size or density and the
 * chosen mode. CurrentScaleFactor reads the platform, ScaleFactorFor answers from a memo while
 * nothing has changed, and Compute does the arithmetic. Results pass through Guarded or are 1, so
 * callers may divide by the factor.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Application.h"

#include <cmath>

namespace Engine
{

namespace
{

/// A factor this small or smaller would make the canvas endless.
constexpr float leastFactor = 1e-4f;

// How many of the unit make up one inch, such as 2.54 centimetres or 72 points. Dividing dots per
// inch by it gives pixels for each unit.
float PointsPerUnit(PhysicalUnit unit)
{
    switch (unit)
    {
    case PhysicalUnit::Centimeters: return 2.54f;
    case PhysicalUnit::Millimeters: return 25.4f;
    case PhysicalUnit::Inches: return 1;
    case PhysicalUnit::Points: return 72;
    case PhysicalUnit::Picas: return 6;
    }
    return 72;
}

float Guarded(float factor)
{
    // NaN, infinity, zero and negative factors all become 1.
    return std::isfinite(factor) && factor > leastFactor ? factor : 1;
}

} // namespace

float CanvasScaler::ScaleFactorFor(Vector2 screenSize, float dpi) const
{
    // The key holds every value that Compute reads, so a field may be set directly and the next
    // call notices. A new field used in Compute must be added here as well, or stale factors would
    // be returned.
    const Memo asked{
        screenSize,         dpi,          uiScaleMode,      scaleFactor, referenceResolution, screenMatchMode,
        matchWidthOrHeight, physicalUnit, fallbackScreenDPI};
    if (asked == memo)
        return memo.factor;
    memo = asked;
    // Has to follow the assignment above, which overwrites the whole memo, its factor included.
    memo.factor = Compute(screenSize, dpi);
    return memo.factor;
}

float CanvasScaler::Compute(Vector2 screenSize, float dpi) const
{
    switch (uiScaleMode)
    {
    case ScaleMode::ConstantPixelSize: return Guarded(scaleFactor);
    case ScaleMode::ScaleWithScreenSize:
    {
        // A zero size would lead to a division by zero or the logarithm of zero below.
        if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0)
            return 1;
        const float wide = screenSize.x / referenceResolution.x;
        const float high = screenSize.y / referenceResolution.y;
        switch (screenMatchMode)
        {
        case ScreenMatchMode::MatchWidthOrHeight:
        {
            // Between the two on a logarithmic scale, so that halfway between a wide and a tall screen is fair to both.
            const float weight = Math::Clamp01(matchWidthOrHeight);
            // With wide 2, high 0.5 and weight 0.5, the logarithms 1 and -1 meet at 0 and give a
            // factor of 1, where a plain average would give 1.25.
            return Guarded(std::exp2(Math::LerpUnclamped(std::log2(wide), std::log2(high), weight)));
        }
        // The smaller ratio keeps the canvas at least as large as the reference: 1920 by 1080
        // against 800 by 600 gives 2.4 and 1.8, so 1.8 makes it about 1067 by 600.
        case ScreenMatchMode::Expand: return Guarded(std::min(wide, high));
        // The larger ratio keeps it within the reference: 2.4 makes the same canvas 800 by 450.
        case ScreenMatchMode::Shrink: return Guarded(std::max(wide, high));
        }
        return 1;
    }
    case ScaleMode::ConstantPhysicalSize:
    {
        // A density of zero or less counts as unknown. At 96 dots per inch, a point takes 96 / 72,
        // about 1.33 pixels.
        const float screenDpi = dpi > 0 ? dpi : fallbackScreenDPI;
        return Guarded(screenDpi / PointsPerUnit(physicalUnit));
    }
    }
    return 1;
}

float CanvasScaler::SpritePixelsPerUnit() const
{
    if (uiScaleMode != ScaleMode::ConstantPhysicalSize || defaultSpriteDPI <= 0)
        return referencePixelsPerUnit;
    // With 100 reference pixels, points and a sprite density of 96, this is 100 * 72 / 96 = 75.
    return referencePixelsPerUnit * PointsPerUnit(physicalUnit) / defaultSpriteDPI;
}

float CanvasScaler::CurrentScaleFactor() const
{
    const Platform& platform = Application::GetPlatform();
    const Vector2Int size = platform.ScreenSize();
    return ScaleFactorFor(Vector2(size), platform.Dpi());
}

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type)
{
    type.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("physicalUnit", &CanvasScaler::physicalUnit)
        .Field("fallbackScreenDPI", &CanvasScaler::fallbackScreenDPI)
        .Field("defaultSpriteDPI", &CanvasScaler::defaultSpriteDPI)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}
ENGINE_REGISTER(CanvasScaler);

} // namespace Engine
