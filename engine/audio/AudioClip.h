#pragma once

#include "engine/assets/Asset.h"

#include <cstdint>
#include <vector>

namespace Engine
{

class SoundFile;

/// A sound from a .wav or .ogg file of the content. Nothing is read when it is listed or loaded: its header is read on
/// the first question, and its samples when a device first plays it. A damaged file is reported once, by name, and
/// gives a silent clip of length 0.
class AudioClip : public Asset
{
public:
    /// Clips longer than this are streamed from their file, not held whole.
    static constexpr float streamAbove = 10;

    float Length() const;
    /// Frames per second.
    int Frequency() const;
    int Channels() const;
    /// Frames: one sample of each channel.
    std::int64_t Samples() const;
    bool IsStreamed() const { return Length() > streamAbove; }

    /// For devices: the whole sound as 16-bit frames of OutputChannels(), decoded on first call. Empty for a streamed
    /// or damaged clip.
    const std::vector<std::int16_t>& Pcm() const;
    /// 1 or 2.
    int OutputChannels() const;
    /// For streaming: the file open at its start. False, after the message, when it cannot be opened.
    bool OpenStream(SoundFile& file) const;

    static std::unique_ptr<Object> Import(const std::string& path);
    static void Describe(TypeBuilder<AudioClip>& type);

private:
    void ReadHeader() const;
    void Fail(std::string_view fault) const;

    std::string path;
    mutable bool headerRead = false;
    mutable bool decoded = false;
    mutable bool damaged = false;
    mutable int frequency = 0;
    mutable int channels = 0;
    mutable int outputChannels = 0;
    mutable std::int64_t samples = 0;
    mutable std::vector<std::int16_t> pcm;
};

} // namespace Engine
