/*
 * Supplies the track's mixer, which needs neither director nor binding because it looks up the
 * main camera itself.
 */
#include "framework/audio/timeline/CameraFadeTrack.h"

#include "framework/audio/timeline/CameraFadeMixer.h"

namespace Ovix
{

std::shared_ptr<Engine::PlayableBehaviour> CameraFadeTrack::CreateTrackMixer(Engine::Director&, Ref<Object>, int)
{
    return std::make_shared<CameraFadeMixer>();
}

void CameraFadeTrack::Describe(TypeBuilder<CameraFadeTrack>& type)
{
    type.Base<Engine::TrackAsset>();
}
ENGINE_REGISTER(CameraFadeTrack);

} // namespace Ovix
