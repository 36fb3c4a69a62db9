#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Text.h"
#include "engine/render/FontFace.h"

#include <string_view>
#include <vector>

namespace Engine
{

/// Where a block of text sits on its point or in its rectangle.
enum class TextAnchor
{
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

/// How the lines of a block line up with each other.
enum class TextAlignment
{
    Left = 0,
    Center = 1,
    Right = 2,
};

/// Breaks UTF-8 text into lines, by words where they must wrap and by code points within a word that is too long,
/// and measures it with the face that draws it. The lines are kept for reuse, so laying out again allocates nothing.
class TextLayout
{
public:
    struct Line
    {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
    };

    /// `wrapWidth` 0 breaks only at line breaks. `lineSpacing` scales the distance between baselines.
    void Lay(FontFace& face, std::string_view text, float wrapWidth = 0, float lineSpacing = 1);

    const std::vector<Line>& Lines() const { return lines; }
    /// Of the widest line, in pixels.
    float Width() const { return width; }
    /// From the top of the first line to the bottom of the last, in pixels.
    float Height() const;
    float LineAdvance() const { return lineAdvance; }

    /// Calls `visit(page, quad, source)` for each visible glyph of the text last laid out: `quad` in pixels with y down
    /// from the block's top left, `source` in the atlas page's pixels. A block `blockWidth` wide holds the lines.
    template <class Visit>
    void ForEachGlyph(FontFace& face, std::string_view text, TextAlignment alignment, float blockWidth,
                      Visit&& visit) const
    {
        float top = 0;
        for (const Line& line : lines)
        {
            float pen = LineStart(line, alignment, blockWidth);
            char32_t previous = 0;
            for (std::size_t offset = line.begin; offset < line.end;)
            {
                const char32_t codePoint = Text::NextCodePoint(text, offset);
                const FontFace::Glyph& glyph = face.GetGlyph(codePoint);
                // What the pair's kerning adds.
                pen += face.Advance(previous, codePoint) - glyph.advance;
                if (glyph.page >= 0)
                    visit(face.Page(glyph.page),
                          Rect{pen + glyph.offsetX, top, float(glyph.width), float(glyph.height)},
                          Rect{float(glyph.x), float(glyph.y), float(glyph.width), float(glyph.height)});
                pen += glyph.advance;
                previous = codePoint;
            }
            top += lineAdvance;
        }
    }

    /// The offset of a block of this size from the top left of a rectangle, for an anchor.
    static Vector2 AnchorOffset(TextAnchor anchor, Vector2 block, Vector2 room);
    static TextAlignment AlignmentOf(TextAnchor anchor);

private:
    static float LineStart(const Line& line, TextAlignment alignment, float blockWidth);

    std::vector<Line> lines;
    float width = 0;
    float faceHeight = 0;
    float lineAdvance = 0;
};

} // namespace Engine
