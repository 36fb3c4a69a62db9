#pragma once

#include "framework/core/Vocabulary.h"

#include "engine/timeline/PlayableBehaviour.h"

namespace Ovix
{

class _Camera;
class MainCamera;

/// Blends the main camera between the cameras of a main-camera track's first two active clips each frame, reports
/// switches when asked, and may leave the main camera on the last camera.
class MainCameraMixer : public Engine::PlayableBehaviour
{
public:
    struct ClipInfo
    {
        Ref<_Camera> camera;
        float weight = 0;
        float shakeIntensity = 0;
        double localTime = 0;
        double duration = 0;
    };

    /// The camera last reported as switched to.
    Ref<_Camera> lastFrameCamera;
    bool callCustomEvents = false;
    bool setsCameraAfterRunning = false;

    void ProcessFrame(const Engine::FrameData& frame) override;
    void OnGraphStop(const Engine::FrameData& frame) override;

    Ref<Ovix::MainCamera> MainCamera() const;
};

} // namespace Ovix
