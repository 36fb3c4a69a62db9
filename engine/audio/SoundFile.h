#pragma once

#include <cstdint>
#include <string>
#include <vector>

using SNDFILE = struct sf_private_tag;

namespace Engine
{

/// A sound file open for reading, as 16-bit frames of one or two channels; more channels are mixed down to one.
class SoundFile
{
public:
    SoundFile() = default;
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;
    SoundFile(SoundFile&& other) noexcept;
    SoundFile& operator=(SoundFile&& other) noexcept;
    ~SoundFile();

    /// False, with the reason in `error`, when the file is missing or no sound that can be read.
    bool Open(const std::string& fullPath, std::string& error);
    bool IsOpen() const { return file != nullptr; }

    /// Frames per second.
    int Frequency() const { return frequency; }
    /// As the file holds them.
    int Channels() const { return channels; }
    /// As delivered by Read: 1 or 2.
    int OutputChannels() const { return channels == 2 ? 2 : 1; }
    std::int64_t Frames() const { return frames; }

    /// Appends up to `count` frames, interleaved; answers how many came. Fewer than asked means the end, or damage.
    std::int64_t Read(std::int64_t count, std::vector<std::int16_t>& out);
    /// False when the file cannot seek there.
    bool Seek(std::int64_t frame);

private:
    void Close();

    SNDFILE* file = nullptr;
    int frequency = 0;
    int channels = 0;
    std::int64_t frames = 0;
    /// For mixing down files of more than two channels.
    std::vector<std::int16_t> wide;
};

} // namespace Engine
