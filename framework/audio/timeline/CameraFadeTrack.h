#pragma once

#include "framework/core/Vocabulary.h"

#include "engine/timeline/TrackAsset.h"

namespace Ovix
{

/// A cutscene track that lays a texture over the view, each clip's weight its opacity.
///
///     {"type": "CameraFadeTrack", "clips": [{"start": 4, "duration": 1, "easeInDuration": 1,
///                                           "asset": {"type": "CameraFadeShot", "overlayTexture": "art/black.png"}}]}
class CameraFadeTrack : public Engine::TrackAsset
{
public:
    std::shared_ptr<Engine::PlayableBehaviour> CreateTrackMixer(Engine::Director& director, Ref<Object> binding,
                                                                int inputCount) override;

    static void Describe(TypeBuilder<CameraFadeTrack>& type);
};

} // namespace Ovix
