/*
 * Draws a frame on demand, reads it back as RGBA bytes and passes it on as an image, a texture,
 * encoded bytes or a file. Frame(image) does the drawing and reading, and the other captures start
 * from it. Encode() wraps the pixels in an SDL surface and lets SDL_image write to a string
 * through a stream made here. Failure travels up as false, an empty result or a reason in words.
 */
#include "engine/render/Capture.h"

#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Drawing.h"
#include "engine/render/Texture.h"

#include <SDL_image.h>
#include <SDL_render.h>
#include <fmt/format.h>

#include <algorithm>

namespace Engine
{

Color CapturedImage::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height || pixels.empty())
        return Color::clear;
    // Rows follow one another without padding, four bytes a pixel: in an image 10 wide, (2, 1)
    // starts at byte 48. Widening `y` first keeps the product from overflowing an int.
    const std::uint8_t* pixel = &pixels[(std::size_t(y) * width + x) * 4];
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

namespace Capture
{

namespace
{

/// A stream that appends what is written to a string.
SDL_RWops* OpenStringStream(std::string& bytes)
{
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream)
        return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    // The stream keeps only the address, so the string must outlive it and stay where it is.
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* self) -> Sint64 {
        return Sint64(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    // Writes only append, so the position is always the end of the string. The offset is ignored,
    // and a seek from the start is refused.
    stream->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
        // Encoders only ever ask where they are.
        return whence == RW_SEEK_CUR || whence == RW_SEEK_END
                   ? Sint64(static_cast<std::string*>(self->hidden.unknown.data1)->size())
                   : -1;
    };
    // The stream is for writing only; a read yields no items.
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL counts items here and not bytes, so the full count reports success.
        return count;
    };
    // Frees the stream alone: the string belongs to the caller, who reads it after the close.
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

} // namespace

CapturedImage Frame()
{
    CapturedImage image;
    // A failed read-back can leave a size and unfilled pixels in `image`, so a new empty one is
    // returned in its place.
    if (!Frame(image))
        return {};
    return image;
}

bool Frame(CapturedImage& image)
{
    SDL_Renderer* renderer = Drawing::Target();
    if (!renderer)
        return false;
    // Without drawing first, the read below would return whatever the target held before.
    Drawing::DrawFrame(renderer);

    // The platform may draw into a texture in place of a window.
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    const int sized = target ? SDL_QueryTexture(target, nullptr, nullptr, &image.width, &image.height)
                             : SDL_GetRendererOutputSize(renderer, &image.width, &image.height);
    if (sized != 0 || image.width <= 0 || image.height <= 0)
    {
        Log::Error(fmt::format("The frame cannot be captured: {}", SDL_GetError()));
        return false;
    }
    // A vector keeps its capacity, so repeated captures of one size into the same image need no
    // new memory.
    image.pixels.resize(std::size_t(image.width) * image.height * 4);
    // RGBA32 means the bytes R, G, B, A in that order on any machine, which At() and Encode()
    // count on. The last argument is the length of a row in bytes.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4) != 0)
    {
        Log::Error(fmt::format("The frame cannot be read back: {}", SDL_GetError()));
        return false;
    }
    return true;
}

Ref<Texture> FrameAsTexture()
{
    CapturedImage image;
    if (!Frame(image))
        return {};
    Ref<Texture> texture = Assets::Create<Texture>();
    texture->SetName("Frame");
    // The image is local and done with, so its pixels are moved; the move leaves width and height
    // as they were.
    texture->SetPixels(image.width, image.height, std::move(image.pixels));
    return texture;
}

namespace
{

/// The picture in an image file's form, written by `save` into a stream; empty, after an error, on failure.
template <class Save>
std::string Encode(const CapturedImage& image, std::string_view form, Save&& save)
{
    if (image.IsEmpty())
        return {};
    // The surface borrows the pixels without copying them, so the image must outlive it. The cast
    // is there because SDL takes a pointer to non-const data, though saving only reads it.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width, image.height,
                                           32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    std::string bytes;
    SDL_RWops* stream = surface ? OpenStringStream(bytes) : nullptr;
    // Both savers pass 1 to SDL_image, which makes it close the stream, so the stream must not be
    // closed again here.
    const bool written = stream && save(surface, stream) == 0;
    // Does nothing for null and leaves the borrowed pixels alone, so it suits both outcomes.
    SDL_FreeSurface(surface);
    if (!written || bytes.empty())
    {
        Log::Error(fmt::format("The picture cannot be encoded as a {}: {}", form, IMG_GetError()));
        return {};
    }
    return bytes;
}

// The file is written last, once the bytes are complete, so a failed capture or encoding never
// reaches the path.
std::optional<std::string> SaveFrame(const std::string& path, std::string (*encode)(const CapturedImage&, int),
                                     int quality)
{
    const CapturedImage image = Frame();
    if (image.IsEmpty())
        return "nothing could be drawn";
    const std::string bytes = encode(image, quality);
    if (bytes.empty())
        return "the picture could not be encoded";
    return Files::WriteSafely(path, bytes);
}

// Gives EncodePng() the signature SaveFrame() takes; PNG is lossless, so the quality has no use.
std::string EncodePngAt(const CapturedImage& image, int /*quality*/)
{
    return EncodePng(image);
}

} // namespace

std::string EncodeJpeg(const CapturedImage& image, int quality)
{
    return Encode(image, "JPEG", [&](SDL_Surface* surface, SDL_RWops* stream) {
        // Brings any quality into range: 0 becomes 1 and 150 becomes 100.
        return IMG_SaveJPG_RW(surface, stream, 1, std::clamp(quality, 1, 100));
    });
}

std::string EncodePng(const CapturedImage& image)
{
    return Encode(image, "PNG",
                  [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 1); });
}

std::optional<std::string> SavePng(const std::string& path)
{
    // The 0 only fills the parameter, which EncodePngAt() ignores.
    return SaveFrame(path, &EncodePngAt, 0);
}

std::optional<std::string> SaveJpeg(const std::string& path, int quality)
{
    return SaveFrame(path, &EncodeJpeg, quality);
}

} // namespace Capture

} // namespace Engine
