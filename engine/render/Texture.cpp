/*
 * Keeps an image as RGBA bytes in memory and makes a copy on the SDL renderer when something asks
 * to draw it. An imported texture starts Undecoded, and the accessors that need its size or pixels
 * call EnsureDecoded, which reads the file once and ends in either Decoded or Placeholder. Pixel
 * writes touch only the memory; Apply raises the version, and Native uploads again when the copy's
 * version differs. Textures with a copy are listed in a run-local registry so that
 * ReleaseAllNative can drop the copies together.
 */
#include "engine/render/Texture.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/RunLocal.h"

#include <SDL_image.h>
#include <SDL_render.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine
{

namespace
{

// Side of one square in pixels; the 64-pixel placeholder is therefore 8 squares across.
constexpr int checkerSquare = 8;

struct NativeTextures
{
    /// Those that have a copy on the renderer.
    Registry<Texture> uploaded;
};

RunLocal<NativeTextures> nativeTextures;

struct SharedPlaceholder
{
    std::unique_ptr<Texture> texture;
};

RunLocal<SharedPlaceholder> sharedPlaceholder;

std::uint8_t ToByte(float channel)
{
    // Clamping first keeps the result within a byte, and rounding avoids a bias towards darker
    // values: 0.5 gives 127.5, which becomes 128.
    return static_cast<std::uint8_t>(std::lround(Math::Clamp01(channel) * 255));
}

void FillChecker(std::vector<std::uint8_t>& pixels)
{
    constexpr int size = Texture::placeholderSize;
    pixels.resize(std::size_t{size} * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            // Neighbouring squares differ in the parity of their summed indices: pixel (8, 0)
            // gives 1 + 0 and is black, pixel (8, 8) gives 1 + 1 and is magenta.
            const bool dark = (x / checkerSquare + y / checkerSquare) % 2 != 0;
            std::uint8_t* pixel = &pixels[(std::size_t(y) * size + x) * 4];
            pixel[0] = dark ? 0 : 255;
            pixel[1] = 0;
            pixel[2] = dark ? 0 : 255;
            pixel[3] = 255;
        }
}

} // namespace

Texture::Texture() = default;

// Negative sizes become 0, which leaves an empty image. The parameters hide the members of the
// same name, so the body must say this-> to get the clamped values.
Texture::Texture(int width, int height, Color fill) : width(std::max(width, 0)), height(std::max(height, 0))
{
    const std::uint8_t rgba[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    pixels.resize(std::size_t(this->width) * this->height * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        std::memcpy(&pixels[i], rgba, 4);
}

Texture::~Texture()
{
    ReleaseNative();
}

int Texture::Width() const
{
    EnsureDecoded();
    return width;
}

int Texture::Height() const
{
    EnsureDecoded();
    return height;
}

const std::vector<std::uint8_t>& Texture::Pixels() const
{
    EnsureDecoded();
    return pixels;
}

Color Texture::GetPixel(int x, int y) const
{
    EnsureDecoded();
    if (x < 0 || y < 0 || x >= width || y >= height)
        return Color::clear;
    // Rows are stored from the top while y counts from the bottom: in an image 4 high, y = 0 reads
    // stored row 3.
    const std::uint8_t* pixel = &pixels[(std::size_t(height - 1 - y) * width + x) * 4];
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

Color Texture::GetPixelBilinear(float u, float v) const
{
    EnsureDecoded();
    // The finite check comes before the conversions to int below, which are undefined for NaN and
    // infinity.
    if (width <= 0 || height <= 0 || !std::isfinite(u) || !std::isfinite(v))
        return Color::clear;
    // Pixel centres sit at half steps: u = 0.5 / width is the first column exactly.
    const float x = Math::Clamp(u * float(width) - 0.5f, 0.f, float(width - 1));
    // After clamping, the neighbour above or to the right may fall outside, so it is held at the
    // last row or column. For a width of 4 and u = 0.5, x is 1.5, which blends columns 1 and 2
    // equally.
    const float y = Math::Clamp(v * float(height) - 0.5f, 0.f, float(height - 1));
    const int left = int(x), bottom = int(y);
    const int right = std::min(left + 1, width - 1), top = std::min(bottom + 1, height - 1);
    const float across = x - float(left), up = y - float(bottom);
    const Color lower = Math::Lerp(GetPixel(left, bottom), GetPixel(right, bottom), across);
    const Color upper = Math::Lerp(GetPixel(left, top), GetPixel(right, top), across);
    return Math::Lerp(lower, upper, up);
}

// Writes outside the image are ignored. The version is left alone, so many pixels can be set for
// the price of one upload.
void Texture::SetPixel(int x, int y, Color color)
{
    EnsureDecoded();
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    std::uint8_t* pixel = &pixels[(std::size_t(height - 1 - y) * width + x) * 4];
    pixel[0] = ToByte(color.r);
    pixel[1] = ToByte(color.g);
    pixel[2] = ToByte(color.b);
    pixel[3] = ToByte(color.a);
}

std::vector<std::uint8_t>& Texture::MutablePixels()
{
    EnsureDecoded();
    return pixels;
}

void Texture::SetPixels(int newWidth, int newHeight, std::vector<std::uint8_t> rgba)
{
    // The sign checks come first because a negative size would turn into a huge unsigned number in
    // the product.
    if (newWidth < 0 || newHeight < 0 || rgba.size() != std::size_t(newWidth) * newHeight * 4)
    {
        Log::Warning(fmt::format("{}: {} bytes are no {}x{} image", Name(), rgba.size(), newWidth, newHeight), this);
        return;
    }
    // Marking the image decoded also stops a file that has not been read yet from replacing these
    // pixels later.
    state = State::Decoded;
    width = newWidth;
    height = newHeight;
    pixels = std::move(rgba);
    // A new size needs a new copy on the renderer.
    ReleaseNative();
    Apply();
}

void Texture::SetFilterMode(FilterMode mode)
{
    filterMode = mode;
    // A copy exists only after decoding, so the state that NativeScaleMode looks at is already
    // settled here.
    if (native)
        SDL_SetTextureScaleMode(native, SDL_ScaleMode(NativeScaleMode()));
}

int Texture::NativeScaleMode() const
{
    // The checker stays sharp however large it is drawn.
    const bool sharp = filterMode == FilterMode::Point || state == State::Placeholder;
    return sharp ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

bool Texture::IsPlaceholder() const
{
    EnsureDecoded();
    return state == State::Placeholder;
}

SDL_Texture* Texture::Native(SDL_Renderer* renderer)
{
    EnsureDecoded();
    if (!renderer || width <= 0 || height <= 0)
        return nullptr;
    // A copy made on another renderer went with it.
    if (native && nativeRenderer != renderer)
        native = nullptr;
    // The copy is made at most once per renderer and size; later calls reuse it and only refresh
    // its pixels.
    if (!native)
    {
        native = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        if (!native)
        {
            // Logged once, since a refused texture would otherwise be reported on each attempt to
            // draw it.
            Log::WarningOnce(
                fmt::format("{}: the renderer refused a {}x{} texture: {}", Name(), width, height, SDL_GetError()));
            return nullptr;
        }
        SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(native, SDL_ScaleMode(NativeScaleMode()));
        nativeRenderer = renderer;
        // The version starts at 1, so 0 marks the new copy as stale and the upload below fills it.
        nativeVersion = 0;
        nativeTextures->uploaded.Add(this);
    }
    if (nativeVersion != version)
    {
        // The last argument is the length of a row in bytes; rows are packed, four bytes a pixel.
        SDL_UpdateTexture(native, nullptr, pixels.data(), width * 4);
        nativeVersion = version;
    }
    return native;
}

void Texture::ReleaseNative()
{
    // Calling this without a copy does nothing, so the destructor and SetPixels need not check.
    if (!native)
        return;
    SDL_DestroyTexture(native);
    native = nullptr;
    nativeRenderer = nullptr;
    // When no list was ever created there is nothing to remove, and none is made just for that.
    if (NativeTextures* textures = nativeTextures.IfCreated())
        textures->uploaded.Remove(this);
}

void Texture::ReleaseAllNative()
{
    NativeTextures* textures = nativeTextures.IfCreated();
    if (!textures)
        return;
    for (Ref<Texture> texture : textures->uploaded)
        texture->ReleaseNative();
    textures->uploaded.Clear();
}

Ref<Texture> Texture::Placeholder()
{
    std::unique_ptr<Texture>& texture = sharedPlaceholder->texture;
    // Built on first request and then shared; sharedPlaceholder keeps ownership and callers get a
    // reference.
    if (!texture)
    {
        texture = std::make_unique<Texture>();
        texture->SetName("Placeholder");
        texture->BecomePlaceholder();
    }
    return texture.get();
}

Ref<Texture> Texture::FromImage(std::string_view bytes, std::string_view name)
{
    Ref<Texture> texture = Assets::Create<Texture>();
    texture->SetName(std::string(name));
    texture->Decode(bytes, name);
    return texture;
}

std::unique_ptr<Object> Texture::Import(const std::string&)
{
    auto texture = std::make_unique<Texture>();
    // The store sets the path once this returns; the file is read when somebody first needs its pixels.
    texture->state = State::Undecoded;
    return texture;
}

std::unique_ptr<Object> Texture::StandIn(const std::string&)
{
    auto texture = std::make_unique<Texture>();
    texture->BecomePlaceholder();
    return texture;
}

// Const, because reading a size or pixel may trigger the decoding; the image members are mutable
// for that reason. Both outcomes leave Undecoded, so a broken file is neither read nor reported
// again.
void Texture::EnsureDecoded() const
{
    if (state != State::Undecoded)
        return;
    const std::string& path = SourcePath();
    const std::optional<std::string> bytes = Assets::ReadBytes(path);
    if (!bytes)
    {
        Log::Error(fmt::format("{}: the image cannot be read", path));
        BecomePlaceholder();
        return;
    }
    Decode(*bytes, path);
}

void Texture::Decode(std::string_view bytes, std::string_view name) const
{
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the stream to SDL_image, which closes it whether or not the load succeeds.
    SDL_Surface* decoded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    // Whatever the file's own format, the pixels become four bytes in R, G, B, A order, which
    // matches the format used in Native.
    SDL_Surface* rgba = decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    // Freeing a null surface is allowed, so failed loads need no branch of their own.
    SDL_FreeSurface(decoded);
    if (!rgba)
    {
        Log::Error(fmt::format("{}: the image cannot be decoded: {}", name, IMG_GetError()));
        BecomePlaceholder();
        return;
    }
    state = State::Decoded;
    width = rgba->w;
    height = rgba->h;
    pixels.resize(std::size_t(width) * height * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be longer than its visible width times 4,
    // while pixels has no padding.
    for (int row = 0; row < height; ++row)
        std::memcpy(&pixels[std::size_t(row) * width * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch, std::size_t(width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

void Texture::BecomePlaceholder() const
{
    state = State::Placeholder;
    width = placeholderSize;
    height = placeholderSize;
    FillChecker(pixels);
}

void Texture::Describe(TypeBuilder<Texture>& type)
{
    type.Importer({".png", ".jpg", ".jpeg", ".svg"}, &Texture::Import, &Texture::StandIn);
}
ENGINE_REGISTER(Texture);

} // namespace Engine
