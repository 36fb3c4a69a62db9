/*
 * Reads a sound file through libsndfile as interleaved 16-bit frames and mixes more than two
 * channels down to one. Open comes first; without an open file Read gives 0 and Seek fails. The
 * object owns the file handle, which a move passes on.
 */
#include "engine/audio/SoundFile.h"

#include <sndfile.h>

#include <algorithm>
#include <utility>

namespace Engine
{

SoundFile::SoundFile(SoundFile&& other) noexcept
{
    *this = std::move(other);
}

SoundFile& SoundFile::operator=(SoundFile&& other) noexcept
{
    // Moving onto itself would close the very handle that is to be kept.
    if (this == &other)
        return *this;
    Close();
    // Leaves the other without a handle, so that its destructor does not close this one.
    file = std::exchange(other.file, nullptr);
    frequency = other.frequency;
    channels = other.channels;
    frames = other.frames;
    wide = std::move(other.wide);
    return *this;
}

SoundFile::~SoundFile()
{
    Close();
}

void SoundFile::Close()
{
    if (file)
        sf_close(file);
    file = nullptr;
}

bool SoundFile::Open(const std::string& fullPath, std::string& error)
{
    Close();
    SF_INFO info{};
    file = sf_open(fullPath.c_str(), SFM_READ, &info);
    if (!file)
    {
        // A failed open gives no handle to ask, and null stands for the library's last such error.
        error = sf_strerror(nullptr);
        return false;
    }
    if (info.samplerate <= 0 || info.channels <= 0 || info.frames < 0)
    {
        error = "the file gives no rate or channels";
        Close();
        return false;
    }
    frequency = info.samplerate;
    channels = info.channels;
    frames = info.frames;
    // Floating-point files may hold samples beyond full scale; clip them rather than let them wrap round.
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    return true;
}

std::int64_t SoundFile::Read(std::int64_t count, std::vector<std::int16_t>& out)
{
    if (!file || count <= 0)
        return 0;
    if (channels <= 2)
    {
        // Appends to what the caller has, so that several reads can fill one chunk. The vector is
        // cut back afterwards to the frames that were read.
        const std::size_t start = out.size();
        out.resize(start + static_cast<std::size_t>(count * channels));
        const sf_count_t read = sf_readf_short(file, out.data() + start, count);
        out.resize(start + static_cast<std::size_t>(std::max<sf_count_t>(read, 0) * channels));
        return std::max<sf_count_t>(read, 0);
    }
    wide.resize(static_cast<std::size_t>(count * channels));
    const sf_count_t read = std::max<sf_count_t>(sf_readf_short(file, wide.data(), count), 0);
    out.reserve(out.size() + static_cast<std::size_t>(read));
    for (sf_count_t frame = 0; frame < read; ++frame)
    {
        // An int has room for the sum: six channels at 30000 make 180000, and the average, 30000,
        // fits 16 bits again.
        int sum = 0;
        for (int channel = 0; channel < channels; ++channel)
            sum += wide[static_cast<std::size_t>(frame * channels + channel)];
        out.push_back(static_cast<std::int16_t>(sum / channels));
    }
    return read;
}

bool SoundFile::Seek(std::int64_t frame)
{
    // Reaching any other frame, or the library's -1, counts as failure.
    return file && sf_seek(file, frame, SEEK_SET) == frame;
}

} // namespace Engine
