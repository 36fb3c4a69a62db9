/*
 * Answers questions about a sound file lazily. The getters run ReadHeader first, which opens the
 * file through OpenStream once and keeps what it finds in mutable fields. Pcm opens the file a
 * second time to decode it whole, unless the clip is long enough to be streamed. A file that does
 * not open goes through Fail, which leaves the clip silent for good.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Assets.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

namespace Engine
{

std::unique_ptr<Object> AudioClip::Import(const std::string& path)
{
    auto clip = std::make_unique<AudioClip>();
    clip->path = path;
    return clip;
}

void AudioClip::Describe(TypeBuilder<AudioClip>& type)
{
    type.Importer({".wav", ".ogg"}, &AudioClip::Import);
}
ENGINE_REGISTER(AudioClip);

float AudioClip::Length() const
{
    ReadHeader();
    // 441000 frames at 44100 per second give exactly 10, which is not above streamAbove, so such a
    // clip is still decoded whole.
    return frequency > 0 ? static_cast<float>(static_cast<double>(samples) / frequency) : 0.f;
}

int AudioClip::Frequency() const
{
    ReadHeader();
    return frequency;
}

int AudioClip::Channels() const
{
    ReadHeader();
    return channels;
}

std::int64_t AudioClip::Samples() const
{
    ReadHeader();
    return samples;
}

int AudioClip::OutputChannels() const
{
    ReadHeader();
    return outputChannels;
}

void AudioClip::Fail(std::string_view fault) const
{
    Log::Error(fmt::format("{}: cannot be played: {}", path, fault), this);
    damaged = true;
    // A frequency of 0 is what makes Length return 0 instead of dividing.
    frequency = channels = outputChannels = 0;
    samples = 0;
    pcm.clear();
}

bool AudioClip::OpenStream(SoundFile& file) const
{
    if (damaged || path.empty())
        return false;
    const std::string fullPath = Assets::FullPath(path);
    if (fullPath.empty())
    {
        Fail("the path leads outside the content");
        return false;
    }
    std::string error;
    if (!file.Open(fullPath, error))
    {
        Fail(error);
        return false;
    }
    return true;
}

void AudioClip::ReadHeader() const
{
    if (headerRead)
        return;
    // Set before the attempt, so that a file that fails is not opened and reported again by the
    // next question.
    headerRead = true;
    // A clip made while the game runs has no file, and stays silent.
    if (path.empty())
        return;
    SoundFile file;
    if (!OpenStream(file))
        return;
    frequency = file.Frequency();
    channels = file.Channels();
    outputChannels = file.OutputChannels();
    samples = file.Frames();
}

const std::vector<std::int16_t>& AudioClip::Pcm() const
{
    if (decoded || IsStreamed())
        return pcm;
    decoded = true;
    SoundFile file;
    // IsStreamed has read the header by now, so 0 samples means a damaged, pathless or empty clip.
    if (samples == 0 || !OpenStream(file))
        return pcm;
    pcm.reserve(static_cast<std::size_t>(samples * outputChannels));
    const std::int64_t read = file.Read(samples, pcm);
    if (read < samples)
    {
        // The header promised more than the file holds: play what is there, and keep the length that was reported.
        Log::Warning(fmt::format("{}: ends after {} of {} samples", path, read, samples), this);
        // The missing frames become zeros, which play as silence.
        pcm.resize(static_cast<std::size_t>(samples * outputChannels));
    }
    return pcm;
}

} // namespace Engine
