/*
 * Builds a figure's bones and slots from its data and turns local bone values into matrices in the
 * skeleton's space. The constructor filters the data into two lists, and the other methods work on
 * those by index. Changes to a bone's position, rotation or scale reach its world matrix only when
 * UpdateWorldTransform runs, so call it last. Attachments are looked up in the data and held as
 * pointers into it.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/core/Log.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine
{

namespace
{

// Applies scale first, then rotation, then the move. With x 10, y 0, 90 degrees and scaleX 2, the
// point (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
Matrix LocalMatrix(float x, float y, float degrees, float scaleX, float scaleY)
{
    Matrix matrix = glm::translate(Matrix{1}, Vector3{x, y, 0});
    matrix = glm::rotate(matrix, glm::radians(degrees), Vector3{0, 0, 1});
    return glm::scale(matrix, Vector3{scaleX, scaleY, 1});
}

} // namespace

Skeleton::Skeleton(Ref<SkeletonData> skeletonData) : data(skeletonData)
{
    if (!data)
        return;
    const std::string& file = data->SourcePath();
    for (const SkeletonData::BoneData& boneData : data->bones)
    {
        // Searches only the bones accepted so far. This puts parents before children, and a bone
        // left out takes its descendants with it.
        const int parent = boneData.parent.empty() ? -1 : FindBoneIndex(boneData.parent);
        if (FindBoneIndex(boneData.name) >= 0 || (!boneData.parent.empty() && parent < 0))
        {
            Log::Warning(fmt::format("{}: bone \"{}\": {}", file, boneData.name,
                                     parent < 0 && !boneData.parent.empty()
                                         ? fmt::format("no bone named \"{}\" before it", boneData.parent)
                                         : std::string("the name is taken")));
            continue;
        }
        Bone bone;
        // Points into the data's own list, so that list must not grow or shrink while this
        // skeleton is in use.
        bone.data = &boneData;
        bone.parent = parent;
        bones.push_back(bone);
    }
    for (const SkeletonData::SlotData& slotData : data->slots)
    {
        const int bone = FindBoneIndex(slotData.bone);
        if (bone < 0 || FindSlotIndex(slotData.name) >= 0)
        {
            Log::Warning(fmt::format("{}: slot \"{}\": {}", file, slotData.name,
                                     bone < 0 ? fmt::format("no bone named \"{}\"", slotData.bone)
                                              : std::string("the name is taken")));
            continue;
        }
        Slot slot;
        slot.data = &slotData;
        slot.bone = bone;
        slots.push_back(slot);
    }
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
    UpdateWorldTransform();
}

int Skeleton::FindSlotIndex(std::string_view name) const
{
    for (std::size_t index = 0; index < slots.size(); ++index)
        if (slots[index].data->name == name)
            return int(index);
    return -1;
}

int Skeleton::FindBoneIndex(std::string_view name) const
{
    for (std::size_t index = 0; index < bones.size(); ++index)
        if (bones[index].data->name == name)
            return int(index);
    return -1;
}

// Matches slot and attachment name together, so two slots may each have an attachment of the same
// name.
const SkeletonData::AttachmentData* Skeleton::GetAttachment(int slotIndex, std::string_view name) const
{
    if (!data || slotIndex < 0 || slotIndex >= int(slots.size()))
        return nullptr;
    for (const SkeletonData::AttachmentData& attachment : data->attachments)
        if (attachment.slot == slots[slotIndex].data->name && attachment.name == name)
            return &attachment;
    return nullptr;
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName)
{
    const int slot = FindSlotIndex(slotName);
    if (slot < 0)
        return false;
    if (attachmentName.empty())
    {
        slots[slot].attachment = nullptr;
        return true;
    }
    // Looked up before the slot is written, so a wrong name leaves the old attachment showing.
    const SkeletonData::AttachmentData* attachment = GetAttachment(slot, attachmentName);
    if (!attachment)
        return false;
    slots[slot].attachment = attachment;
    return true;
}

void Skeleton::SetBonesToSetupPose()
{
    for (Bone& bone : bones)
    {
        bone.x = bone.data->x;
        bone.y = bone.data->y;
        bone.rotation = bone.data->rotation;
        bone.scaleX = bone.data->scaleX;
        bone.scaleY = bone.data->scaleY;
    }
}

// A rest attachment that the data names but lacks leaves the slot showing nothing, with a warning.
void Skeleton::SetSlotsToSetupPose()
{
    for (std::size_t index = 0; index < slots.size(); ++index)
    {
        const std::string& name = slots[index].data->attachment;
        slots[index].attachment = name.empty() ? nullptr : GetAttachment(int(index), name);
        if (!name.empty() && !slots[index].attachment)
            Log::WarningOnce(fmt::format("{}: slot \"{}\": no attachment named \"{}\"", data->SourcePath(),
                                         slots[index].data->name, name));
    }
}

void Skeleton::UpdateWorldTransform()
{
    // Parents come before their children, so each parent's world is ready when its children need it.
    for (Bone& bone : bones)
    {
        const Matrix local = LocalMatrix(bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY);
        // The parent's matrix goes on the left, so the child's offset turns with it: a child at x
        // 5 under a root at x 10 turned by 90 degrees lands at (10, 5).
        bone.world = bone.parent < 0 ? local : bones[bone.parent].world * local;
    }
}

} // namespace Engine
