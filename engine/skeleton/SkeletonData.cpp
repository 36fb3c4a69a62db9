/*
 * Lists the fields of a skeleton asset under their names in the JSON and answers lookups in it by
 * name. The lookups walk the vectors from the front and compare names exactly, so the first of two
 * equal names wins and the later one is never found. Nothing is cached or changed by them: a
 * lookup reads the vectors as they stand, and its cost grows with their length.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/render/Sprite.h"

#include <algorithm>

namespace Engine
{

void SkeletonData::BoneData::Describe(TypeBuilder<BoneData>& type)
{
    type.Field("name", &BoneData::name)
        .Field("parent", &BoneData::parent)
        .Field("x", &BoneData::x)
        .Field("y", &BoneData::y)
        .Field("rotation", &BoneData::rotation)
        .Field("scaleX", &BoneData::scaleX)
        .Field("scaleY", &BoneData::scaleY);
}

void SkeletonData::SlotData::Describe(TypeBuilder<SlotData>& type)
{
    type.Field("name", &SlotData::name).Field("bone", &SlotData::bone).Field("attachment", &SlotData::attachment);
}

void SkeletonData::AttachmentData::Describe(TypeBuilder<AttachmentData>& type)
{
    type.Field("slot", &AttachmentData::slot)
        .Field("name", &AttachmentData::name)
        .Field("sprite", &AttachmentData::sprite)
        .Field("x", &AttachmentData::x)
        .Field("y", &AttachmentData::y)
        .Field("rotation", &AttachmentData::rotation)
        .Field("scaleX", &AttachmentData::scaleX)
        .Field("scaleY", &AttachmentData::scaleY);
}

void SkeletonData::BoneTimeline::Describe(TypeBuilder<BoneTimeline>& type)
{
    type.Field("bone", &BoneTimeline::bone)
        .Field("rotate", &BoneTimeline::rotate)
        .Field("x", &BoneTimeline::x)
        .Field("y", &BoneTimeline::y)
        .Field("scaleX", &BoneTimeline::scaleX)
        .Field("scaleY", &BoneTimeline::scaleY);
}

// The header's example writes a key as a pair such as [0, "mouth/Small"]: the time, then the name,
// the order of the fields here.
void SkeletonData::AttachmentKey::Describe(TypeBuilder<AttachmentKey>& type)
{
    type.Field("time", &AttachmentKey::time).Field("name", &AttachmentKey::name);
}

void SkeletonData::SlotTimeline::Describe(TypeBuilder<SlotTimeline>& type)
{
    type.Field("slot", &SlotTimeline::slot).Field("attachment", &SlotTimeline::attachment);
}

void SkeletonData::Animation::Describe(TypeBuilder<Animation>& type)
{
    type.Field("name", &Animation::name)
        .Field("duration", &Animation::duration)
        .Field("bones", &Animation::bones)
        .Field("slots", &Animation::slots);
}

void SkeletonData::MixData::Describe(TypeBuilder<MixData>& type)
{
    type.Field("from", &MixData::from).Field("to", &MixData::to).Field("duration", &MixData::duration);
}

void SkeletonData::Describe(TypeBuilder<SkeletonData>& type)
{
    type.Base<Asset>()
        .Field("bones", &SkeletonData::bones)
        .Field("slots", &SkeletonData::slots)
        .Field("attachments", &SkeletonData::attachments)
        .Field("animations", &SkeletonData::animations)
        .Field("defaultMix", &SkeletonData::defaultMix)
        .Field("mixes", &SkeletonData::mixes);
}
ENGINE_REGISTER(SkeletonData);

// A positive `duration` wins even when keys lie beyond it. Otherwise the latest key decides: a
// bone curve that ends at 1 and a slot whose last key is at 0.5 give 1, and an animation without
// keys on its slots or bones gives 0.
float SkeletonData::Animation::Duration() const
{
    if (duration > 0)
        return duration;
    float last = 0;
    for (const BoneTimeline& timeline : bones)
        for (const AnimationCurve* curve :
             {&timeline.rotate, &timeline.x, &timeline.y, &timeline.scaleX, &timeline.scaleY})
            last = std::max(last, curve->EndTime());
    // Only the last key is read, so the keys must stand in order of time; back() on an empty list
    // would be undefined.
    for (const SlotTimeline& timeline : slots)
        if (!timeline.attachment.empty())
            last = std::max(last, timeline.attachment.back().time);
    return last;
}

// The pointer leads into `animations`, so adding or removing elements there can leave it dangling.
const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const
{
    for (const Animation& animation : animations)
        if (animation.name == name)
            return &animation;
    return nullptr;
}

int SkeletonData::FindBoneIndex(std::string_view name) const
{
    for (std::size_t index = 0; index < bones.size(); ++index)
        if (bones[index].name == name)
            return int(index);
    return -1;
}

int SkeletonData::FindSlotIndex(std::string_view name) const
{
    for (std::size_t index = 0; index < slots.size(); ++index)
        if (slots[index].name == name)
            return int(index);
    return -1;
}

// The pair has a direction: with only idle to walk listed at 0.3 and a default of 0.2, walk to
// idle takes 0.2. A listed 0 is returned as 0 and does not fall back to the default.
float SkeletonData::GetMix(std::string_view from, std::string_view to) const
{
    for (const MixData& mix : mixes)
        if (mix.from == from && mix.to == to)
            return mix.duration;
    return defaultMix;
}

} // namespace Engine
