/*
 * Serves an Ogg video as an asset: importing makes an empty object, and the file is opened only
 * when its bytes or facts are asked for. The size, rate and length getters share Read, which opens
 * a temporary decoder once and keeps the result in facts, while ReadBytes goes to the file on each
 * call.
 */
#include "engine/render/VideoClip.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/VideoDecoder.h"

#include <fmt/format.h>

namespace Engine
{

std::unique_ptr<Object> VideoClip::Import(const std::string&)
{
    return std::make_unique<VideoClip>();
}

std::optional<std::string> VideoClip::ReadBytes() const
{
    std::optional<std::string> bytes = Assets::ReadBytes(SourcePath());
    if (!bytes)
        Log::WarningOnce(fmt::format("{}: the video cannot be read", SourcePath()), this);
    return bytes;
}

const VideoClip::Facts& VideoClip::Read() const
{
    if (facts)
        return *facts;
    // Zeros are stored before trying, so a file that fails is not opened again by the next getter.
    facts = Facts{};
    std::optional<std::string> bytes = ReadBytes();
    if (!bytes)
        return *facts;
    VideoDecoder decoder;
    if (!decoder.Open(std::move(*bytes)))
    {
        Log::WarningOnce(fmt::format("{}: {}", SourcePath(), decoder.Error()), this);
        return *facts;
    }
    facts = Facts{decoder.Width(), decoder.Height(), decoder.FrameRate(), decoder.CountFrames()};
    return *facts;
}

int VideoClip::Width() const
{
    return Read().width;
}

int VideoClip::Height() const
{
    return Read().height;
}

double VideoClip::FrameRate() const
{
    return Read().frameRate;
}

std::int64_t VideoClip::FrameCount() const
{
    return Read().frameCount;
}

double VideoClip::Length() const
{
    const Facts& read = Read();
    // 300 frames at 25 a second give 12 seconds; without a rate the length is 0 rather than a
    // division by zero.
    return read.frameRate > 0 ? double(read.frameCount) / read.frameRate : 0;
}

void VideoClip::Describe(TypeBuilder<VideoClip>& type)
{
    type.Importer({".ogv"}, &VideoClip::Import);
}
ENGINE_REGISTER(VideoClip);

} // namespace Engine
