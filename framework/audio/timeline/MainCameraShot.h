#pragma once

#include "framework/core/Vocabulary.h"

#include "engine/timeline/PlayableAsset.h"

namespace Ovix
{

/// A clip of a main-camera track: the game camera to look through, and how hard it shakes.
class MainCameraShot : public Engine::PlayableAsset
{
public:
    /// The name in the director's reference table of a game camera in the scene.
    std::string gameCamera;
    float shakeIntensity = 0;
    /// From the track.
    bool callCustomEvents = false;
    bool setsCameraAfterRunning = false;

    std::shared_ptr<Engine::PlayableBehaviour> CreatePlayable(Engine::Director& owner) override;

    static void Describe(TypeBuilder<MainCameraShot>& type);
};

} // namespace Ovix
