/*
 * Builds the mixer for a track of position clips and registers the track type. The mixer receives
 * plain pointers to the clip assets, so the track's clips must outlive it.
 */
#include "engine/timeline/PositionTrack.h"

#include "engine/core/Log.h"
#include "engine/timeline/Director.h"
#include "engine/timeline/PositionClip.h"
#include "engine/timeline/PositionMixer.h"

#include <fmt/format.h>

namespace Engine
{

std::shared_ptr<PlayableBehaviour> PositionTrack::CreateTrackMixer(Director& director, Ref<Object> binding, int)
{
    // Only a warning: the mixer is still made, and its ProcessFrame returns early while there is
    // no transform.
    if (!PositionMixer::BoundTransform(binding))
        Log::Warning(fmt::format("{}: Director: position track \"{}\" is bound to no object", director.Name(), name),
                     Ref<Object>(&director));
    // A clip with no asset or another kind of asset becomes a null entry rather than being
    // dropped, which keeps the indexes equal to those of the frame's inputs.
    std::vector<const PositionClip*> positions;
    for (const TimelineClip& clip : clips)
        positions.push_back(dynamic_cast<const PositionClip*>(clip.asset.get()));
    return std::make_shared<PositionMixer>(std::move(positions), localSpace);
}

void PositionTrack::Describe(TypeBuilder<PositionTrack>& type)
{
    type.Base<TrackAsset>().Field("localSpace", &PositionTrack::localSpace);
}
ENGINE_REGISTER(PositionTrack);

} // namespace Engine
