#pragma once

#include "engine/core/TypeInfo.h"

#include <span>

namespace Engine
{

class Director;
class PlayableBehaviour;

/// What a mixer sees of one clip of its track in a frame.
struct PlayableInput
{
    /// Absent for a clip whose asset made none.
    PlayableBehaviour* behaviour = nullptr;
    /// The clip's eased weight: 0 outside the clip; where two clips overlap, the two weights sum to 1.
    float weight = 0;
    /// Seconds into the clip, its clip-in included.
    double localTime = 0;
    /// The clip's length in seconds.
    double duration = 0;
};

/// What a behaviour is told about the frame that it takes part in.
struct FrameData
{
    Director* director = nullptr;
    /// The object bound to the track: a scene object or a component, or absent.
    Ref<Object> binding;
    /// Seconds of timeline time since the last evaluation; 0 when the time was set or the scale is 0.
    double deltaTime = 0;
    /// The timeline's time.
    double time = 0;
    /// For a clip: its weight, local time and duration. For a mixer: weight 1 and the track's whole span.
    PlayableInput self;
    /// The clips of the track, in track order; empty for a clip.
    std::span<const PlayableInput> inputs;
    /// False when the director evaluates while paused or stopped.
    bool playing = false;
    /// The index of the track in its timeline, and a number that tells this run's track instances apart.
    int trackIndex = -1;
    int trackInstanceID = 0;
};

/// Game code that a timeline runs: a clip's behaviour while the clip plays, or a track's mixer every frame. Made afresh
/// for each play of a director, by the track (the mixer, first) and then by each clip's asset.
class PlayableBehaviour : public Object
{
public:
    /// When the graph is built, before the first frame.
    virtual void OnGraphStart(const FrameData& /*frame*/) {}
    /// When the graph ends: at the natural end, a stop, a skip to the end, or the director's destruction.
    virtual void OnGraphStop(const FrameData& /*frame*/) {}
    /// A clip: when the timeline's time enters it while playing.
    virtual void OnBehaviourPlay(const FrameData& /*frame*/) {}
    /// A clip: when the time leaves it, the director pauses or the graph ends.
    virtual void OnBehaviourPause(const FrameData& /*frame*/) {}
    /// A clip: each frame that the time lies within it. A mixer: each frame, after the clips of its track.
    virtual void ProcessFrame(const FrameData& /*frame*/) {}

    static void Describe(TypeBuilder<PlayableBehaviour>& type);
};

} // namespace Engine
