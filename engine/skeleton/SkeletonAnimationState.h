#pragma once

#include "engine/skeleton/TrackEntry.h"

namespace Engine
{

class Skeleton;

/// Plays a skeleton's animations on numbered tracks, each over the ones below it: an entry set on a track mixes in over
/// what played there, queued entries follow one another, and the empty animation mixes a track back out to what lies
/// below. A track whose mix to empty has ended is empty again.
class SkeletonAnimationState
{
public:
    /// No track number reaches this; a larger one is refused.
    static constexpr int maxTracks = 64;

    SkeletonAnimationState() = default;
    explicit SkeletonAnimationState(Ref<SkeletonData> data) : data(data) {}

    const Ref<SkeletonData>& Data() const { return data; }

    /// Plays the animation on the track at once, mixing from what played there, and drops what was queued. Null, after
    /// one warning for the name, when the skeleton lacks it; the track is then left as it was.
    std::shared_ptr<TrackEntry> SetAnimation(int trackIndex, std::string_view animationName, bool loop);
    /// Queues the animation behind the last entry of the track, to start `delay` seconds after that entry starts; a
    /// delay of 0 or less counts from that entry's end, less the mix. On an empty track it plays at once.
    std::shared_ptr<TrackEntry> AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay);
    /// Mixes the track out over `mixDuration` seconds to what lies below it, and empties it when the mix ends.
    std::shared_ptr<TrackEntry> SetEmptyAnimation(int trackIndex, float mixDuration);
    /// Null for an empty track.
    std::shared_ptr<TrackEntry> GetCurrent(int trackIndex) const;

    /// Moves every track's time on, starts queued entries that are due and ends mixes that are done.
    void Update(float deltaTime);
    /// Poses the bones from their rest pose through every track, and sets the attachments that the playing entries key;
    /// the slots of an entry that has mixed out go back to their rest attachment, and a slot that no entry keys keeps
    /// whatever attachment it had.
    void Apply(Skeleton& skeleton) const;

private:
    std::shared_ptr<TrackEntry> NewEntry(int trackIndex, const SkeletonData::Animation* animation, bool loop,
                                         const TrackEntry* after) const;
    std::shared_ptr<TrackEntry> Queue(int trackIndex, std::shared_ptr<TrackEntry> entry, float delay);
    void ApplyMixed(const TrackEntry& entry, float weight, bool keysAttachments, Skeleton& skeleton) const;
    const SkeletonData::Animation* Find(std::string_view name) const;
    bool ValidTrack(int trackIndex) const;
    void Start(int trackIndex, std::shared_ptr<TrackEntry> entry);
    void Advance(TrackEntry& entry, float deltaTime);
    static void ResetKeyedSlots(const SkeletonData::Animation& animation, Skeleton& skeleton);
    void ApplyEntry(const TrackEntry& entry, float alpha, bool keysAttachments, Skeleton& skeleton) const;

    Ref<SkeletonData> data;
    std::vector<std::shared_ptr<TrackEntry>> tracks;
    /// Animations whose mix out ended since the last Apply, whose slots go back to rest.
    mutable std::vector<const SkeletonData::Animation*> mixedOut;
};

} // namespace Engine
