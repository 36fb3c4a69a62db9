#pragma once

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutItem.h"

namespace Engine
{

enum class HorizontalWrapMode
{
    /// Lines break at the rectangle's width.
    Wrap = 0,
    Overflow = 1,
};

enum class VerticalWrapMode
{
    /// Lines that do not fit the rectangle's height are left out.
    Truncate = 0,
    Overflow = 1,
};

/// Text drawn in a rectangle of the UI, with the style tags that RichText reads. It measures itself, without a window
/// too: its natural size, and its height when wrapped at a width. Laid-out text is kept, so that showing the same text
/// again costs a comparison.
class UiText : public Graphic, public LayoutItem
{
public:
    UiText();

    /// DejaVu Sans when left out.
    Ref<Font> font;
    /// In canvas units.
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    /// Draws at the greatest size from resizeTextMinSize to resizeTextMaxSize at which the text fits.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    std::string text;

    /// Unwrapped, in canvas units.
    Vector2 NaturalSize();
    /// The height when wrapped at `width` canvas units.
    float HeightAtWidth(float width);
    /// The size drawn now: fontSize, or the best fit's.
    int DrawnFontSize();

    void Paint(CanvasPainter& painter) override;

    void CalculateLayoutInput(RectAxis axis) override;
    float MinSize(RectAxis /*axis*/) const override { return 0; }
    float PreferredSize(RectAxis axis) const override;

    static void Describe(TypeBuilder<UiText>& type);

private:
    /// A layout kept with what it was made from.
    struct Laid
    {
        TextLayout layout;
        const FontFace* face = nullptr;
        std::string text;
        float wrapWidth = -1;
        float lineSpacing = 0;
        bool rich = false;
    };

    FontFace* Face(int pixelSize) const;
    /// Lays the text out in `laid` unless it already is so.
    bool Lay(Laid& laid, int pixelSize, float wrapWidth);
    float WrapWidthOf(float width) const
    {
        return horizontalOverflow == HorizontalWrapMode::Wrap ? std::max(width, 1e-3f) : 0;
    }

    /// Unwrapped; wrapped at the width last asked about, which best fit also uses; and as drawn.
    Laid natural;
    Laid wrapped;
    Laid drawn;
    Vector2 preferred{};
    /// The best fit last found, and for what.
    int fittedSize = 0;
    std::string fittedText;
    Vector2 fittedRoom{-1, -1};
};

} // namespace Engine
