#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutItem.h"

namespace Engine
{

/// How an image fills its rectangle.
enum class ImageType
{
    /// Stretched over it.
    Simple = 0,
    /// With the sprite's borders kept at their size and the middle stretched.
    Sliced = 1,
    /// Repeated at the sprite's size from the bottom left.
    Tiled = 2,
    /// Shown only in part, by fillAmount, as a bar or a dial.
    Filled = 3,
};

enum class FillMethod
{
    Horizontal = 0,
    Vertical = 1,
    /// About a corner, over a quarter turn.
    Radial90 = 2,
    /// About the middle of an edge, over a half turn.
    Radial180 = 3,
    /// About the centre, over a whole turn.
    Radial360 = 4,
};

/// A sprite drawn in a rectangle of the UI.
class Image : public Graphic, public LayoutItem
{
public:
    Ref<Sprite> sprite;
    /// Written "imageType" in content, where "type" names the component.
    ImageType type = ImageType::Simple;
    /// Fits the sprite into the rectangle at its own shape, about the pivot, for Simple and Filled.
    bool preserveAspect = false;
    /// For Sliced and Tiled: draw the middle too.
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    /// 0..1.
    float fillAmount = 1;
    bool fillClockwise = true;
    /// Where a fill starts, by the fill method: Horizontal Left 0, Right 1; Vertical Bottom 0, Top 1; Radial90
    /// BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3; Radial180 and Radial360 Bottom 0, Left 1, Top 2, Right 3.
    int fillOrigin = 0;
    /// Scales the sprite's pixels per unit, for the sizes of borders and tiles.
    float pixelsPerUnitMultiplier = 1;
    /// A hit needs the sprite's alpha under the point above this; 0 takes the whole rectangle.
    float alphaHitTestMinimumThreshold = 0;
    /// Shown in place of `sprite` while set, as a selectable's state does.
    Ref<Sprite> overrideSprite;

    Ref<Sprite> ActiveSprite() const { return overrideSprite ? overrideSprite : sprite; }
    /// Sprite pixels per canvas unit.
    float PixelsPerUnit() const;

    void Paint(CanvasPainter& painter) override;
    bool IsRaycastLocationValid(Vector2 screenPoint) const override;

    float MinSize(RectAxis axis) const override;
    float PreferredSize(RectAxis axis) const override;

    static void Describe(TypeBuilder<Image>& type);

private:
    /// The rectangle drawn, preserveAspect applied.
    Rect DrawnRect(Rect rect) const;
    void PaintSliced(CanvasPainter& painter, const Texture* texture, Rect rect, Rect uv, Color tint) const;
    void PaintTiled(CanvasPainter& painter, const Texture* texture, Rect rect, Rect uv, Color tint) const;
    void PaintFilled(CanvasPainter& painter, const Texture* texture, Rect rect, Rect uv, Color tint) const;
};

} // namespace Engine
