/*
 * Turns the clip asset into a playable behaviour that carries its texture for the track's mixer.
 */
#include "framework/audio/timeline/CameraFadeShot.h"

#include "framework/audio/timeline/CameraFadePlayableBehaviour.h"

#include "engine/render/Texture.h"

namespace Ovix
{

std::shared_ptr<Engine::PlayableBehaviour> CameraFadeShot::CreatePlayable(Engine::Director&)
{
    auto behaviour = std::make_shared<CameraFadePlayableBehaviour>();
    // Both refer to the same texture; assigning another to the asset later leaves this behaviour
    // unchanged.
    behaviour->overlayTexture = overlayTexture;
    return behaviour;
}

void CameraFadeShot::Describe(TypeBuilder<CameraFadeShot>& type)
{
    type.Base<Engine::PlayableAsset>().Field("overlayTexture", &CameraFadeShot::overlayTexture);
}
ENGINE_REGISTER(CameraFadeShot);

} // namespace Ovix
