/*
 * Draws a sprite through the canvas painter and tells layout how large it wants to be. Paint works
 * out the rectangle, the tint and the sprite's part of the texture, then one routine for each
 * image type turns them into rectangles or triangles. DrawnRect serves both painting and hit
 * testing, so the two agree on where the sprite lies. PixelsPerUnit likewise serves borders, tiles
 * and layout sizes, which keeps them in one scale.
 */
#include "engine/ui/Image.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{

// Stands in when there is no canvas scaler, or when the scaler's value is not above zero.
constexpr float defaultReferencePixelsPerUnit = 100;
/// More tiles than this in a rectangle are drawn as one stretched sprite: a tiny tile would flood the frame.
constexpr int greatestTileCount = 4096;

/// The point at `local` of `rect`, in the texture coordinates of `uv`.
Vector2 UvAt(Rect rect, Rect uv, Vector2 local)
{
    // A rectangle without width or height maps to the start of uv on that axis instead of dividing
    // by zero.
    const Vector2 t{rect.width != 0 ? (local.x - rect.x) / rect.width : 0,
                    rect.height != 0 ? (local.y - rect.y) / rect.height : 0};
    return uv.Position() + t * uv.Size();
}

/// Where a ray from `centre`, which lies in or on `rect`, at `degrees` leaves the rectangle.
Vector2 Exit(Rect rect, Vector2 centre, float degrees)
{
    // Degrees run counterclockwise from the positive x axis. The ray's distance to the edge it
    // heads for is taken on each axis, and the shorter one is where it leaves.
    const float radians = glm::radians(degrees);
    const Vector2 direction{std::cos(radians), std::sin(radians)};
    const float inf = std::numeric_limits<float>::infinity();
    // A direction this close to zero counts as parallel to the edge. The centre may lie on an
    // edge, and the cosine of 90 degrees comes out slightly off zero; without the threshold that
    // rounding would give a distance of 0 and fold the ray back onto the centre.
    const float alongX = direction.x > 1e-6f    ? (rect.XMax() - centre.x) / direction.x
                         : direction.x < -1e-6f ? (rect.x - centre.x) / direction.x
                                                : inf;
    const float alongY = direction.y > 1e-6f    ? (rect.YMax() - centre.y) / direction.y
                         : direction.y < -1e-6f ? (rect.y - centre.y) / direction.y
                                                : inf;
    const float distance = std::min(alongX, alongY);
    return std::isfinite(distance) ? centre + direction * distance : centre;
}

// The result lies within -180 to 180 degrees, so PaintFilled turns it into its own range before
// comparing.
float AngleTo(Vector2 from, Vector2 to)
{
    return glm::degrees(std::atan2(to.y - from.y, to.x - from.x));
}

} // namespace

// A sprite of 100 against a reference of 100 with a multiplier of 2 gives 2, so a border of 20
// pixels is drawn 10 units wide. The result is above zero whatever the inputs, as callers divide
// by it.
float Image::PixelsPerUnit() const
{
    const Ref<Sprite> shown = ActiveSprite();
    const float spritePixels = shown ? shown->pixelsPerUnit : 100;
    float reference = defaultReferencePixelsPerUnit;
    if (const Ref<Canvas> canvas = GetCanvas())
        if (const Ref<CanvasScaler> scaler = canvas->RootScaler())
            reference = scaler->SpritePixelsPerUnit();
    const float perUnit =
        spritePixels / (reference > 0 ? reference : defaultReferencePixelsPerUnit) * pixelsPerUnitMultiplier;
    return perUnit > 0 ? perUnit : 1;
}

// Shrinks one side to the sprite's shape and shares out the room left over by the pivot. A 200 by
// 100 sprite in a 100 by 100 rectangle becomes 50 high and, with the pivot at 0.5, starts 25
// higher.
Rect Image::DrawnRect(Rect rect) const
{
    const Ref<Sprite> shown = ActiveSprite();
    if (!preserveAspect || !shown || (type != ImageType::Simple && type != ImageType::Filled))
        return rect;
    // An empty sprite or rectangle has no aspect to divide by, so the rectangle is kept as it is.
    const Vector2 size = shown->TextureRect().Size();
    if (size.x <= 0 || size.y <= 0 || rect.width <= 0 || rect.height <= 0)
        return rect;
    const float spriteAspect = size.x / size.y;
    const Ref<RectTransform> transform = GetRectTransform();
    const Vector2 pivot = transform ? transform->pivot : Vector2(0.5f);
    Rect fitted = rect;
    if (spriteAspect > rect.width / rect.height)
    {
        fitted.height = rect.width / spriteAspect;
        fitted.y += (rect.height - fitted.height) * pivot.y;
    }
    else
    {
        fitted.width = rect.height * spriteAspect;
        fitted.x += (rect.width - fitted.width) * pivot.x;
    }
    return fitted;
}

