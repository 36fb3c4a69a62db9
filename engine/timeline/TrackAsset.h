#pragma once

#include "engine/core/TypeInfo.h"

#include <memory>
#include <vector>

namespace Engine
{

class Director;
class PlayableAsset;
class PlayableBehaviour;

/// One clip on a track: when it plays, how it eases in and out, and the asset that makes its behaviour.
struct TimelineClip
{
    std::string displayName;
    /// Seconds of timeline time.
    double start = 0;
    double duration = 1;
    /// Seconds over which the weight rises from 0 at the start and falls to 0 at the end. Where the clip overlaps the
    /// one before it, the overlap is the blend instead and the two weights sum to 1.
    double easeInDuration = 0;
    double easeOutDuration = 0;
    /// Seconds into the clip's own time at its start.
    double clipIn = 0;
    std::shared_ptr<PlayableAsset> asset;

    double End() const { return start + duration; }

    static void Describe(TypeBuilder<TimelineClip>& type);
};

/// A row of clips on a timeline, bound by the director to one object. A kind of track makes the mixer that combines
/// its clips each frame; the plain track has none, and its clips act alone.
///
///     {"type": "SpeechTrack", "name": "Hero speaks", "speakerConstantID": 12,
///      "clips": [{"start": 0, "duration": 1, "asset": {"type": "SpeechPlayableClip", ...}}]}
class TrackAsset : public Object
{
public:
    std::string name;
    /// A muted track is not evaluated.
    bool muted = false;
    /// In order of start.
    std::vector<TimelineClip> clips;

    TrackAsset();
    /// A copy is a track of its own, with its own instance ID.
    TrackAsset(const TrackAsset& other);
    /// Takes the other's fields and keeps its own instance ID.
    TrackAsset& operator=(const TrackAsset& other);

    const std::string& Name() const override { return name; }
    /// Tells the tracks of a run apart.
    int InstanceID() const { return instanceID; }

    /// Made for each play of a director, before the clips' behaviours, so that a track may hand its settings to its
    /// clip assets first. `binding` is the object bound to the track.
    virtual std::shared_ptr<PlayableBehaviour> CreateTrackMixer(Director& director, Ref<Object> binding,
                                                                int inputCount);
    /// Tracks that move objects are evaluated before the others each frame, so that those see this frame's moves.
    virtual bool EvaluatesFirst() const { return false; }
    /// The end of the last clip.
    double Duration() const;

    static void Describe(TypeBuilder<TrackAsset>& type);

private:
    int instanceID = 0;
};

} // namespace Engine
