#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <memory>

namespace Engine
{

class AudioClip;
class AudioDevice;
class AudioStream;

/// One clip sounding on a source. On a device it is an OpenAL source, fed whole or in chunks, whose position the
/// device reports; without one it is a cursor that the frame clock moves. Either way the position is exact to the
/// sample.
class AudioVoice
{
public:
    struct Settings
    {
        float gain = 1;
        /// 0 or more.
        float pitch = 1;
        bool loop = false;
        /// Paused by its source or by the listener.
        bool held = false;

        bool operator==(const Settings&) const = default;
    };

    /// `device` may be null. The clip is present and has samples.
    AudioVoice(AudioDevice* device, const AudioClip& clip, std::int64_t start, const Settings& settings);
    AudioVoice(const AudioVoice&) = delete;
    ~AudioVoice();

    Ref<AudioClip> Clip() const { return clip; }
    void Apply(const Settings& changed);
    /// Moves on by a frame of unscaled seconds. False once a clip that does not loop has played to its end, or its clip
    /// is gone.
    bool Update(float seconds);
    /// 0 up to the clip's samples, less one.
    std::int64_t Position() const;
    void Seek(std::int64_t sample);

private:
    void StartDevice(std::int64_t start);
    void Hold(bool held);
    bool UpdateClock(float seconds);
    bool UpdateDevice();

    AudioDevice* device;
    Ref<AudioClip> clip;
    std::int64_t samples;
    int frequency;
    Settings settings;
    /// Without a device, or when it had no source to spare; on a device, where a source that has not played yet will
    /// start.
    double cursor = 0;
    /// The frame in which the cursor was last set: it does not move on in that frame.
    int setInFrame = 0;
    unsigned source = 0;
    std::unique_ptr<AudioStream> stream;
};

} // namespace Engine
