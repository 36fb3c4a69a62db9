/*
 * Holds the common part of all tracks: instance IDs, the default of no mixer, the length and the
 * registered fields. Both constructors draw from one counter, so a copied track never shares the
 * ID of its source.
 */
#include "engine/timeline/TrackAsset.h"

#include "engine/timeline/PlayableAsset.h"
#include "engine/timeline/PlayableBehaviour.h"

#include "engine/core/RunLocal.h"

#include <algorithm>

namespace Engine
{

namespace
{

RunLocal<int> lastInstanceID;

} // namespace

TrackAsset::TrackAsset() : instanceID(++*lastInstanceID) {}

// The list of clips is copied, but each clip's asset is a shared pointer, so both tracks refer to
// the same assets and a change to one shows in both.
TrackAsset::TrackAsset(const TrackAsset& other)
    : Object(other), name(other.name), muted(other.muted), clips(other.clips), instanceID(++*lastInstanceID)
{}

void TimelineClip::Describe(TypeBuilder<TimelineClip>& type)
{
    type.Field("displayName", &TimelineClip::displayName)
        .Field("start", &TimelineClip::start)
        .Field("duration", &TimelineClip::duration)
        .Field("easeInDuration", &TimelineClip::easeInDuration)
        .Field("easeOutDuration", &TimelineClip::easeOutDuration)
        .Field("clipIn", &TimelineClip::clipIn)
        .Field("asset", &TimelineClip::asset);
}

// TimelineGraph accepts a null mixer and skips its callbacks, while the track's clips still run.
std::shared_ptr<PlayableBehaviour> TrackAsset::CreateTrackMixer(Director&, Ref<Object>, int)
{
    return nullptr;
}

double TrackAsset::Duration() const
{
    // An empty track lasts 0 seconds. The largest end is taken rather than the last clip's: clips
    // at 0 to 5 and 1 to 3 give 5.
    double end = 0;
    for (const TimelineClip& clip : clips)
        end = std::max(end, clip.End());
    return end;
}

void TrackAsset::Describe(TypeBuilder<TrackAsset>& type)
{
    type.Field("name", &TrackAsset::name).Field("muted", &TrackAsset::muted).Field("clips", &TrackAsset::clips);
}
ENGINE_REGISTER(TrackAsset);

} // namespace Engine
