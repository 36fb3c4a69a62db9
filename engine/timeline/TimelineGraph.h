#pragma once

#include "engine/timeline/PlayableBehaviour.h"

#include <memory>
#include <vector>

namespace Engine
{

class Director;
class TimelineAsset;
class TrackAsset;

/// One play of a timeline asset by a director: the mixers and clip behaviours that its tracks made, and which clips
/// the time lies in.
class TimelineGraph
{
public:
    /// Makes every track's mixer, then every clip's behaviour, then starts them all.
    TimelineGraph(Director& director, const TimelineAsset& asset);

    /// Evaluates the tracks that move objects, then the others, at the director's time.
    void Evaluate(double deltaTime, bool playing);
    /// The clips under the time hear OnBehaviourPause, and the mixers process a frame as not playing.
    void Pause();
    /// The clips under the time hear OnBehaviourPause, so that they play afresh on the next round of a loop.
    void Rewind();
    /// Every clip under the time hears OnBehaviourPause, then every behaviour OnGraphStop.
    void Stop();

private:
    struct Track
    {
        std::shared_ptr<TrackAsset> asset;
        int index = -1;
        int instanceID = 0;
        Ref<Object> binding;
        std::shared_ptr<PlayableBehaviour> mixer;
        std::vector<std::shared_ptr<PlayableBehaviour>> clips;
        std::vector<PlayableInput> inputs;
        /// Which clips heard OnBehaviourPlay last, and which the time lies in now.
        std::vector<bool> active;
        std::vector<bool> inside;
    };

    Director& director;
    double duration = 0;
    std::vector<Track> tracks;

    void PauseClips();
    FrameData Frame(const Track& track, double deltaTime, bool playing) const;
    void UpdateInputs(Track& track, double time) const;
    void EvaluateTrack(Track& track, double deltaTime, bool playing);
};

} // namespace Engine
