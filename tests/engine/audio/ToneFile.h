/*
 * Makes sound files for the audio tests with libsndfile, from a sine tone and one of the format
 * flags below.
 */
#pragma once

#include <sndfile.h>

#include <cmath>
#include <string>
#include <vector>

/// Writes a sine tone at half of full scale into a sound file, in the format given by libsndfile's flags.
inline bool WriteToneFile(const std::string& fullPath, int format, int frequency, int channels, long frames)
{
    SF_INFO info{};
    info.samplerate = frequency;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(fullPath.c_str(), SFM_WRITE, &info);
    if (!file)
        return false;
    // Channels are interleaved, so in stereo frame 3 fills samples 6 and 7.
    std::vector<short> samples(static_cast<std::size_t>(frames * channels));
    for (long frame = 0; frame < frames; ++frame)
        for (int channel = 0; channel < channels; ++channel)
            samples[static_cast<std::size_t>(frame * channels + channel)] =
                static_cast<short>(16000 * std::sin(2 * 3.14159265 * 440 * static_cast<double>(frame) / frequency));
    const bool written = sf_writef_short(file, samples.data(), frames) == frames;
    // sf_close stands first so that it runs even after a short write; the other way round, &&
    // would skip it and leave the file open.
    return sf_close(file) == 0 && written;
}

constexpr int wavFormat = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
constexpr int oggFormat = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
