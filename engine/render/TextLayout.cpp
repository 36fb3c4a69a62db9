#include "engine/render/TextLayout.h"

#include "engine/core/Text.h"

#include <algorithm>

namespace Engine
{

void TextLayout::Lay(FontFace& face, std::string_view text, float wrapWidth, float lineSpacing)
{
    lines.clear();
    width = 0;
    faceHeight = face.Height();
    lineAdvance = face.LineSkip() * lineSpacing;

    std::size_t offset = 0;
    while (true)
    {
        Line line{offset, offset, 0};
        std::size_t breakAt = std::string_view::npos;
        float widthAtBreak = 0;
        bool ended = true;
        char32_t previous = 0;
        while (offset < text.size())
        {
            const std::size_t here = offset;
            const char32_t codePoint = Text::NextCodePoint(text, offset);
            if (codePoint == '\n')
            {
                line.end = here;
                ended = false;
                break;
            }
            const float advance = face.Advance(previous, codePoint);
            // A line always keeps its first code point, so that every line moves the text on.
            if (wrapWidth > 0 && here > line.begin && line.width + advance > wrapWidth && codePoint != ' ')
            {
                if (breakAt != std::string_view::npos && breakAt > line.begin)
                {
                    line.end = breakAt;
                    line.width = widthAtBreak;
                    offset = breakAt;
                    while (offset < text.size() && text[offset] == ' ')
                        ++offset;
                }
                else
                {
                    line.end = here;
                    offset = here;
                }
                ended = false;
                break;
            }
            if (codePoint == ' ')
            {
                breakAt = here;
                widthAtBreak = line.width;
            }
            line.width += advance;
            line.end = offset;
            previous = codePoint;
        }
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
    return faceHeight + lineAdvance * float(lines.size() - 1);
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
