/*
 * Builds a main-camera clip's behaviour from its asset, resolving the camera name to a scene
 * _Camera and copying the shake and flags.
 */
#include "framework/audio/timeline/MainCameraShot.h"

#include "framework/audio/timeline/MainCameraPlayableBehaviour.h"
#include "framework/audio/timeline/TimelineClips.h"
#include "framework/camera/_Camera.h"

namespace Ovix
{

std::shared_ptr<Engine::PlayableBehaviour> MainCameraShot::CreatePlayable(Engine::Director& owner)
{
    auto behaviour = std::make_shared<MainCameraPlayableBehaviour>();
    // Without a camera the behaviour is not valid, so the mixer leaves the clip out of the blend,
    // though it still reads the two flags from it.
    behaviour->gameCamera = TimelineClips::Resolve<_Camera>(owner, gameCamera, "MainCameraShot.gameCamera");
    behaviour->shakeIntensity = shakeIntensity;
    behaviour->callCustomEvents = callCustomEvents;
    behaviour->setsCameraAfterRunning = setsCameraAfterRunning;
    return behaviour;
}

void MainCameraShot::Describe(TypeBuilder<MainCameraShot>& type)
{
    type.Base<Engine::PlayableAsset>()
        .Field("gameCamera", &MainCameraShot::gameCamera)
        .Field("shakeIntensity", &MainCameraShot::shakeIntensity)
        .Field("callCustomEvents", &MainCameraShot::callCustomEvents)
        .Field("setsCameraAfterRunning", &MainCameraShot::setsCameraAfterRunning);
}
ENGINE_REGISTER(MainCameraShot);

} // namespace Ovix
