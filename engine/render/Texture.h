#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"

#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine
{

/// How a texture is sampled when it is drawn larger or smaller than its pixels.
enum class FilterMode
{
    /// Sharp pixels, for pixel art.
    Point = 0,
    Bilinear = 1,
};

/// An image to draw. One from a file is decoded on first use; a file that cannot be decoded gives a checker, after
/// one error that names it. The pixels stay readable, and are put on the renderer only when something is drawn.
class Texture : public Asset
{
public:
    /// Side of the checker that stands for a missing or broken image, in pixels.
    static constexpr int placeholderSize = 64;

    Texture();
    /// Filled with one colour; for textures that code makes.
    Texture(int width, int height, Color fill = Color::clear);
    ~Texture() override;

    int Width() const;
    int Height() const;
    Vector2Int Size() const { return {Width(), Height()}; }
    /// RGBA, 8 bits each, the top row first.
    const std::vector<std::uint8_t>& Pixels() const;
    /// `y` counts from the bottom row. Clear outside the image.
    Color GetPixel(int x, int y) const;
    /// Blended from the four nearest pixels at `u`, `v` in 0..1 from the bottom left, as a tint map is read; the edge
    /// pixels stretch outward. Clear for a texture with no pixels.
    Color GetPixelBilinear(float u, float v) const;
    /// Takes effect on screen at the next Apply.
    void SetPixel(int x, int y, Color color);
    /// RGBA, the top row first; a size that does not match is refused with a warning.
    void SetPixels(int width, int height, std::vector<std::uint8_t> rgba);
    /// RGBA, the top row first, for code that writes many pixels at once; Apply after.
    std::vector<std::uint8_t>& MutablePixels();
    /// Sends changed pixels to the screen before the texture is next drawn.
    void Apply() { ++version; }
    FilterMode GetFilterMode() const { return filterMode; }
    void SetFilterMode(FilterMode mode);
    /// Whether the file could not be decoded and the checker stands in for it.
    bool IsPlaceholder() const;

    /// The copy on the renderer, made or refreshed as needed; null when the renderer refuses it.
    SDL_Texture* Native(SDL_Renderer* renderer);
    /// Drops the copy on the renderer; the next draw makes it again.
    void ReleaseNative();

    /// The checker, for a sprite that has no texture.
    static Ref<Texture> Placeholder();
    /// Decodes an image from outside the content, such as a saved screenshot. `name` is for messages; the result is
    /// a placeholder, after an error, when the bytes are no image.
    static Ref<Texture> FromImage(std::string_view bytes, std::string_view name);
    /// Before the renderer is closed: every copy on it is dropped.
    static void ReleaseAllNative();

    static void Describe(TypeBuilder<Texture>& type);

private:
    enum class State
    {
        Undecoded,
        Decoded,
        Placeholder,
    };

    static std::unique_ptr<Object> Import(const std::string& path);
    /// A placeholder for an image that is missing.
    static std::unique_ptr<Object> StandIn(const std::string& path);

    void EnsureDecoded() const;
    /// SDL's scale mode, kept out of this header.
    int NativeScaleMode() const;
    void Decode(std::string_view bytes, std::string_view name) const;
    void BecomePlaceholder() const;

    mutable State state = State::Decoded;
    mutable int width = 0;
    mutable int height = 0;
    mutable std::vector<std::uint8_t> pixels;
    std::uint32_t version = 1;
    FilterMode filterMode = FilterMode::Bilinear;

    SDL_Texture* native = nullptr;
    SDL_Renderer* nativeRenderer = nullptr;
    std::uint32_t nativeVersion = 0;
};

} // namespace Engine
