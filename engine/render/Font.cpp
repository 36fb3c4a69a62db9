/*
 * Opens a font at each size and style asked for and keeps the resulting faces for reuse. An
 * imported font starts with no bytes: the first call of Face that finds no face reads them, starts
 * SDL_ttf and opens the face from memory. Failures are remembered in flags, so that a bad file is
 * neither read nor reported again. FaceOf turns to the shared default font when the chosen one
 * gives no face.
 */
#include "engine/render/Font.h"

#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

namespace Engine
{

namespace
{

/// Where the fonts-dejavu-core package puts it.
constexpr const char* defaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct DefaultFont
{
    std::unique_ptr<Font> font;
    bool tried = false;
};

RunLocal<DefaultFont> defaultFont;

bool StartFontLibrary()
{
    // Checked first because SDL_ttf counts its initialisations, and one is enough.
    if (TTF_WasInit())
        return true;
    if (TTF_Init() == 0)
        return true;
    Log::WarningOnce(fmt::format("Text cannot be drawn: {}", TTF_GetError()));
    return false;
}

} // namespace

Font::Font(std::string bytes, std::string name) : bytes(std::move(bytes))
{
    SetName(std::move(name));
}

// Members are destroyed in reverse order, so the faces close their fonts while the bytes they read
// from still exist.
Font::~Font() = default;

FontFace* Font::Face(int pixelSize, FontStyle style)
{
    // Clamped before the search, so that sizes 600 and 512 share one face.
    pixelSize = Math::Clamp(pixelSize, 1, greatestSize);
    for (const std::unique_ptr<FontFace>& face : faces)
        if (face->PixelSize() == pixelSize && face->Style() == style)
            return face.get();
    // A library that fails to start does not mark the font as broken, so a later call tries again.
    if (broken || !ReadBytes() || !StartFontLibrary())
        return nullptr;

    // SDL reads these bytes in place without copying them, so they must not change or move while a
    // face is open. The 1 below makes SDL_ttf close the stream, also when opening fails.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    TTF_Font* opened = stream ? TTF_OpenFontRW(stream, 1, pixelSize) : nullptr;
    if (!opened)
    {
        const std::string& file = SourcePath().empty() ? Name() : SourcePath();
        Log::Error(fmt::format("{}: the font cannot be read: {}", file, TTF_GetError()));
        broken = true;
        return nullptr;
    }
    // SDL's renderer slants and thickens the regular glyphs of a font that has no such style of its own.
    int ttfStyle = TTF_STYLE_NORMAL;
    if (style == FontStyle::Bold || style == FontStyle::BoldAndItalic)
        ttfStyle |= TTF_STYLE_BOLD;
    if (style == FontStyle::Italic || style == FontStyle::BoldAndItalic)
        ttfStyle |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(opened, ttfStyle);
    faces.push_back(std::make_unique<FontFace>(opened, pixelSize, style, *this));
    return faces.back().get();
}

bool Font::ReadBytes()
{
    if (!bytes.empty() || !fromFile)
        return !bytes.empty();
    std::optional<std::string> read = Assets::ReadBytes(SourcePath());
    // Cleared before the result is looked at, so that the file is read at most once.
    fromFile = false;
    if (!read || read->empty())
    {
        Log::Error(fmt::format("{}: the font cannot be read", SourcePath()));
        broken = true;
        return false;
    }
    bytes = std::move(*read);
    return true;
}

Ref<Font> Font::Default()
{
    DefaultFont& shared = *defaultFont;
    if (!shared.tried)
    {
        // Set before reading, so that a missing file costs one attempt and one error.
        shared.tried = true;
        std::optional<std::string> read = Files::Read(defaultFontFile);
        if (read)
            shared.font = std::make_unique<Font>(std::move(*read), "DejaVuSans");
        else
            Log::Error(fmt::format("{}: the default font is missing; install fonts-dejavu-core", defaultFontFile));
    }
    return shared.font.get();
}

FontFace* Font::FaceOf(Ref<Font> font, int pixelSize)
{
    if (Font* chosen = font.Get())
        if (FontFace* face = chosen->Face(pixelSize))
            return face;
    Font* fallback = Default().Get();
    return fallback ? fallback->Face(pixelSize) : nullptr;
}

std::unique_ptr<Object> Font::Import(const std::string&)
{
    auto font = std::make_unique<Font>();
    // Only marks the font; ReadBytes fetches the content when a face is first needed.
    font->fromFile = true;
    return font;
}

void Font::Describe(TypeBuilder<Font>& type)
{
    type.Importer({".ttf", ".otf"}, &Font::Import);
}
ENGINE_REGISTER(Font);

} // namespace Engine
