#include "engine/render/TextLayout.h"

#include "engine/core/Text.h"

#include <algorithm>

namespace Engine
{

namespace
{

FontStyle StyleOf(const RichText::Span& span)
{
    if (span.bold && span.italic)
        return FontStyle::BoldAndItalic;
    if (span.bold)
        return FontStyle::Bold;
    return span.italic ? FontStyle::Italic : FontStyle::Normal;
}

} // namespace

void TextLayout::MakeRuns(FontFace& face, std::string_view text, bool richText)
{
    runs.clear();
    tags.Read(text, richText);
    for (const RichText::Span& span : tags.Spans())
    {
        FontFace& styled = face.Variant(span.size > 0 ? span.size : face.PixelSize(), StyleOf(span));
        runs.push_back({span.begin, span.end, &styled, span.colored, span.color});
    }
    // Text that shows nothing still has a line, as tall as its face.
    if (runs.empty())
        runs.push_back({text.size(), text.size(), &face});
}

void TextLayout::SkipSpaces(std::string_view text, std::size_t& run, std::size_t& offset) const
{
    while (true)
    {
        if (offset >= runs[run].end)
        {
            if (run + 1 >= runs.size())
                return;
            offset = runs[++run].begin;
            continue;
        }
        if (text[offset] != ' ')
            return;
        ++offset;
    }
}

void TextLayout::Measure(Line& line) const
{
    line.ascent = line.descent = line.lineSkip = 0;
    for (std::size_t index = line.firstRun; index < runs.size(); ++index)
    {
        const Run& run = runs[index];
        if (index > line.firstRun && run.begin >= line.end)
            break;
        // A run that only touches the line's edges shows nothing on it, unless it is all that the line has.
        const bool onLine = std::min(run.end, line.end) > std::max(run.begin, line.begin);
        if (!onLine && (line.end > line.begin || index > line.firstRun))
            continue;
        const FontFace& face = *run.face;
        line.ascent = std::max(line.ascent, face.Ascent());
        line.descent = std::max(line.descent, face.Height() - face.Ascent());
        line.lineSkip = std::max(line.lineSkip, face.LineSkip());
    }
}

void TextLayout::Lay(FontFace& face, std::string_view text, float wrapWidth, float lineSpacing, bool richText)
{
    lines.clear();
    width = 0;
    MakeRuns(face, text, richText);

    std::size_t run = 0;
    std::size_t offset = runs[0].begin;
    while (true)
    {
        Line line{.begin = offset, .end = offset, .firstRun = run};
        std::size_t breakAt = std::string_view::npos, breakRun = 0;
        float widthAtBreak = 0;
        int glyphs = 0;
        bool ended = true;
        char32_t previous = 0;
        const FontFace* previousFace = nullptr;
        while (true)
        {
            if (offset >= runs[run].end)
            {
                if (run + 1 >= runs.size())
                    break;
                offset = runs[++run].begin;
                continue;
            }
            const std::size_t here = offset;
            const char32_t codePoint = Text::NextCodePoint(text, offset);
            if (codePoint == '\n')
            {
                line.end = here;
                ended = false;
                break;
            }
            FontFace& runFace = *runs[run].face;
            const float advance = runFace.Advance(&runFace == previousFace ? previous : 0, codePoint);
            // A line always keeps its first code point, so that every line moves the text on.
            if (wrapWidth > 0 && glyphs > 0 && line.width + advance > wrapWidth && codePoint != ' ')
            {
                if (breakAt != std::string_view::npos)
                {
                    line.end = breakAt;
                    line.width = widthAtBreak;
                    run = breakRun;
                    offset = breakAt;
                    SkipSpaces(text, run, offset);
                }
                else
                    offset = line.end = here;
                ended = false;
                break;
            }
            if (codePoint == ' ' && glyphs > 0)
            {
                breakAt = here;
                breakRun = run;
                widthAtBreak = line.width;
            }
            line.width += advance;
            line.end = offset;
            previous = codePoint;
            previousFace = &runFace;
            ++glyphs;
        }
        Measure(line);
        line.baseline = lines.empty()
                            ? line.ascent
                            : lines.back().baseline + std::max(lines.back().lineSkip, line.lineSkip) * lineSpacing;
        width = std::max(width, line.width);
        lines.push_back(line);
        if (ended)
            return;
    }
}

float TextLayout::Height() const
{
    if (lines.empty())
        return 0;
    return lines.back().baseline + lines.back().descent;
}

Vector2 TextLayout::AnchorOffset(TextAnchor anchor, Vector2 block, Vector2 room)
{
    const int column = int(anchor) % 3;
    const int row = int(anchor) / 3;
    return {(room.x - block.x) * float(column) / 2, (room.y - block.y) * float(row) / 2};
}

TextAlignment TextLayout::AlignmentOf(TextAnchor anchor)
{
    return TextAlignment(int(anchor) % 3);
}

float TextLayout::LineStart(const Line& line, TextAlignment alignment, float blockWidth)
{
    switch (alignment)
    {
    case TextAlignment::Center: return (blockWidth - line.width) / 2;
    case TextAlignment::Right: return blockWidth - line.width;
    default: return 0;
    }
}

} // namespace Engine
