#pragma once

#include "framework/core/Vocabulary.h"

#include "engine/timeline/PlayableBehaviour.h"

namespace Engine
{
class Texture;
}

namespace Ovix
{

class MainCamera;

/// Has the main camera draw a camera-fade track's texture at its clip's weight: the later of two overlapping clips.
class CameraFadeMixer : public Engine::PlayableBehaviour
{
public:
    struct ClipInfo
    {
        Ref<Engine::Texture> overlayTexture;
        float weight = 0;
        double localTime = 0;
        double duration = 0;
    };

    void ProcessFrame(const Engine::FrameData& frame) override;
    void OnGraphStop(const Engine::FrameData& frame) override;

    Ref<Ovix::MainCamera> MainCamera() const;
};

} // namespace Ovix
