/*
 * Opens an OpenAL output, either the default one or a loopback that mixes into memory, and hands
 * out sources and clip buffers on it. Both ways of opening end in WithContext, which makes the new
 * context current; the al calls in the other methods act on that current context. Buffers are kept
 * by clip handle and given back when a new clip needs one or when the device goes. Handles owns
 * the device and context and outlives the buffers.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fmt/format.h>

namespace Engine
{

namespace
{

// Generation in the upper 32 bits, index in the lower: generation 3 and index 5 give 0x300000005.
// BufferFor takes the key apart again the same way, so the two must change together.
std::uint64_t KeyOf(Detail::ObjectHandle handle)
{
    return std::uint64_t{handle.generation} << 32 | handle.index;
}

} // namespace

struct AudioDevice::Handles
{
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    /// Set for a loopback device only.
    LPALCRENDERSAMPLESSOFT render = nullptr;

    ~Handles()
    {
        // The context goes before its device, and must not be current when it is destroyed. Null
        // members are skipped, so this also cleans up after an opening that failed halfway.
        if (context)
        {
            if (alcGetCurrentContext() == context)
                alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device)
            alcCloseDevice(device);
    }
};

std::unique_ptr<AudioDevice> AudioDevice::Open()
{
    auto handles = std::make_unique<Handles>();
    handles->device = alcOpenDevice(nullptr);
    if (!handles->device)
    {
        Log::WarningOnce("No sound device could be opened; the game runs on without sound");
        return nullptr;
    }
    return WithContext(std::move(handles), nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int frequency)
{
    // Both functions belong to an OpenAL extension, so they are looked up at run time; if either
    // is absent the device stays null.
    const auto open =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto handles = std::make_unique<Handles>();
    handles->render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    handles->device = open && handles->render ? open(nullptr) : nullptr;
    if (!handles->device)
    {
        Log::WarningOnce("OpenAL offers no loopback device");
        return nullptr;
    }
    // Pairs of name and value, ended by 0. Stereo and float must agree with Render, which makes
    // room for two floats a frame.
    const int attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, frequency, 0};
    return WithContext(std::move(handles), attributes);
}

std::unique_ptr<AudioDevice> AudioDevice::WithContext(std::unique_ptr<Handles> handles, const int* attributes)
{
    handles->context = alcCreateContext(handles->device, attributes);
    if (!handles->context || !alcMakeContextCurrent(handles->context))
    {
        // The error is read while `handles` still holds the device; returning then closes it.
        Log::WarningOnce(
            fmt::format("The sound device could not be set up (error {:#x}); the game runs on without sound",
                        alcGetError(handles->device)));
        return nullptr;
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(handles)));
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles) : handles(std::move(handles)) {}

AudioDevice::~AudioDevice()
{
    // Runs before the member `handles` is destroyed, so the context still exists. Sources must be
    // freed earlier, as OpenAL does not delete a buffer that a source still uses.
    for (const auto& [key, buffer] : buffers)
        alDeleteBuffers(1, &buffer);
}

unsigned AudioDevice::NewSource()
{
    // Clears any older error, so that the check below sees only that of alGenSources.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR)
    {
        Log::WarningOnce("The sound device has no more voices; further sounds keep time in silence");
        return 0;
    }
    return source;
}

void AudioDevice::FreeSource(unsigned source)
{
    if (source == 0)
        return;
    // OpenAL refuses to change the buffer of a playing source, so it is stopped first; setting
    // buffer 0 then lets go of the clip's buffer.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    alDeleteSources(1, &source);
}

int AudioDevice::FormatFor(int channels)
{
    return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

unsigned AudioDevice::BufferFor(const AudioClip& clip)
{
    const std::uint64_t key = KeyOf(clip.Handle());
    if (const auto found = buffers.find(key); found != buffers.end())
        return found->second;

    // Clips released since the last new one give their buffers back; no source holds them any more.
    std::erase_if(buffers, [](const auto& entry) {
        const Detail::ObjectHandle handle{static_cast<std::uint32_t>(entry.first),
                                          static_cast<std::uint32_t>(entry.first >> 32)};
        if (handle.Resolve() != nullptr)
            return false;
        alDeleteBuffers(1, &entry.second);
        return true;
    });

    ALuint buffer = 0;
    const std::vector<std::int16_t>& pcm = clip.Pcm();
    if (!pcm.empty())
    {
        alGetError();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, FormatFor(clip.OutputChannels()), pcm.data(),
                     static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), clip.Frequency());
        if (alGetError() != AL_NO_ERROR)
        {
            Log::Warning(fmt::format("{}: the sound device refused the clip", clip.SourcePath()), &clip);
            alDeleteBuffers(1, &buffer);
            buffer = 0;
        }
    }
    // A 0 is stored too, so a silent or refused clip is not tried again on each call.
    buffers.emplace(key, buffer);
    return buffer;
}

void AudioDevice::SetListenerGain(float gain)
{
    alListenerf(AL_GAIN, gain);
}

void AudioDevice::SetListenerPose(Vector3 position, Vector3 forward, Vector3 up)
{
    // Position, forward and up must all be mirrored alike: (1, 2, 3) goes in as (1, 2, -3), and
    // ListenerPosition turns it back.
    alListener3f(AL_POSITION, position.x, position.y, -position.z);
    const float orientation[] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
    alListenerfv(AL_ORIENTATION, orientation);
}

Vector3 AudioDevice::ListenerPosition() const
{
    float x = 0, y = 0, z = 0;
    alGetListener3f(AL_POSITION, &x, &y, &z);
    return {x, y, -z};
}

bool AudioDevice::IsLoopback() const
{
    return handles->render != nullptr;
}

void AudioDevice::Render(int frames, std::vector<float>& out)
{
    if (!handles->render || frames <= 0)
        return;
    const std::size_t start = out.size();
    // Appends, so 480 frames add 960 floats. The pointer is taken after the resize, which may move
    // the data.
    out.resize(start + static_cast<std::size_t>(frames) * 2);
    handles->render(handles->device, out.data() + start, frames);
}

} // namespace Engine
