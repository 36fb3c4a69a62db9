#include "framework/camera/GameCameraData.h"
#include "framework/camera/MainCamera.h"
#include "framework/camera/_Camera.h"

namespace Ovix
{

namespace
{

/// A timeline's shake intensity becomes this much of the main camera's.
constexpr float timelineShakeFactor = 0.2f;

} // namespace

void MainCamera::SetTimelineOverride(Ref<_Camera> first, Ref<_Camera> second, float secondWeight,
                                     float shakeIntensityOfClips)
{
    if (!currentFrameCameraData)
        currentFrameCameraData = std::make_shared<GameCameraData>(*this);
    if (!timelineOverride)
    {
        if (first)
            first->MoveCameraInstant();
        if (second)
            second->MoveCameraInstant();
        timelineOverride = true;
    }

    // The start, intensity and length of the last shake stay, so that the shake step recomputes from them next.
    if (shakeIntensityOfClips > 0)
    {
        shakeEffect = CameraShakeEffect::TranslateAndRotate;
        shakeIntensity = shakeIntensityOfClips * timelineShakeFactor;
    }
    else
        shakeIntensity = 0;
    shakeCurve = {};

    if (!first && !second)
    {
        timelineOverride = false;
        shakeIntensity = 0;
        return;
    }
    if (!first)
    {
        // The snapshot is the attached camera's, taken anew each late frame; the blend is applied and not kept, or an
        // easing clip would blend from its own last frame.
        const float eased = AdvGame::Interpolate(secondWeight, MoveMethod::Linear, nullptr);
        const std::shared_ptr<GameCameraData> blend =
            currentFrameCameraData->CreateMix(std::make_shared<GameCameraData>(*second), eased, false);
        ApplySnapshot(*blend);
        return;
    }
    if (!second)
    {
        ApplySnapshot(GameCameraData(*first));
        return;
    }
    const std::shared_ptr<GameCameraData> blend = std::make_shared<GameCameraData>(*first)->CreateMix(
        std::make_shared<GameCameraData>(*second), AdvGame::Interpolate(secondWeight, MoveMethod::Linear, nullptr),
        false);
    ApplySnapshot(*blend);
}

void MainCamera::ReleaseTimelineOverride()
{
    timelineOverride = false;
    shakeIntensity = 0;
}

void MainCamera::SetTimelineFadeOverride(Ref<Engine::Texture> texture, float weight)
{
    if (!texture)
    {
        timelineFadeOverride = false;
        return;
    }
    timelineFadeTexture = texture;
    timelineFadeOverride = true;
    timelineFadeWeight = weight;
}

void MainCamera::ReleaseTimelineFadeOverride()
{
    timelineFadeOverride = false;
}

} // namespace Ovix
