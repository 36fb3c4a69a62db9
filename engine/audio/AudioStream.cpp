/*
 * Keeps a small set of buffers queued on an OpenAL source and decodes a sound file into them in
 * turn. Start fills the queue from a given frame; Refill has to be called regularly afterwards to
 * take back played buffers and fill them again. The file is read ahead of what is heard, so the
 * position comes from the count of played frames and the source's offset, not from the file.
 */
#include "engine/audio/AudioStream.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>

#include <algorithm>

namespace Engine
{

AudioStream::~AudioStream()
{
    if (source != 0)
    {
        // OpenAL refuses to delete a buffer that a source still uses, so the queue is detached
        // first. The source belongs to the caller and is not freed here.
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
    }
    if (buffers[0] != 0)
        alDeleteBuffers(chunkCount, buffers.data());
}

bool AudioStream::Start(unsigned alSource, const AudioClip& clip, std::int64_t start, bool loop)
{
    if (!clip.OpenStream(file) || file.Frames() == 0)
        return false;
    source = alSource;
    samples = file.Frames();
    frequency = file.Frequency();
    format = AudioDevice::FormatFor(file.OutputChannels());
    first = std::clamp<std::int64_t>(start, 0, samples);
    played = 0;
    atEnd = false;
    queued = 0;
    if (first > 0 && !file.Seek(first))
        return false;
    if (buffers[0] == 0)
        alGenBuffers(chunkCount, buffers.data());
    // Empties what an earlier Start left in the queue, as after a seek; the buffers themselves are
    // used again.
    alSourcei(source, AL_BUFFER, 0);
    for (int chunk = 0; chunk < chunkCount && !atEnd; ++chunk)
        Fill(chunk, loop);
    return queued > 0;
}

bool AudioStream::Fill(int chunk, bool loop)
{
    // At 44100 Hz a chunk is 11025 frames, so four of them hold about a second at pitch 1.
    const std::int64_t wanted = std::max<std::int64_t>(1, static_cast<std::int64_t>(frequency * chunkSeconds));
    scratch.clear();
    std::int64_t got = 0;
    bool wrapped = false;
    while (got < wanted)
    {
        // A looping clip shorter than a chunk repeats within it: 4000 frames fill 11025 as 4000,
        // 4000 and 3025.
        const std::int64_t read = file.Read(wanted - got, scratch);
        got += read;
        if (got == wanted)
            break;
        // The file ended. A looping clip goes on from its start, unless it gave nothing since it last began there.
        if (!loop || (wrapped && read == 0) || !file.Seek(0))
        {
            atEnd = true;
            break;
        }
        wrapped = true;
    }
    if (got == 0)
        return false;
    const ALuint buffer = buffers[static_cast<std::size_t>(chunk)];
    alBufferData(buffer, format, scratch.data(), static_cast<ALsizei>(scratch.size() * sizeof(std::int16_t)),
                 frequency);
    alSourceQueueBuffers(source, 1, &buffer);
    framesIn[static_cast<std::size_t>(chunk)] = got;
    ++queued;
    return true;
}

void AudioStream::Unqueue(bool loop)
{
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed)
    {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        const auto chunk =
            static_cast<std::size_t>(std::find(buffers.begin(), buffers.end(), buffer) - buffers.begin());
        if (chunk >= buffers.size())
            continue;
        // AL_SAMPLE_OFFSET counts from the front of the queue, so a buffer's frames move into
        // played when it leaves. This comes before Fill, which overwrites the slot's count.
        played += framesIn[chunk];
        framesIn[chunk] = 0;
        --queued;
        if (!atEnd)
            Fill(static_cast<int>(chunk), loop);
    }
}

bool AudioStream::Refill(bool loop, bool held)
{
    if (source == 0)
        return false;
    Unqueue(loop);
    // Nothing was left to decode and the last chunk has been played: the clip is over.
    if (queued == 0)
        return false;
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // A stall of the frame loop longer than the queue lets the source run dry; it goes on where it stopped.
    if (!held && (state == AL_STOPPED || state == AL_INITIAL))
        alSourcePlay(source);
    return true;
}

std::int64_t AudioStream::Position() const
{
    if (source == 0 || samples == 0)
        return 0;
    ALint offset = 0;
    alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
    // From frame 1000 of a 10000-frame clip, with 11025 played and an offset of 500, the sum 12525
    // gives frame 2525.
    return (first + played + offset) % samples;
}

} // namespace Engine