void Image::Paint(CanvasPainter& painter)
{
    const Rect rect = DrawnRect(painter.GraphicRect());
    const Color tint = DrawnColor();
    const Ref<Sprite> shown = ActiveSprite();
    const Texture* texture = shown ? &shown->GetTexture() : nullptr;
    Rect uv{0, 0, 1, 1};
    if (texture && texture->Width() > 0 && texture->Height() > 0)
    {
        const Rect pixels = shown->TextureRect();
        const Vector2 size(texture->Size());
        // Texture coordinates are shares of the whole texture: a sprite starting at pixel 64 of
        // 256 starts at 0.25.
        uv = {pixels.x / size.x, pixels.y / size.y, pixels.width / size.x, pixels.height / size.y};
    }
    switch (type)
    {
    case ImageType::Simple: painter.AddRect(texture, rect, uv, tint); return;
    case ImageType::Sliced: PaintSliced(painter, texture, rect, uv, tint); return;
    case ImageType::Tiled: PaintTiled(painter, texture, rect, uv, tint); return;
    case ImageType::Filled: PaintFilled(painter, texture, rect, uv, tint); return;
    }
}

// Cuts the rectangle and the sprite by the same four lines on each axis and draws the nine parts
// between them. The border holds left, bottom, right and top in x, y, z and w, in sprite pixels.
void Image::PaintSliced(CanvasPainter& painter, const Texture* texture, Rect rect, Rect uv, Color tint) const
{
    const Ref<Sprite> shown = ActiveSprite();
    const Vector4 border = shown ? shown->border : Vector4(0);
    const Vector2 pixels = shown ? shown->TextureRect().Size() : Vector2(0);
    if (!shown || border == Vector4(0) || pixels.x <= 0 || pixels.y <= 0)
    {
        painter.AddRect(texture, rect, uv, tint);
        return;
    }
    const float perUnit = PixelsPerUnit();
    Vector4 edge = border / perUnit;
    // Borders wider than the rectangle shrink together, so that the two sides meet in the middle.
    const float across = edge.x + edge.z, up = edge.y + edge.w;
    // Edges of 30 and 30 in a width of 40 are both scaled by 40/60 and become 20 each, which
    // leaves the middle column empty.
    if (across > rect.width && across > 0)
        edge.x *= rect.width / across, edge.z *= rect.width / across;
    if (up > rect.height && up > 0)
        edge.y *= rect.height / up, edge.w *= rect.height / up;
    const float xs[4] = {rect.x, rect.x + edge.x, rect.XMax() - edge.z, rect.XMax()};
    const float ys[4] = {rect.y, rect.y + edge.y, rect.YMax() - edge.w, rect.YMax()};
    // These come from the border in pixels and not from the shrunken edges, so a narrowed border
    // shows its whole picture squeezed instead of losing part of it.
    const float us[4] = {uv.x, uv.x + uv.width * border.x / pixels.x, uv.XMax() - uv.width * border.z / pixels.x,
                         uv.XMax()};
    const float vs[4] = {uv.y, uv.y + uv.height * border.y / pixels.y, uv.YMax() - uv.height * border.w / pixels.y,
                         uv.YMax()};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
        {
            if (row == 1 && column == 1 && !fillCenter)
                continue;
            const Rect part{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            // A side without a border, or a middle squeezed away, leaves parts with no area.
            if (part.width <= 0 || part.height <= 0)
                continue;
            painter.AddRect(texture, part, {us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]},
                            tint);
        }
}

