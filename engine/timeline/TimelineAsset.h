#pragma once

#include "engine/assets/Asset.h"

#include <memory>
#include <vector>

namespace Engine
{

class TrackAsset;

/// How long a timeline is.
enum class DurationMode
{
    /// To the end of its last clip.
    BasedOnClips = 0,
    FixedLength = 1,
};

/// A cutscene laid out as tracks of clips, which a director plays against the objects of a scene.
///
///     {"type": "TimelineAsset", "tracks": [
///       {"type": "PositionTrack", "name": "Hero moves",
///        "clips": [{"start": 0, "duration": 2, "asset": {"type": "PositionClip", "to": [-4, 0, 0]}}]},
///       {"type": "CameraFadeTrack", "clips": [{"start": 2, "duration": 1, "easeInDuration": 1,
///                                              "asset": {"type": "CameraFadeShot", "overlayTexture":
///                                              "art/black.png"}}]}]}
class TimelineAsset : public Asset
{
public:
    DurationMode durationMode = DurationMode::BasedOnClips;
    /// Seconds, for FixedLength.
    double fixedDuration = 0;
    std::vector<std::shared_ptr<TrackAsset>> tracks;

    /// Seconds.
    double Duration() const;
    /// The output tracks, in order; absent entries are skipped.
    int TrackCount() const { return static_cast<int>(tracks.size()); }

    static void Describe(TypeBuilder<TimelineAsset>& type);
};

} // namespace Engine
