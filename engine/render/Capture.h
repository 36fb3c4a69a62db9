#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{

class Texture;

/// Pixels read back from the screen.
struct CapturedImage
{
    int width = 0;
    int height = 0;
    /// RGBA, 8 bits each, the top row first.
    std::vector<std::uint8_t> pixels;

    bool IsEmpty() const { return pixels.empty(); }
    /// `y` counts from the top row, as GUI coordinates do. Clear outside the image.
    Color At(int x, int y) const;
};

/// The frame as it stands, drawn on demand. In a run that does not draw every frame this is the only drawing done.
namespace Capture
{

/// Draws the frame now and reads it back; empty, after an error, when nothing can be drawn.
CapturedImage Frame();
/// The same into a picture whose room is kept from one capture to the next; false, after an error, on failure.
bool Frame(CapturedImage& image);

/// The frame as a texture, such as one to fade out over the next view; absent, after an error, when nothing can be
/// drawn.
Ref<Texture> FrameAsTexture();

/// Draws the frame and writes it as a JPEG of the given quality (1..100), safely: nothing on success, the reason on
/// failure, and then any older file stays as it was.
std::optional<std::string> SaveJpeg(const std::string& path, int quality = 90);

/// The same picture as JPEG bytes; empty, after an error, on failure.
std::string EncodeJpeg(const CapturedImage& image, int quality = 90);
/// The frame as a PNG, exact to the pixel, written as SaveJpeg writes.
std::optional<std::string> SavePng(const std::string& path);
std::string EncodePng(const CapturedImage& image);

} // namespace Capture

} // namespace Engine