void Image::PaintTiled(CanvasPainter& painter, const Texture* texture, Rect rect, Rect uv, Color tint) const
{
    const Ref<Sprite> shown = ActiveSprite();
    const Vector2 tile = shown ? shown->TextureRect().Size() / PixelsPerUnit() : Vector2(0);
    // Partial tiles count as whole ones: a width of 100 with tiles of 30 needs 4. A 1000 by 1000
    // rectangle with tiles of 10 would need 10000, above the limit, so it is stretched. The checks
    // for zero come first because the counts divide by the tile size.
    if (tile.x <= 0 || tile.y <= 0 || rect.width <= 0 || rect.height <= 0 ||
        std::ceil(rect.width / tile.x) * std::ceil(rect.height / tile.y) > greatestTileCount)
    {
        painter.AddRect(texture, rect, uv, tint);
        return;
    }
    if (!fillCenter)
        return;
    for (float y = rect.y; y < rect.YMax(); y += tile.y)
        for (float x = rect.x; x < rect.XMax(); x += tile.x)
        {
            // The last tile of a row or column is cut, not squeezed.
            const Vector2 size{std::min(tile.x, rect.XMax() - x), std::min(tile.y, rect.YMax() - y)};
            // Texture coordinates shrink with the tile from its bottom left: a last tile 10 wide
            // out of 30 shows the left third of the sprite.
            const Rect cut{uv.x, uv.y, uv.width * size.x / tile.x, uv.height * size.y / tile.y};
            painter.AddRect(texture, {x, y, size.x, size.y}, cut, tint);
        }
}

// Linear fills draw one cut rectangle. Radial fills choose a centre and a range of angles, take
// the filled share of that range and draw it as triangles around the centre.
void Image::PaintFilled(CanvasPainter& painter, const Texture* texture, Rect rect, Rect uv, Color tint) const
{
    const float amount = Math::Clamp01(fillAmount);
    if (amount <= 0)
        return;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical)
    {
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        Rect part = rect;
        Rect partUv = uv;
        float* partStart = axis == 0 ? &part.x : &part.y;
        float* partSize = axis == 0 ? &part.width : &part.height;
        float* uvStart = axis == 0 ? &partUv.x : &partUv.y;
        float* uvSize = axis == 0 ? &partUv.width : &partUv.height;
        // Rectangle and texture are cut by the same share, so the picture is uncovered, not
        // squeezed. With width 200, amount 0.25 and origin 1, the part is 50 wide and starts 150
        // further along, at three quarters of the texture.
        const float fullSize = *partSize, fullUv = *uvSize;
        *partSize = fullSize * amount;
        *uvSize = fullUv * amount;
        if (fillOrigin == 1)
        {
            *partStart += fullSize - *partSize;
            *uvStart += fullUv - *uvSize;
        }
        painter.AddRect(texture, part, partUv, tint);
        return;
    }

    // The filled part is a fan about the centre, cut where it passes a corner, so that each piece ends on one edge.
    Vector2 centre = rect.Center();
    float low = 0, high = 360;
    const int origin = std::clamp(fillOrigin, 0, 3);
    if (fillMethod == FillMethod::Radial90)
    {
        const Vector2 corners[4] = {rect.Position(), {rect.x, rect.YMax()}, rect.Max(), {rect.XMax(), rect.y}};
        // Each start opens the quarter turn that lies inside the rectangle: 0 to 90 from the
        // bottom left, -90 to 0 from the top left, 180 to 270 from the top right and 90 to 180
        // from the bottom right. The order must match that of the corners.
        const float starts[4] = {0, -90, 180, 90};
        centre = corners[origin];
        low = starts[origin];
        high = low + 90;
    }
    else if (fillMethod == FillMethod::Radial180)
    {
        const Vector2 middles[4] = {{rect.Center().x, rect.y},
                                    {rect.x, rect.Center().y},
                                    {rect.Center().x, rect.YMax()},
                                    {rect.XMax(), rect.Center().y}};
        // The half turn facing inwards from each middle: 0 to 180 at the bottom, -90 to 90 at the
        // left, 180 to 360 at the top, 90 to 270 at the right.
        const float starts[4] = {0, -90, 180, 90};
        centre = middles[origin];
        low = starts[origin];
        high = low + 180;
    }
    else
    {
        const float starts[4] = {-90, 180, 90, 0};
        // A clockwise fill ends its range at the origin instead of starting there, since it is
        // taken from the high end. From the top with amount 0.25, the range is -270 to 90 and the
        // filled part 0 to 90, the upper right quarter.
        low = fillClockwise ? starts[origin] - 360 : starts[origin];
        high = low + 360;
    }
    const float sweep = (high - low) * amount;
    const float from = fillClockwise ? high - sweep : low;
    const float to = fillClockwise ? high : low + sweep;

    // Room for both ends and at most four corners between them.
    float cuts[6];
    int cutCount = 0;
    cuts[cutCount++] = from;
    const Vector2 corners[4] = {rect.Position(), {rect.x, rect.YMax()}, rect.Max(), {rect.XMax(), rect.y}};
    for (const Vector2& corner : corners)
    {
        // A quarter fill has its centre on a corner, to which there is no direction.
        if (corner == centre)
            continue;
        float angle = AngleTo(centre, corner);
        // Brings the corner's angle to within one turn after the start, so that a plain comparison
        // tells whether the sweep passes it. Corners exactly at either end are left out, as they
        // would add empty triangles.
        while (angle < from)
            angle += 360;
        while (angle - 360 > from)
            angle -= 360;
        if (angle > from && angle < to)
            cuts[cutCount++] = angle;
    }
    // The start is already the least and stays first; only the corners need sorting before the end
    // is added.
    std::sort(cuts + 1, cuts + cutCount);
    cuts[cutCount++] = to;
    for (int index = 0; index + 1 < cutCount; ++index)
    {
        const Vector2 a = Exit(rect, centre, cuts[index]), b = Exit(rect, centre, cuts[index + 1]);
        // The texture is looked up at the same points that are drawn, so a growing fill uncovers
        // the sprite in place.
        painter.AddTriangle(texture, {centre, b, a}, {UvAt(rect, uv, centre), UvAt(rect, uv, b), UvAt(rect, uv, a)},
                            tint);
    }
}

