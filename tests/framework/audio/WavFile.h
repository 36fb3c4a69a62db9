#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// The bytes of a mono 16-bit WAV file, `seconds` long at `rate` frames a second, whose frames `sampleAt` gives.
inline std::string WavFileOf(float seconds, int rate, const std::function<std::int16_t(std::uint32_t)>& sampleAt)
{
    const auto frames = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    std::string bytes;
    const auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    const std::uint32_t dataSize = frames * 2;
    bytes += "RIFF";
    put(36 + dataSize, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // channels
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate) * 2, 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(dataSize, 4);
    for (std::uint32_t frame = 0; frame < frames; ++frame)
        put(static_cast<std::uint16_t>(sampleAt(frame)), 2);
    return bytes;
}

/// A quiet square tone.
inline std::string WavFile(float seconds, int rate = 8000)
{
    return WavFileOf(seconds, rate,
                     [](std::uint32_t frame) { return static_cast<std::int16_t>((frame / 20) % 2 ? 2000 : -2000); });
}
