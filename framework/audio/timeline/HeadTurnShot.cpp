/*
 * Turns a head-turn clip asset into the behaviour that its track's mixer reads, resolving the
 * target's name to a scene Transform.
 */
#include "framework/audio/timeline/HeadTurnShot.h"

#include "framework/audio/timeline/HeadTurnPlayableBehaviour.h"
#include "framework/audio/timeline/TimelineClips.h"

namespace Ovix
{

std::shared_ptr<Engine::PlayableBehaviour> HeadTurnShot::CreatePlayable(Engine::Director& owner)
{
    auto behaviour = std::make_shared<HeadTurnPlayableBehaviour>();
    // An empty or unresolved name leaves the target empty; IsValid is then false and the mixer
    // passes over the clip.
    behaviour->headTurnTarget = TimelineClips::Resolve<Transform>(owner, headTurnTarget, "HeadTurnShot.headTurnTarget");
    behaviour->headTurnOffset = localSpaceOffset;
    return behaviour;
}

void HeadTurnShot::Describe(TypeBuilder<HeadTurnShot>& type)
{
    type.Base<Engine::PlayableAsset>()
        .Field("headTurnTarget", &HeadTurnShot::headTurnTarget)
        .Field("localSpaceOffset", &HeadTurnShot::localSpaceOffset);
}
ENGINE_REGISTER(HeadTurnShot);

} // namespace Ovix