// Without a threshold, a sprite, a transform or a local point, there is no alpha to look up and
// the hit stands.
bool Image::IsRaycastLocationValid(Vector2 screenPoint) const
{
    if (alphaHitTestMinimumThreshold <= 0)
        return true;
    const Ref<Sprite> shown = ActiveSprite();
    const Ref<RectTransform> transform = GetRectTransform();
    Vector2 local;
    if (!shown || !transform || !transform->ScreenPointToLocalPoint(screenPoint, local))
        return true;
    const Rect rect = DrawnRect(transform->GetRect());
    if (rect.width <= 0 || rect.height <= 0)
        return false;
    const Rect pixels = shown->TextureRect();
    // The point's share of the drawn rectangle is carried over to the sprite: 25 along a width of
    // 100 is 16 pixels into a sprite 64 wide. An alpha equal to the threshold is still a hit.
    const Vector2 at = pixels.Position() + (local - rect.Position()) / rect.Size() * pixels.Size();
    return shown->GetTexture().GetPixel(int(at.x), int(at.y)).a >= alphaHitTestMinimumThreshold;
}

// The least size at which sliced borders need not shrink: borders of 12 and 8 pixels at 2 pixels
// per unit ask for 10 units. Simple and filled images can shrink to nothing.
float Image::MinSize(RectAxis axis) const
{
    const Ref<Sprite> shown = ActiveSprite();
    if (!shown || (type != ImageType::Sliced && type != ImageType::Tiled))
        return 0;
    const Vector4 border = shown->border;
    return (axis == RectAxis::Horizontal ? border.x + border.z : border.y + border.w) / PixelsPerUnit();
}

// Sliced and tiled images suit any size above their borders, so they prefer no more than that; the
// others prefer the sprite's own size in canvas units.
float Image::PreferredSize(RectAxis axis) const
{
    const Ref<Sprite> shown = ActiveSprite();
    if (!shown)
        return 0;
    if (type == ImageType::Sliced || type == ImageType::Tiled)
        return MinSize(axis);
    return shown->TextureRect().Size()[int(axis)] / PixelsPerUnit();
}

// Leaves out overrideSprite, which is state set while running and not a described field.
void Image::Describe(TypeBuilder<Image>& type)
{
    type.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("imageType", &Image::type)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("fillCenter", &Image::fillCenter)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier)
        .Field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold);
}
ENGINE_REGISTER(Image);

} // namespace Engine
