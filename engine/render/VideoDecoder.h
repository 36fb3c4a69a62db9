#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{

/// Decodes the picture of an Ogg Theora video held in memory, frame by frame from the start. Other streams in the file
/// (its sound) are passed over.
class VideoDecoder
{
public:
    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    /// Reads the headers; false, with the reason in Error(), when the bytes hold no Theora video.
    bool Open(std::string data);
    const std::string& Error() const { return error; }

    /// Of the picture, in pixels.
    int Width() const { return width; }
    int Height() const { return height; }
    /// Frames a second.
    double FrameRate() const { return frameRate; }
    /// Counted by reading the whole file once, without decoding.
    std::int64_t CountFrames() const;

    /// Decodes frames up to `wanted` (from the start again when it lies behind) and writes that frame's picture as
    /// RGBA, top row first; false past the last frame or on damage.
    bool DecodeTo(std::int64_t wanted, std::vector<std::uint8_t>& rgba);
    /// The frame that the last DecodeTo reached; -1 before any.
    std::int64_t Frame() const { return frame; }

private:
    struct Streams;

    bool Start();
    bool NextVideoPacket(void* out);
    void ToRgba(std::vector<std::uint8_t>& rgba) const;

    std::string bytes;
    std::unique_ptr<Streams> streams;
    std::string error;
    int width = 0;
    int height = 0;
    double frameRate = 0;
    std::int64_t frame = -1;
};

} // namespace Engine
