/*
 * Plays one clip through an OpenAL source or, when it has none, by moving a cursor with the frame
 * time, and hides the difference from its owner. A source of 0 selects the clock in Update,
 * Position and Seek. On a device, a streamed clip is handed to an AudioStream, which then reports
 * its position and end, while another clip is attached as one whole buffer. The owner calls Update
 * once a frame and drops the voice when it returns false.
 */
#include "engine/audio/AudioVoice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioStream.h"
#include "engine/core/Time.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

namespace Engine
{

AudioVoice::AudioVoice(AudioDevice* device, const AudioClip& clip, std::int64_t start, const Settings& settings)
    : device(device), clip(&clip), samples(clip.Samples()), frequency(clip.Frequency()), settings(settings)
{
    start = std::clamp<std::int64_t>(start, 0, std::max<std::int64_t>(samples - 1, 0));
    cursor = static_cast<double>(start);
    // A voice made earlier in the frame would otherwise be moved on at Phase::Audio by time that
    // passed before it started.
    setInFrame = Time::FrameCount();
    if (device)
        source = device->NewSource();
    if (source != 0)
        StartDevice(start);
}

AudioVoice::~AudioVoice()
{
    // The stream stops the source and detaches its buffers, so it has to go while the source is
    // still this voice's.
    stream.reset();
    if (device)
        device->FreeSource(source);
}

void AudioVoice::StartDevice(std::int64_t start)
{
    const AudioClip* playing = clip.Get();
    // A seek comes here with a source that may be playing, and AudioStream::Start needs it
    // stopped.
    alSourceStop(source);
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, settings.pitch);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    if (playing->IsStreamed())
    {
        if (!stream)
            stream = std::make_unique<AudioStream>();
        // Looping the source would repeat the queued chunks and not the clip; the stream wraps the
        // file instead.
        alSourcei(source, AL_LOOPING, AL_FALSE);
        if (!stream->Start(source, *playing, start, settings.loop))
        {
            // The file went bad under us; the voice keeps time in silence.
            stream.reset();
            device->FreeSource(source);
            source = 0;
            return;
        }
    }
    else
    {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(device->BufferFor(*playing)));
        alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
        alSourcei(source, AL_SAMPLE_OFFSET, static_cast<ALint>(start));
    }
    // Pausing a source that has not played leaves it in AL_INITIAL, the state that Hold and
    // Position look for.
    if (settings.held)
        alSourcePause(source);
    else
        alSourcePlay(source);
}

void AudioVoice::Apply(const Settings& changed)
{
    if (changed == settings)
        return;
    if (source != 0)
    {
        if (changed.gain != settings.gain)
            alSourcef(source, AL_GAIN, changed.gain);
        if (changed.pitch != settings.pitch)
            alSourcef(source, AL_PITCH, changed.pitch);
        // A stream takes the loop setting at its next Refill; chunks queued by then stay as they
        // are.
        if (changed.loop != settings.loop && !stream)
            alSourcei(source, AL_LOOPING, changed.loop ? AL_TRUE : AL_FALSE);
        if (changed.held != settings.held)
            Hold(changed.held);
    }
    settings = changed;
}

void AudioVoice::Hold(bool held)
{
    if (held)
    {
        alSourcePause(source);
        return;
    }
    // A source that ran to its end since the last frame must not start over; Update will find it stopped.
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state == AL_PAUSED || state == AL_INITIAL)
        alSourcePlay(source);
}

bool AudioVoice::Update(float seconds)
{
    // The clip may go away while it plays; the voice then ends.
    if (!clip)
        return false;
    return source != 0 ? UpdateDevice() : UpdateClock(seconds);
}

bool AudioVoice::UpdateClock(float seconds)
{
    // A held voice, or one set in this frame, stays where it is and still counts as sounding.
    if (settings.held || setInFrame == Time::FrameCount() || samples == 0)
        return samples > 0;
    // Half a second at pitch 2 and 44100 Hz moves the cursor 44100 samples.
    cursor += static_cast<double>(seconds) * settings.pitch * frequency;
    if (cursor < static_cast<double>(samples))
        return true;
    if (!settings.loop)
        return false;
    // One long frame can pass the end several times: 2500 in a clip of 1000 samples becomes 500.
    cursor = std::fmod(cursor, static_cast<double>(samples));
    return true;
}

bool AudioVoice::UpdateDevice()
{
    if (stream)
        return stream->Refill(settings.loop, settings.held);
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // AL_INITIAL counts as alive: it is a voice that was started while held.
    return state != AL_STOPPED;
}

std::int64_t AudioVoice::Position() const
{
    if (source == 0)
        return static_cast<std::int64_t>(cursor);
    if (stream)
        return stream->Position();
    // A source that has never played, as one started during a pause, reports 0 rather than where it will start.
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state == AL_INITIAL)
        return static_cast<std::int64_t>(cursor);
    ALint offset = 0;
    alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
    return offset;
}

void AudioVoice::Seek(std::int64_t sample)
{
    // A seek past the end lands on the last sample, so it does not itself end the voice.
    sample = std::clamp<std::int64_t>(sample, 0, std::max<std::int64_t>(samples - 1, 0));
    cursor = static_cast<double>(sample);
    setInFrame = Time::FrameCount();
    if (source == 0 || !clip)
        return;
    // An offset reaches no further than the chunks in the queue, so a stream starts again from the
    // new place, held or playing as before.
    if (stream)
        StartDevice(sample);
    else
        alSourcei(source, AL_SAMPLE_OFFSET, static_cast<ALint>(sample));
}

} // namespace Engine
