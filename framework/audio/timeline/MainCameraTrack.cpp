/*
 * Makes the main-camera track's mixer and passes the track's two flags down to its shots, from
 * which they reach the mixer through the clip behaviours.
 */
#include "framework/audio/timeline/MainCameraTrack.h"

#include "framework/audio/timeline/MainCameraMixer.h"
#include "framework/audio/timeline/MainCameraShot.h"

namespace Ovix
{

std::shared_ptr<Engine::PlayableBehaviour> MainCameraTrack::CreateTrackMixer(Engine::Director&, Ref<Object>, int)
{
    // CreatePlayable copies these flags, so they must be written before the shots make their
    // behaviours.
    for (Engine::TimelineClip& clip : clips)
        if (auto* shot = dynamic_cast<MainCameraShot*>(clip.asset.get()))
        {
            shot->callCustomEvents = callCustomEvents;
            shot->setsCameraAfterRunning = setsCameraAfterRunning;
        }
    return std::make_shared<MainCameraMixer>();
}

void MainCameraTrack::Describe(TypeBuilder<MainCameraTrack>& type)
{
    type.Base<Engine::TrackAsset>()
        .Field("callCustomEvents", &MainCameraTrack::callCustomEvents)
        .Field("setsCameraAfterRunning", &MainCameraTrack::setsCameraAfterRunning);
}
ENGINE_REGISTER(MainCameraTrack);

} // namespace Ovix
