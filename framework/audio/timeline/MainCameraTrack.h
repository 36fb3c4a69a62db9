#pragma once

#include "framework/core/Vocabulary.h"

#include "engine/timeline/TrackAsset.h"

namespace Ovix
{

/// A cutscene track that takes over the main camera: each clip names a game camera, and overlapping clips blend.
///
///     {"type": "MainCameraTrack", "callCustomEvents": true, "clips": [
///       {"start": 0, "duration": 3, "asset": {"type": "MainCameraShot", "gameCamera": "Close-up"}}]}
class MainCameraTrack : public Engine::TrackAsset
{
public:
    /// Camera switches are reported through the event hub.
    bool callCustomEvents = false;
    /// The main camera stays with the last camera once the timeline has fully reached it.
    bool setsCameraAfterRunning = false;

    /// Hands both flags to every clip, then makes the mixer.
    std::shared_ptr<Engine::PlayableBehaviour> CreateTrackMixer(Engine::Director& director, Ref<Object> binding,
                                                                int inputCount) override;

    static void Describe(TypeBuilder<MainCameraTrack>& type);
};

} // namespace Ovix
