#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine
{

class AudioClip;

/// The OpenAL output: one device and its one context, with the buffers of the clips it has played. Everything that
/// touches OpenAL happens while it exists.
class AudioDevice
{
public:
    /// The default output; null, after a warning, when none opens.
    static std::unique_ptr<AudioDevice> Open();
    /// A device that mixes into memory, in stereo floats, only when Render asks: sound that a test can hear to the
    /// sample. Null, after a warning, when OpenAL offers none.
    static std::unique_ptr<AudioDevice> OpenLoopback(int frequency);
    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    /// A source for one voice; 0, after a warning that is given once, when the device has no more.
    unsigned NewSource();
    void FreeSource(unsigned source);

    /// The whole clip in one buffer, made on first call; 0 for a silent or streamed clip.
    unsigned BufferFor(const AudioClip& clip);
    /// The sample format of OpenAL for so many 16-bit channels.
    static int FormatFor(int channels);

    void SetListenerGain(float gain);
    /// In the game's axes, which the device's right-handed ones mirror in z.
    void SetListenerPose(Vector3 position, Vector3 forward, Vector3 up);
    Vector3 ListenerPosition() const;

    bool IsLoopback() const;
    /// For a loopback device: mixes the next frames, each a left and a right sample, onto the end of `out`. Like any
    /// output it fades a voice over some 64 frames when it stops, pauses or changes its gain.
    void Render(int frames, std::vector<float>& out);

private:
    struct Handles;
    explicit AudioDevice(std::unique_ptr<Handles> handles);
    static std::unique_ptr<AudioDevice> WithContext(std::unique_ptr<Handles> handles, const int* attributes);

    std::unique_ptr<Handles> handles;
    /// By the clip's handle key, which no other clip ever gets.
    std::unordered_map<std::uint64_t, unsigned> buffers;
};

} // namespace Engine
