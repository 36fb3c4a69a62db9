/*
 * Keeps a stack of tracks, each with a current entry, a queue of entries behind it and a chain of
 * entries it is still mixing from. Update moves time on, starts queued entries and ends finished
 * mixes; Apply then writes the pose from the lowest track up, so higher tracks have the last word.
 * Bones are rebuilt from rest on each Apply, while slots keep their attachments until something
 * keys or resets them. For that reason Update notes the animations that have mixed out, and the
 * next Apply clears up their slots.
 */
#include "engine/skeleton/SkeletonAnimationState.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/skeleton/Skeleton.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine
{

namespace
{

/// Below this share of a mix the entry taking over shows its attachments; above it, the one it takes over from.
constexpr float attachmentThreshold = 0.5f;

float Lerp(float from, float to, float weight)
{
    return from + (to - from) * weight;
}

} // namespace

const SkeletonData::Animation* SkeletonAnimationState::Find(std::string_view name) const
{
    const SkeletonData::Animation* animation = data ? data->FindAnimation(name) : nullptr;
    if (!animation)
        Log::WarningOnce(fmt::format("{}: no animation named \"{}\"", data ? data->SourcePath() : "skeleton", name));
    return animation;
}

// Checked before an index reaches Start, which grows the track list to fit it; a negative one
// would turn into a huge size there.
bool SkeletonAnimationState::ValidTrack(int trackIndex) const
{
    if (trackIndex >= 0 && trackIndex < maxTracks)
        return true;
    Log::WarningOnce(fmt::format("Skeleton animation: track {} is not between 0 and {}", trackIndex, maxTracks - 1));
    return false;
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::NewEntry(int trackIndex, const SkeletonData::Animation* animation,
                                                             bool loop, const TrackEntry* after) const
{
    auto entry = std::make_shared<TrackEntry>();
    entry->animation = animation;
    entry->trackIndex = trackIndex;
    entry->loop = loop;
    // The mix time depends on the pair, outgoing animation first. With nothing before it, the
    // entry keeps its default mixDuration.
    if (after && data)
        entry->mixDuration = data->GetMix(after->AnimationName(), animation->name);
    return entry;
}

// Makes the entry current and keeps the one it replaces as the source of the mix.
void SkeletonAnimationState::Start(int trackIndex, std::shared_ptr<TrackEntry> entry)
{
    if (trackIndex >= int(tracks.size()))
        tracks.resize(std::size_t(trackIndex) + 1);
    std::shared_ptr<TrackEntry>& current = tracks[trackIndex];
    // Drops whatever was queued behind the outgoing entry. When Update starts a queued entry, that
    // entry's own next is untouched, so the rest of the queue lives on.
    if (current)
        current->next = nullptr;
    entry->mixingFrom = std::move(current);
    entry->mixTime = 0;
    current = std::move(entry);
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::SetAnimation(int trackIndex, std::string_view animationName,
                                                                 bool loop)
{
    if (!ValidTrack(trackIndex))
        return nullptr;
    const SkeletonData::Animation* animation = Find(animationName);
    if (!animation)
        return nullptr;
    std::shared_ptr<TrackEntry> entry = NewEntry(trackIndex, animation, loop, GetCurrent(trackIndex).get());
    Start(trackIndex, entry);
    return entry;
}

// Fades out what the track plays over the given time, a negative one counting as 0, instead of the
// data's mix for a pair. Update frees the track afterwards.
std::shared_ptr<TrackEntry> SkeletonAnimationState::SetEmptyAnimation(int trackIndex, float mixDuration)
{
    if (!ValidTrack(trackIndex))
        return nullptr;
    std::shared_ptr<TrackEntry> entry = NewEntry(trackIndex, &TrackEntry::EmptyAnimation(), false, nullptr);
    entry->mixDuration = std::max(0.f, mixDuration);
    Start(trackIndex, entry);
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::Queue(int trackIndex, std::shared_ptr<TrackEntry> entry,
                                                          float delay)
{
    TrackEntry* last = GetCurrent(trackIndex).get();
    if (!last)
    {
        // An empty track has nothing to wait for, so the entry starts at once and the delay is
        // ignored.
        Start(trackIndex, entry);
        return entry;
    }
    while (last->next)
        last = last->next.get();
    // A delay of 0 or less counts back from the end of the previous animation, less the mix, so
    // that the mix ends as that animation does. With duration 2 and mix 0.2, delay 0 gives 1.8 and
    // delay -0.5 gives 1.3. Changing the returned entry's mixDuration later does not move this
    // start.
    if (delay <= 0)
        delay = std::max(0.f, last->Animation().Duration() - entry->mixDuration + delay);
    // Measured on the previous entry's trackTime, not from the moment of queueing.
    entry->delay = delay;
    last->next = entry;
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::AddAnimation(int trackIndex, std::string_view animationName,
                                                                 bool loop, float delay)
{
    if (!ValidTrack(trackIndex))
        return nullptr;
    const SkeletonData::Animation* animation = Find(animationName);
    if (!animation)
        return nullptr;
    // The mix is looked up against the last entry in the queue, the one this entry will replace,
    // and must be known before Queue works out the delay.
    const TrackEntry* last = GetCurrent(trackIndex).get();
    while (last && last->next)
        last = last->next.get();
    return Queue(trackIndex, NewEntry(trackIndex, animation, loop, last), delay);
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::GetCurrent(int trackIndex) const
{
    if (trackIndex < 0 || trackIndex >= int(tracks.size()))
        return nullptr;
    return tracks[trackIndex];
}

void SkeletonAnimationState::Advance(TrackEntry& entry, float deltaTime)
{
    // The entry's timeScale speeds its animation but not its mix: at timeScale 2, a step of 0.1
    // adds 0.2 to trackTime and 0.1 to mixTime.
    entry.trackTime += deltaTime * entry.timeScale;
    if (!entry.mixingFrom)
        return;
    entry.mixTime += deltaTime;
    // A mixDuration of 0 ends the mix on the first step.
    if (entry.mixTime >= entry.mixDuration)
    {
        // Walks the whole chain, because dropping mixingFrom lets go of every older entry behind
        // it as well. The size limit keeps the list short when Update runs many times without an
        // Apply.
        for (const TrackEntry* from = entry.mixingFrom.get(); from; from = from->mixingFrom.get())
            if (!from->animation->slots.empty() && mixedOut.size() < std::size_t(maxTracks))
                mixedOut.push_back(from->animation);
        entry.mixingFrom = nullptr;
    }
    else
        Advance(*entry.mixingFrom, deltaTime);
}

void SkeletonAnimationState::Update(float deltaTime)
{
    for (std::size_t track = 0; track < tracks.size(); ++track)
    {
        if (!tracks[track])
            continue;
        // An entry that is due starts in this update and takes its share of it, so that an entry queued with no delay
        // behind an empty track is current after one update and its mix set after queueing holds.
        if (const std::shared_ptr<TrackEntry> next = tracks[track]->next;
            next && tracks[track]->trackTime >= next->delay)
            Start(int(track), next);
        // Taken only after Start, which may have just replaced the track's entry.
        TrackEntry& entry = *tracks[track];
        Advance(entry, deltaTime);
        // The fade is over and nothing waits, so the track is freed and the next animation set on
        // it starts without mixing.
        if (entry.IsEmptyAnimation() && !entry.next && !entry.mixingFrom && entry.trackTime >= entry.mixDuration)
            tracks[track] = nullptr;
    }
}

void SkeletonAnimationState::Apply(Skeleton& skeleton) const
{
    // Entries blend from the bone's present value, so without this reset each frame would build on
    // the last one's pose.
    skeleton.SetBonesToSetupPose();
    // Comes before the tracks are applied, so that an entry still playing can key the same slots
    // again.
    for (const SkeletonData::Animation* animation : mixedOut)
        ResetKeyedSlots(*animation, skeleton);
    mixedOut.clear();
    for (const std::shared_ptr<TrackEntry>& entry : tracks)
        if (entry)
            ApplyMixed(*entry, 1, true, skeleton);
}

// Applies the chain from the oldest entry to the newest, each blending over the result so far.
// With rest 0, an outgoing value of 40, an incoming one of 80 and alpha 0.25, the bone goes to 30
// and then to 42.5. Attachments cannot be blended, so one side keys them: the outgoing entry while
// alpha is below 0.5, the incoming one from 0.5 on.
void SkeletonAnimationState::ApplyMixed(const TrackEntry& entry, float weight, bool keysAttachments,
                                        Skeleton& skeleton) const
{
    const float alpha = entry.MixAlpha();
    if (entry.mixingFrom)
    {
        ApplyMixed(*entry.mixingFrom, weight * (1 - alpha), keysAttachments && alpha < attachmentThreshold, skeleton);
        // Past the threshold what the entry mixing out keyed goes back to rest, unless this entry keys it too.
        if (keysAttachments && alpha >= attachmentThreshold)
            ResetKeyedSlots(entry.mixingFrom->Animation(), skeleton);
    }
    ApplyEntry(entry, weight * alpha, keysAttachments && (!entry.mixingFrom || alpha >= attachmentThreshold), skeleton);
}

void SkeletonAnimationState::ResetKeyedSlots(const SkeletonData::Animation& animation, Skeleton& skeleton)
{
    for (const SkeletonData::SlotTimeline& timeline : animation.slots)
    {
        const int slot = skeleton.FindSlotIndex(timeline.slot);
        if (slot < 0)
            continue;
        const std::string& rest = skeleton.Slots()[slot].data->attachment;
        // The rest attachment may be none, which clears the slot.
        skeleton.Slots()[slot].SetAttachment(rest.empty() ? nullptr : skeleton.GetAttachment(slot, rest));
    }
}

void SkeletonAnimationState::ApplyEntry(const TrackEntry& entry, float alpha, bool keysAttachments,
                                        Skeleton& skeleton) const
{
    const SkeletonData::Animation& animation = entry.Animation();
    const float time = entry.AnimationTime();
    // Both sides name a string that lives on: a temporary on either side would copy the path every frame.
    static const std::string noFile;
    const std::string& file = data ? data->SourcePath() : noFile;
    // Attachments further down do not depend on this weight, only on keysAttachments.
    if (alpha > 0)
        for (const SkeletonData::BoneTimeline& timeline : animation.bones)
        {
            const int index = skeleton.FindBoneIndex(timeline.bone);
            if (index < 0)
            {
                Log::WarningOnce(fmt::format("{}: {}: no bone named \"{}\"", file, animation.name, timeline.bone));
                continue;
            }
            Skeleton::Bone& bone = skeleton.Bones()[index];
            if (!timeline.rotate.keys.empty())
                bone.rotation = Lerp(bone.rotation, bone.data->rotation + timeline.rotate.Evaluate(time), alpha);
            if (!timeline.x.keys.empty())
                bone.x = Lerp(bone.x, bone.data->x + timeline.x.Evaluate(time), alpha);
            if (!timeline.y.keys.empty())
                bone.y = Lerp(bone.y, bone.data->y + timeline.y.Evaluate(time), alpha);
            if (!timeline.scaleX.keys.empty())
                bone.scaleX = Lerp(bone.scaleX, bone.data->scaleX * timeline.scaleX.Evaluate(time), alpha);
            if (!timeline.scaleY.keys.empty())
                bone.scaleY = Lerp(bone.scaleY, bone.data->scaleY * timeline.scaleY.Evaluate(time), alpha);
        }
    if (!keysAttachments)
        return;
    // Only the slots that the animation keys change: a mouth that lip sync sets stays unless the animation keys it.
    for (const SkeletonData::SlotTimeline& timeline : animation.slots)
    {
        // Finds the first key later than the time; the one before it is in force. With keys at 0,
        // 0.5 and 1, both 0.5 and 0.7 give the key at 0.5. The keys must be sorted by time.
        const auto after =
            std::upper_bound(timeline.attachment.begin(), timeline.attachment.end(), time,
                             [](float at, const SkeletonData::AttachmentKey& key) { return at < key.time; });
        // Before the first key, the slot keeps what it shows.
        if (after == timeline.attachment.begin())
            continue;
        const std::string& name = std::prev(after)->name;
        const int slot = skeleton.FindSlotIndex(timeline.slot);
        if (slot < 0)
        {
            Log::WarningOnce(fmt::format("{}: {}: no slot named \"{}\"", file, animation.name, timeline.slot));
            continue;
        }
        // A key with an empty name hides the slot on purpose, while a name that is not found warns
        // and leaves the slot alone.
        const SkeletonData::AttachmentData* attachment = name.empty() ? nullptr : skeleton.GetAttachment(slot, name);
        if (!name.empty() && !attachment)
        {
            Log::WarningOnce(fmt::format("{}: {}: slot \"{}\" has no attachment named \"{}\"", file, animation.name,
                                         timeline.slot, name));
            continue;
        }
        skeleton.Slots()[slot].SetAttachment(attachment);
    }
}

} // namespace Engine
