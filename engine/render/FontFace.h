#pragma once

#include "engine/render/Texture.h"

#include <unordered_map>

struct _TTF_Font;

namespace Engine
{

class Font;

/// Drawn by the font itself when it has the style, and else slanted or thickened from its regular glyphs.
enum class FontStyle
{
    Normal = 0,
    Bold = 1,
    Italic = 2,
    BoldAndItalic = 3,
};

/// One font at one size in pixels: its measures, and its glyphs, drawn once each into atlas textures.
class FontFace
{
public:
    struct Glyph
    {
        float advance = 0;
        /// From the pen to the left edge of the drawn image, which is as tall as the face and starts at its top.
        float offsetX = 0;
        /// Where the image is in its atlas page, in pixels from the top left; empty for a blank glyph.
        int page = -1;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    /// Takes over the font; `owner` is the file it was opened from, which keeps it.
    FontFace(_TTF_Font* font, int pixelSize, FontStyle style, Font& owner);
    FontFace(const FontFace&) = delete;
    ~FontFace();

    int PixelSize() const { return pixelSize; }
    FontStyle Style() const { return style; }
    /// The same font at another size or style; this face when that one cannot be had.
    FontFace& Variant(int size, FontStyle variantStyle);
    /// From the top of the tallest glyph to the bottom of the lowest.
    float Height() const { return height; }
    float Ascent() const { return ascent; }
    /// From one baseline to the next.
    float LineSkip() const { return lineSkip; }

    /// Drawn into its atlas on first use.
    const Glyph& GetGlyph(char32_t codePoint);
    /// The move of the pen from one glyph to the next, kerning included; `previous` is 0 at the start of a line.
    float Advance(char32_t previous, char32_t codePoint);
    Texture& Page(int index) { return *pages[std::size_t(index)]; }
    int PageCount() const { return int(pages.size()); }

private:
    Glyph Make(char32_t codePoint);
    bool Place(int width, int height, Glyph& glyph);

    _TTF_Font* font;
    int pixelSize;
    FontStyle style;
    Font& owner;
    float height = 0;
    float ascent = 0;
    float lineSkip = 0;
    bool kerning = false;

    std::unordered_map<char32_t, Glyph> glyphs;
    std::vector<std::unique_ptr<Texture>> pages;
    int pageSide = 0;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};

} // namespace Engine
