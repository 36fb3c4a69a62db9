/*
 * Makes the mixer for a head-turn track; the binding is ignored here because HeadTurnMixer takes
 * it from the frame data.
 */
#include "framework/audio/timeline/HeadTurnTrack.h"

#include "framework/audio/timeline/HeadTurnMixer.h"

namespace Ovix
{

std::shared_ptr<Engine::PlayableBehaviour> HeadTurnTrack::CreateTrackMixer(Engine::Director&, Ref<Object>, int)
{
    return std::make_shared<HeadTurnMixer>();
}

void HeadTurnTrack::Describe(TypeBuilder<HeadTurnTrack>& type)
{
    type.Base<Engine::TrackAsset>();
}
ENGINE_REGISTER(HeadTurnTrack);

} // namespace Ovix
