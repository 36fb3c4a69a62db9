#pragma once

#include "engine/render/Renderer.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimationState.h"

namespace Engine
{

/// Plays a SkeletonData on its object and draws the slots' attachments as sprites, back to front. Its tracks move on
/// after the animators have sampled, so that a state entered this frame shows in this frame's pose.
///
///     {"type": "SkeletonAnimation", "skeletonData": "characters/Sailor.json", "animationName": "idle", "loop": true}
class SkeletonAnimation : public Renderer
{
public:
    Ref<SkeletonData> skeletonData;
    /// Set on track 0 as the component wakes; empty for none.
    std::string animationName;
    bool loop = false;
    /// How fast every track runs.
    float timeScale = 1;
    /// Mirrors the figure about its object.
    bool flipX = false;
    /// Multiplies the sprites' colours.
    Color color = Color::white;

    Skeleton& GetSkeleton() { return skeleton; }
    SkeletonAnimationState& GetAnimationState() { return state; }
    /// The data's default mix, or 0 without data.
    float DefaultMix() const;

    /// Moves the tracks on by the frame and poses the skeleton; the frame loop calls it.
    void UpdateSkeleton(float deltaTime);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool GetCorners(Vector3 (&corners)[8]) override;
    void Draw(const CameraProjection& projection, GeometryBatch& batch) override;

    static void Describe(TypeBuilder<SkeletonAnimation>& type);

private:
    /// From an attachment's space to the object's.
    Matrix AttachmentToLocal(const Skeleton::Slot& slot) const;

    Skeleton skeleton;
    SkeletonAnimationState state;
};

} // namespace Engine
