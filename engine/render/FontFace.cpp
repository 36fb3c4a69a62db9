/*
 * Measures the glyphs of one opened font and packs their images into square atlas textures.
 * GetGlyph looks in the cache and on a miss calls Make, which renders the glyph, has Place find
 * room for it and copies the pixels into the page. Place fills a page in rows, called shelves,
 * from the top down, and works only on the newest page. Glyphs are never removed, so their page
 * and position stay valid as long as the face.
 */
#include "engine/render/FontFace.h"

#include "engine/core/Text.h"
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

namespace Engine
{

namespace
{

constexpr int glyphPadding = 1;
constexpr int glyphsAcross = 12;
constexpr int leastPageSide = 256;
constexpr int greatestPageSide = 2048;

int PageSideFor(int glyphHeight)
{
    int side = leastPageSide;
    // Doubles until about twelve glyph heights fit: a height of 30 needs 360 and gets 512, while
    // 200 would need 2400 and stops at 2048.
    while (side < glyphHeight * glyphsAcross && side < greatestPageSide)
        side *= 2;
    return side;
}

bool IsBlank(char32_t codePoint)
{
    return codePoint < 0x20 || Text::IsSpace(codePoint);
}

} // namespace

FontFace::FontFace(TTF_Font* font, int pixelSize, FontStyle style, Font& owner)
    : font(font), pixelSize(pixelSize), style(style), owner(owner)
{
    height = float(TTF_FontHeight(font));
    ascent = float(TTF_FontAscent(font));
    lineSkip = float(TTF_FontLineSkip(font));
    kerning = TTF_GetFontKerning(font) != 0;
    pageSide = PageSideFor(TTF_FontHeight(font) + glyphPadding);
}

FontFace::~FontFace()
{
    TTF_CloseFont(font);
}

FontFace& FontFace::Variant(int size, FontStyle variantStyle)
{
    if (size == pixelSize && variantStyle == style)
        return *this;
    // The owner keeps the variant among its faces, so the caller must not delete it.
    FontFace* variant = owner.Face(size, variantStyle);
    return variant ? *variant : *this;
}

const FontFace::Glyph& FontFace::GetGlyph(char32_t codePoint)
{
    const auto found = glyphs.find(codePoint);
    if (found != glyphs.end())
        return found->second;
    // Failed and blank glyphs are stored too, so each code point is made once. References into an
    // unordered_map survive later insertions.
    return glyphs.emplace(codePoint, Make(codePoint)).first->second;
}

float FontFace::Advance(char32_t previous, char32_t codePoint)
{
    const float advance = GetGlyph(codePoint).advance;
    if (!kerning || previous == 0)
        return advance;
    return advance + float(TTF_GetFontKerningSizeGlyphs32(font, previous, codePoint));
}

FontFace::Glyph FontFace::Make(char32_t codePoint)
{
    Glyph glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    // A glyph without metrics keeps its defaults: no advance, and page -1 for no image.
    if (TTF_GlyphMetrics32(font, codePoint, &minX, &maxX, &minY, &maxY, &advance) != 0)
        return glyph;
    glyph.advance = float(advance);
    // Only an overhang to the left of the pen counts: a minX of -2 gives -2, and 3 gives 0.
    glyph.offsetX = float(std::min(minX, 0));
    if (IsBlank(codePoint))
        return glyph;

    // Drawn in white, so that the colour of the quad alone decides the colour of the text.
    SDL_Surface* drawn = TTF_RenderGlyph32_Blended(font, codePoint, SDL_Color{255, 255, 255, 255});
    // RGBA32 puts the bytes in the order r, g, b, a on any machine, four to a pixel, as the copy
    // below expects.
    SDL_Surface* rgba = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(drawn);
    if (!rgba)
        return glyph;
    if (Place(rgba->w, rgba->h, glyph))
    {
        Texture& page = *pages[std::size_t(glyph.page)];
        std::vector<std::uint8_t>& pixels = page.MutablePixels();
        SDL_LockSurface(rgba);
        // Copied row by row, since a row of the surface may be padded and a row of the page is
        // wider than the glyph.
        for (int row = 0; row < glyph.height; ++row)
            std::memcpy(&pixels[(std::size_t(glyph.y + row) * pageSide + glyph.x) * 4],
                        static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch,
                        std::size_t(glyph.width) * 4);
        SDL_UnlockSurface(rgba);
        page.Apply();
    }
    SDL_FreeSurface(rgba);
    return glyph;
}

bool FontFace::Place(int width, int glyphHeight, Glyph& glyph)
{
    // An image larger than a page gets no place; the glyph then keeps its advance but draws
    // nothing.
    if (width <= 0 || glyphHeight <= 0 || width > pageSide || glyphHeight > pageSide)
        return false;
    // The shelf is tested before the page, since starting a new shelf may be what runs off the
    // bottom. On a page of 256, a width of 10 at shelfX 250 would end at 260, so it starts a new
    // shelf.
    if (shelfX + width > pageSide)
    {
        shelfX = 0;
        shelfY += shelfHeight + glyphPadding;
        shelfHeight = 0;
    }
    if (pages.empty() || shelfY + glyphHeight > pageSide)
    {
        auto page = std::make_unique<Texture>(pageSide, pageSide, Color::clear);
        page->SetName(TTF_FontFaceFamilyName(font) ? TTF_FontFaceFamilyName(font) : "Font");
        pages.push_back(std::move(page));
        shelfX = 0;
        shelfY = 0;
        shelfHeight = 0;
    }
    glyph.page = int(pages.size()) - 1;
    glyph.x = shelfX;
    glyph.y = shelfY;
    glyph.width = width;
    glyph.height = glyphHeight;
    shelfX += width + glyphPadding;
    // The tallest glyph sets where the next shelf begins, so that shelves do not overlap.
    shelfHeight = std::max(shelfHeight, glyphHeight);
    return true;
}

} // namespace Engine
