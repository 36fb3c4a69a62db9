/*
 * Works out how long a timeline lasts, from a fixed setting or from its tracks, and registers its
 * fields.
 */
#include "engine/timeline/TimelineAsset.h"

#include "engine/timeline/TrackAsset.h"

#include <algorithm>

namespace Engine
{

double TimelineAsset::Duration() const
{
    // A negative fixed length counts as 0, and the clips are not consulted at all.
    if (durationMode == DurationMode::FixedLength)
        return std::max(0.0, fixedDuration);
    // A timeline without tracks lasts 0 seconds. Muted tracks still count towards the length.
    double end = 0;
    for (const std::shared_ptr<TrackAsset>& track : tracks)
        if (track)
            end = std::max(end, track->Duration());
    return end;
}

void TimelineAsset::Describe(TypeBuilder<TimelineAsset>& type)
{
    type.Field("durationMode", &TimelineAsset::durationMode)
        .Field("fixedDuration", &TimelineAsset::fixedDuration)
        .Field("tracks", &TimelineAsset::tracks);
}
ENGINE_REGISTER(TimelineAsset);

} // namespace Engine
