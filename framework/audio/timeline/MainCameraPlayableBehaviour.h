#pragma once

#include "framework/core/Vocabulary.h"

#include "engine/timeline/PlayableBehaviour.h"

namespace Ovix
{

class _Camera;

/// A main-camera clip's camera and shake for this play of the timeline; the track's mixer reads it.
class MainCameraPlayableBehaviour : public Engine::PlayableBehaviour
{
public:
    Ref<_Camera> gameCamera;
    float shakeIntensity = 0;
    bool callCustomEvents = false;
    bool setsCameraAfterRunning = false;

    bool IsValid() const { return static_cast<bool>(gameCamera); }
};

} // namespace Ovix
