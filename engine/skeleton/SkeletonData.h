#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/AnimationCurve.h"

#include <optional>

namespace Engine
{

class Sprite;

/// A jointed figure drawn from sprites: bones in a tree, slots on the bones that show one attachment each, and
/// animations that key the bones' turn, place and scale and the slots' attachments.
///
///     {"type": "SkeletonData", "defaultMix": 0.2,
///      "bones": [{"name": "root"}, {"name": "head", "parent": "root", "y": 1.2}],
///      "slots": [{"name": "mouth", "bone": "head", "attachment": "mouth/Rest"}],
///      "attachments": [{"slot": "mouth", "name": "mouth/Rest", "sprite": "art/mouth-rest.png", "y": -0.2}],
///      "animations": [{"name": "walk", "bones": [{"bone": "head", "rotate": [[0, 0], [0.5, 5], [1, 0]]}],
///                      "slots": [{"slot": "mouth", "attachment": [[0, "mouth/Small"], [0.5, ""]]}]}],
///      "mixes": [{"from": "idle", "to": "walk", "duration": 0.3}]}
class SkeletonData : public Asset
{
public:
    struct BoneData
    {
        std::string name;
        /// Empty for a root.
        std::string parent;
        /// The rest pose, in the parent's space: units and degrees.
        float x = 0;
        float y = 0;
        float rotation = 0;
        float scaleX = 1;
        float scaleY = 1;

        static void Describe(TypeBuilder<BoneData>& type);
    };

    struct SlotData
    {
        std::string name;
        std::string bone;
        /// Shown in the rest pose; empty for none.
        std::string attachment;

        static void Describe(TypeBuilder<SlotData>& type);
    };

    /// A sprite that a slot may show, placed in its bone's space.
    struct AttachmentData
    {
        std::string slot;
        std::string name;
        Ref<Sprite> sprite;
        float x = 0;
        float y = 0;
        float rotation = 0;
        float scaleX = 1;
        float scaleY = 1;

        static void Describe(TypeBuilder<AttachmentData>& type);
    };

    /// Keys added to a bone's rest pose: degrees, units, and factors of its rest scale.
    struct BoneTimeline
    {
        std::string bone;
        AnimationCurve rotate;
        AnimationCurve x;
        AnimationCurve y;
        AnimationCurve scaleX;
        AnimationCurve scaleY;

        static void Describe(TypeBuilder<BoneTimeline>& type);
    };

    struct AttachmentKey
    {
        float time = 0;
        /// Empty hides the slot.
        std::string name;

        static void Describe(TypeBuilder<AttachmentKey>& type);
    };

    /// The attachments a slot shows from each key's time on.
    struct SlotTimeline
    {
        std::string slot;
        std::vector<AttachmentKey> attachment;

        static void Describe(TypeBuilder<SlotTimeline>& type);
    };

    struct Animation
    {
        std::string name;
        /// Seconds; 0 for the time of the last key.
        float duration = 0;
        std::vector<BoneTimeline> bones;
        std::vector<SlotTimeline> slots;

        const std::string& Name() const { return name; }
        float Duration() const;

        static void Describe(TypeBuilder<Animation>& type);
    };

    /// The mix from one animation to another when it is not the default.
    struct MixData
    {
        std::string from;
        std::string to;
        float duration = 0;

        static void Describe(TypeBuilder<MixData>& type);
    };

    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<AttachmentData> attachments;
    std::vector<Animation> animations;
    /// Seconds of mixing between two animations that `mixes` does not name.
    float defaultMix = 0;
    std::vector<MixData> mixes;

    float DefaultMix() const { return defaultMix; }
    /// Null when the skeleton has no animation of that name.
    const Animation* FindAnimation(std::string_view name) const;
    /// -1 when there is none.
    int FindBoneIndex(std::string_view name) const;
    int FindSlotIndex(std::string_view name) const;
    /// The mix from one animation to another; the default unless `mixes` names the pair.
    float GetMix(std::string_view from, std::string_view to) const;

    static void Describe(TypeBuilder<SkeletonData>& type);
};

} // namespace Engine
