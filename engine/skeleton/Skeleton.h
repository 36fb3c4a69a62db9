#pragma once

#include "engine/skeleton/SkeletonData.h"

namespace Engine
{

/// One figure's pose made from its SkeletonData: each bone's place and each slot's attachment, and the bones' places
/// in the skeleton's space once UpdateWorldTransform has run.
class Skeleton
{
public:
    struct Bone
    {
        const SkeletonData::BoneData* data = nullptr;
        /// -1 for a root; a parent always comes before its children.
        int parent = -1;
        float x = 0;
        float y = 0;
        float rotation = 0;
        float scaleX = 1;
        float scaleY = 1;
        /// From the bone's space to the skeleton's.
        Matrix world{1};
    };

    struct Slot
    {
        const SkeletonData::SlotData* data = nullptr;
        int bone = -1;
        /// Null when the slot shows nothing.
        const SkeletonData::AttachmentData* attachment = nullptr;

        const std::string& Name() const { return data->name; }
        const SkeletonData::AttachmentData* Attachment() const { return attachment; }
        void SetAttachment(const SkeletonData::AttachmentData* value) { attachment = value; }
    };

    Skeleton() = default;
    /// Bones and slots whose names the data repeats, or whose bone or parent it lacks, are warned of and left out.
    explicit Skeleton(Ref<SkeletonData> data);

    const Ref<SkeletonData>& Data() const { return data; }
    std::vector<Bone>& Bones() { return bones; }
    const std::vector<Bone>& Bones() const { return bones; }
    /// In drawing order, back to front.
    std::vector<Slot>& Slots() { return slots; }
    const std::vector<Slot>& Slots() const { return slots; }

    int FindSlotIndex(std::string_view name) const;
    int FindBoneIndex(std::string_view name) const;
    /// Null when the slot index is out of range or the slot has no attachment of that name.
    const SkeletonData::AttachmentData* GetAttachment(int slotIndex, std::string_view name) const;
    /// Sets a slot's attachment by name; an empty name clears it. False, with nothing changed, when either is absent.
    bool SetAttachment(std::string_view slotName, std::string_view attachmentName);

    /// Puts every bone back in its rest pose.
    void SetBonesToSetupPose();
    /// Gives every slot its rest attachment.
    void SetSlotsToSetupPose();
    void UpdateWorldTransform();

private:
    Ref<SkeletonData> data;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
};

} // namespace Engine
