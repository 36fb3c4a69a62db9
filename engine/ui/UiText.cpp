/*
 * Measures text for the layout pass and paints it glyph by glyph. Lay builds a layout only when
 * its inputs have changed, and three results are kept apart: natural for the unwrapped size,
 * wrapped for heights and best-fit trials, and drawn for painting. CalculateLayoutInput stores the
 * preferred sizes that PreferredSize returns. Paint picks a font size, lays the text out in screen
 * pixels and converts each quad back to canvas units.
 */
#include "engine/ui/UiText.h"

#include "engine/ui/CanvasPainter.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Engine
{

namespace
{

/// Room for rounding, so that text measured to fit a rectangle does fit it.
constexpr float fitTolerance = 0.01f;

/// How far down the lines of a layout reach when those that do not fit `height` are left out.
float FittedHeight(const TextLayout& layout, float height)
{
    float reach = 0;
    for (const TextLayout::Line& line : layout.Lines())
    {
        const float bottom = line.baseline + line.descent;
        // The first line is kept even when it is too tall, since reach is still 0. With line
        // bottoms at 14, 28 and 42, a height of 30 gives 28, and a height of 10 still gives 14.
        if (bottom > height + fitTolerance && reach > 0)
            break;
        reach = bottom;
    }
    return reach;
}

} // namespace

UiText::UiText()
{
    color = {50.f / 255, 50.f / 255, 50.f / 255, 1};
}

FontFace* UiText::Face(int pixelSize) const
{
    FontFace* face = Font::FaceOf(font, std::clamp(pixelSize, 1, Font::greatestSize));
    // The style variant is taken at the size of the face that was found, not at the size
    // requested.
    return face ? &face->Variant(face->PixelSize(), fontStyle) : nullptr;
}

bool UiText::Lay(Laid& laid, int pixelSize, float wrapWidth)
{
    FontFace* face = Face(pixelSize);
    if (!face)
        return false;
    // Font, size and style have no test of their own, because they are compared through the face
    // they select. The text comes last, so the longest comparison runs only when everything else
    // matches.
    if (face != laid.face || wrapWidth != laid.wrapWidth || lineSpacing != laid.lineSpacing ||
        supportRichText != laid.rich || text != laid.text)
    {
        laid.layout.Lay(*face, text, wrapWidth, lineSpacing, supportRichText);
        laid.face = face;
        laid.wrapWidth = wrapWidth;
        laid.lineSpacing = lineSpacing;
        laid.rich = supportRichText;
        laid.text = text;
    }
    return true;
}

Vector2 UiText::NaturalSize()
{
    // A wrap width of 0 lays the text out without wrapping.
    if (text.empty() || !Lay(natural, fontSize, 0))
        return {0, 0};
    return {natural.layout.Width(), natural.layout.Height()};
}

float UiText::HeightAtWidth(float width)
{
    if (text.empty() || !Lay(wrapped, fontSize, WrapWidthOf(width)))
        return 0;
    return wrapped.layout.Height();
}

int UiText::DrawnFontSize()
{
    const Ref<RectTransform> transform = GetRectTransform();
    if (!resizeTextForBestFit || !transform || text.empty())
        return fontSize;
    const Vector2 room = transform->GetRect().Size();
    if (room == fittedRoom && text == fittedText)
        return fittedSize;
    // The greatest size that fits, by halving: a larger size never takes less room.
    int low = std::max(1, std::min(resizeTextMinSize, resizeTextMaxSize));
    // Keeps the range valid for odd settings: a minimum of 10 with a maximum of 0 gives low 1 and
    // high 1, and the search ends at once.
    int high = std::max(low, resizeTextMaxSize);
    const auto fits = [&](int size) {
        // Without a face nothing can be measured, so every size passes and the search ends at the
        // largest.
        if (!Lay(wrapped, size, WrapWidthOf(room.x)))
            return true;
        const TextLayout& layout = wrapped.layout;
        return layout.Height() <= room.y + fitTolerance &&
               (horizontalOverflow == HorizontalWrapMode::Overflow || layout.Width() <= room.x + fitTolerance);
    };
    while (low < high)
    {
        // Rounds up so that each step shrinks the range. With low 10 and high 11, rounding down
        // would try 10 again and again if it fits. The lowest size is never tested; it is the
        // answer when nothing larger fits.
        const int middle = (low + high + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    fittedSize = low;
    fittedText = text;
    fittedRoom = room;
    return fittedSize;
}

void UiText::Paint(CanvasPainter& painter)
{
    if (text.empty())
        return;
    const Rect rect = painter.GraphicRect();
    const int size = DrawnFontSize();
    const float scale = painter.PixelsPerUnit();
    if (scale <= 0)
        return;
    // Drawn at the screen's resolution, so that letters stay sharp at any scale of the canvas.
    const int pixelSize = std::max(1, int(std::lround(float(size) * scale)));
    // Canvas units for each pixel of the layout.
    const float unitsPerPixel = float(size) / float(pixelSize);
    // The rectangle is converted to layout pixels first. Size 14 at scale 1.5 is laid out at 21
    // pixels, so one pixel is 2/3 of a unit and a width of 200 units becomes 300 pixels.
    if (!Lay(drawn, pixelSize,
             horizontalOverflow == HorizontalWrapMode::Wrap ? WrapWidthOf(rect.width / unitsPerPixel) : 0))
        return;
    const TextLayout& layout = drawn.layout;
    const float roomHeight = rect.height / unitsPerPixel;
    const bool truncate = verticalOverflow == VerticalWrapMode::Truncate;
    // Only the lines that are kept count here, so the vertical alignment below places the visible
    // text and not the full layout.
    const float height = truncate ? std::min(layout.Height(), FittedHeight(layout, roomHeight)) : layout.Height();
    const Vector2 offset =
        TextLayout::AnchorOffset(alignment, {layout.Width(), height}, {rect.width / unitsPerPixel, roomHeight});
    const Color tint = DrawnColor();
    layout.ForEachGlyph(
        text, TextLayout::AlignmentOf(alignment), layout.Width(), tint,
        [&](Texture& page, Rect quad, Rect source, Color glyphColor) {
            // Drops glyphs that start at or below the cut; one that starts above it is drawn
            // whole.
            if (truncate && quad.y >= height - fitTolerance)
                return;
            const float wide = float(page.Width()), high = float(page.Height());
            const float left = rect.x + (offset.x + quad.x) * unitsPerPixel;
            // The layout counts y down from the top and the canvas counts it up, so the offset is
            // taken from the upper edge, and the quad's height is subtracted again to reach its
            // bottom.
            const float top = rect.YMax() - (offset.y + quad.y) * unitsPerPixel;
            const Rect local{left, top - quad.height * unitsPerPixel, quad.width * unitsPerPixel,
                             quad.height * unitsPerPixel};
            // Flips v in the same way: on a page 256 high, a source at y 0 with height 64 gets v
            // 0.75 and height 0.25.
            const Rect uv{source.x / wide, 1 - source.YMax() / high, source.width / wide, source.height / high};
            painter.AddRect(&page, local, uv, glyphColor);
        });
}

void UiText::CalculateLayoutInput(RectAxis axis)
{
    if (axis == RectAxis::Horizontal)
    {
        preferred.x = NaturalSize().x;
        return;
    }
    const Ref<RectTransform> transform = GetRectTransform();
    // Wrapped height depends on the width the rectangle has now, so the horizontal pass must have
    // set it before this is asked for the vertical axis.
    preferred.y = horizontalOverflow == HorizontalWrapMode::Wrap && transform
                      ? HeightAtWidth(transform->GetRect().width)
                      : NaturalSize().y;
}

float UiText::PreferredSize(RectAxis axis) const
{
    return preferred[int(axis)];
}

void UiText::Describe(TypeBuilder<UiText>& type)
{
    type.Base<Graphic>()
        .Field("font", &UiText::font)
        .Field("fontSize", &UiText::fontSize)
        .Field("fontStyle", &UiText::fontStyle)
        .Field("lineSpacing", &UiText::lineSpacing)
        .Field("supportRichText", &UiText::supportRichText)
        .Field("alignment", &UiText::alignment)
        .Field("horizontalOverflow", &UiText::horizontalOverflow)
        .Field("verticalOverflow", &UiText::verticalOverflow)
        .Field("resizeTextForBestFit", &UiText::resizeTextForBestFit)
        .Field("resizeTextMinSize", &UiText::resizeTextMinSize)
        .Field("resizeTextMaxSize", &UiText::resizeTextMaxSize)
        .Field("text", &UiText::text);
}
ENGINE_REGISTER(UiText);

} // namespace Engine
