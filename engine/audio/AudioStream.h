#pragma once

#include "engine/audio/SoundFile.h"

#include <array>

namespace Engine
{

class AudioClip;

/// Feeds a long clip to one OpenAL source a chunk at a time, decoding ahead of what the source plays.
class AudioStream
{
public:
    static constexpr int chunkCount = 4;
    static constexpr float chunkSeconds = 0.25f;

    AudioStream() = default;
    AudioStream(const AudioStream&) = delete;
    ~AudioStream();

    /// Queues the clip from frame `start` on `source`, which is stopped. False when its file cannot be read.
    bool Start(unsigned source, const AudioClip& clip, std::int64_t start, bool loop);
    /// Takes back the chunks that were played and queues new ones; restarts a source that ran dry unless it is held.
    /// False once a clip that does not loop has been played to its end.
    bool Refill(bool loop, bool held);
    /// The frame of the clip that the source has reached.
    std::int64_t Position() const;

private:
    bool Fill(int chunk, bool loop);
    void Unqueue(bool loop);

    unsigned source = 0;
    SoundFile file;
    std::array<unsigned, chunkCount> buffers{};
    /// Frames in each buffer, by its place in `buffers`.
    std::array<std::int64_t, chunkCount> framesIn{};
    /// Counted without wrapping, so that the position survives loops: frames played out of the queue's front.
    std::int64_t played = 0;
    std::int64_t first = 0;
    std::int64_t samples = 0;
    int frequency = 0;
    int format = 0;
    int queued = 0;
    bool atEnd = false;
    std::vector<std::int16_t> scratch;
};

} // namespace Engine
