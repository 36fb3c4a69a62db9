#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Text.h"
#include "engine/render/FontFace.h"
#include "engine/render/RichText.h"

#include <algorithm>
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
/// and measures it with the faces that draw it: the text's own, and those its style tags ask for (see RichText). The
/// lines are kept for reuse, so laying out again allocates nothing.
class TextLayout
{
public:
    struct Line
    {
        /// Bytes of the text; tags inside are skipped.
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        /// From the top of the block, in pixels.
        float baseline = 0;
        /// The greatest reach above and below the baseline of the faces on the line.
        float ascent = 0;
        float descent = 0;
        /// The greatest distance between baselines of those faces.
        float lineSkip = 0;
        /// The first of the runs that the line draws from.
        std::size_t firstRun = 0;
    };

    /// A stretch of text drawn with one face.
    struct Run
    {
        std::size_t begin = 0;
        std::size_t end = 0;
        FontFace* face = nullptr;
        bool colored = false;
        Color color;
    };

    /// `wrapWidth` 0 breaks only at line breaks. `lineSpacing` scales the distance between baselines. With `richText`
    /// the style tags are read and hidden.
    void Lay(FontFace& face, std::string_view text, float wrapWidth = 0, float lineSpacing = 1, bool richText = true);

    const std::vector<Line>& Lines() const { return lines; }
    /// Of the widest line, in pixels.
    float Width() const { return width; }
    /// From the top of the first line to the bottom of the last, in pixels.
    float Height() const;

    /// Calls `visit(page, quad, source, color)` for each visible glyph of the text last laid out: `quad` in pixels with
    /// y down from the block's top left, `source` in the atlas page's pixels, `color` the text's or its tag's, with the
    /// text's alpha. A block `blockWidth` wide holds the lines.
    template <class Visit>
    void ForEachGlyph(std::string_view text, TextAlignment alignment, float blockWidth, Color color,
                      Visit&& visit) const
    {
        for (const Line& line : lines)
        {
            float pen = LineStart(line, alignment, blockWidth);
            char32_t previous = 0;
            const FontFace* previousFace = nullptr;
            for (std::size_t index = line.firstRun; index < runs.size(); ++index)
            {
                const Run& run = runs[index];
                if (index > line.firstRun && run.begin >= line.end)
                    break;
                FontFace& face = *run.face;
                const Color tint = run.colored ? run.color.WithAlpha(run.color.a * color.a) : color;
                const float top = line.baseline - face.Ascent();
                const std::size_t end = std::min(run.end, line.end);
                for (std::size_t offset = std::max(run.begin, line.begin); offset < end;)
                {
                    const char32_t codePoint = Text::NextCodePoint(text, offset);
                    const FontFace::Glyph& glyph = face.GetGlyph(codePoint);
                    // What the pair's kerning adds, within one face.
                    pen += face.Advance(&face == previousFace ? previous : 0, codePoint) - glyph.advance;
                    if (glyph.page >= 0)
                        visit(face.Page(glyph.page),
                              Rect{pen + glyph.offsetX, top, float(glyph.width), float(glyph.height)},
                              Rect{float(glyph.x), float(glyph.y), float(glyph.width), float(glyph.height)}, tint);
                    pen += glyph.advance;
                    previous = codePoint;
                    previousFace = &face;
                }
            }
        }
    }

    /// The offset of a block of this size from the top left of a rectangle, for an anchor.
    static Vector2 AnchorOffset(TextAnchor anchor, Vector2 block, Vector2 room);
    static TextAlignment AlignmentOf(TextAnchor anchor);

private:
    static float LineStart(const Line& line, TextAlignment alignment, float blockWidth);
    void MakeRuns(FontFace& face, std::string_view text, bool richText);
    /// Moves past spaces, into the runs that follow.
    void SkipSpaces(std::string_view text, std::size_t& run, std::size_t& offset) const;
    /// Sets the line's height and baseline from the faces on it.
    void Measure(Line& line) const;

    RichText tags;
    std::vector<Run> runs;
    std::vector<Line> lines;
    float width = 0;
};

} // namespace Engine
