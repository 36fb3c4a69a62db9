/*
 * Runs a skeleton's tracks each frame and draws the result as one textured quad per visible slot.
 * Enabled components sit in a run-local registry, which the hook for the skeleton phase walks.
 * Each update moves the tracks on, applies them to the bones and slots, then rebuilds the bones'
 * world matrices, in that order. GetCorners and Draw read that finished pose and share
 * AttachmentToLocal, so the bounds and the picture agree.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/core/Guarded.h"
#include "engine/core/Registry.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/render/CameraProjection.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Phase.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <limits>

namespace Engine
{

namespace
{

RunLocal<Registry<SkeletonAnimation>> liveSkeletons;

void UpdateSkeletons()
{
    if (Registry<SkeletonAnimation>* skeletons = liveSkeletons.IfCreated())
        for (Ref<SkeletonAnimation> skeleton : *skeletons)
            Guarded(skeleton, [&] { skeleton->UpdateSkeleton(Time::DeltaTime()); });
}

// Nothing here calls UpdateSkeletons directly; this object ties it to the frame, and without it
// the tracks would stand still.
const PhaseHook updateHook(Phase::Skeletons, &UpdateSkeletons);

} // namespace

void SkeletonAnimation::Describe(TypeBuilder<SkeletonAnimation>& type)
{
    type.Base<Renderer>()
        .Field("skeletonData", &SkeletonAnimation::skeletonData)
        .Field("animationName", &SkeletonAnimation::animationName)
        .Field("loop", &SkeletonAnimation::loop)
        .Field("timeScale", &SkeletonAnimation::timeScale)
        .Field("flipX", &SkeletonAnimation::flipX)
        .Field("color", &SkeletonAnimation::color);
}
ENGINE_REGISTER(SkeletonAnimation);

float SkeletonAnimation::DefaultMix() const
{
    return skeletonData ? skeletonData->DefaultMix() : 0.f;
}

// The data, animation name and loop flag are read here once, so changing those fields later does
// not restart the figure. It is posed at once, so that it can be drawn before its first update.
void SkeletonAnimation::Awake()
{
    skeleton = Skeleton(skeletonData);
    state = SkeletonAnimationState(skeletonData);
    if (!animationName.empty())
        state.SetAnimation(0, animationName, loop);
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
}

void SkeletonAnimation::OnEnable()
{
    Renderer::OnEnable();
    liveSkeletons->Add(this);
}

void SkeletonAnimation::OnDisable()
{
    // Off the list, the tracks stop and later go on from the same time, since enabling again does
    // not rebuild the state.
    liveSkeletons->Remove(this);
    Renderer::OnDisable();
}

void SkeletonAnimation::UpdateSkeleton(float deltaTime)
{
    state.Update(deltaTime * timeScale);
    // Puts the bones back to rest before posing them, so bone values set by hand last only until
    // the next update.
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
}

// The slot must have an attachment, which both callers check first.
Matrix SkeletonAnimation::AttachmentToLocal(const Skeleton::Slot& slot) const
{
    const SkeletonData::AttachmentData& attachment = *slot.attachment;
    Matrix local = glm::translate(Matrix{1}, Vector3{attachment.x, attachment.y, 0});
    local = glm::rotate(local, glm::radians(attachment.rotation), Vector3{0, 0, 1});
    local = glm::scale(local, Vector3{attachment.scaleX, attachment.scaleY, 1});
    const Matrix flip = glm::scale(Matrix{1}, Vector3{flipX ? -1.f : 1.f, 1, 1});
    // Read from right to left: attachment to bone, bone to skeleton, then the mirror. With the
    // mirror last the whole figure flips about the object's origin, so x 3 becomes -3.
    return flip * skeleton.Bones()[slot.bone].world * local;
}

bool SkeletonAnimation::GetCorners(Vector3 (&corners)[8])
{
    Vector2 least{std::numeric_limits<float>::max()};
    // The lowest float, not min(), which is the smallest positive one and would spoil the bounds
    // of a figure lying wholly below zero.
    Vector2 most{std::numeric_limits<float>::lowest()};
    bool any = false;
    for (const Skeleton::Slot& slot : skeleton.Slots())
    {
        if (!slot.attachment || !slot.attachment->sprite)
            continue;
        const Rect rect = slot.attachment->sprite->LocalRect();
        // A turned bone can make each of the four corners an extreme, so all of them are placed
        // and measured.
        const Matrix toLocal = AttachmentToLocal(slot);
        for (const Vector2& point :
             {rect.Position(), Vector2{rect.XMax(), rect.y}, rect.Max(), Vector2{rect.x, rect.YMax()}})
        {
            const Vector2 placed{toLocal * Vector4(point, 0, 1)};
            least = glm::min(least, placed);
            most = glm::max(most, placed);
        }
        any = true;
    }
    if (!any)
        return false;
    PlaceRectangle(Rect::FromCorners(least, most), corners);
    return true;
}

void SkeletonAnimation::Draw(const CameraProjection& projection, GeometryBatch& batch)
{
    const Matrix& toWorld = GetTransform()->LocalToWorld();
    const Color tint = color * MaterialColor();
    for (const Skeleton::Slot& slot : skeleton.Slots())
    {
        if (!slot.attachment || !slot.attachment->sprite)
            continue;
        const Sprite& sprite = *slot.attachment->sprite;
        const Texture& texture = sprite.GetTexture();
        const float width = float(texture.Width());
        const float height = float(texture.Height());
        if (width <= 0 || height <= 0)
            continue;
        const Rect rect = sprite.LocalRect();
        const Matrix toSpace = toWorld * AttachmentToLocal(slot);
        // Runs left-bottom, right-bottom, right-top, left-top; the texture coordinates passed to
        // AddQuad must keep the same order.
        const Vector2 points[4] = {rect.Position(), {rect.XMax(), rect.y}, rect.Max(), {rect.x, rect.YMax()}};
        std::array<Vector2, 4> pixels;
        bool behind = false;
        for (int i = 0; i < 4; ++i)
        {
            const Vector3 world{toSpace * Vector4(points[i], 0, 1)};
            // In perspective, one corner nearer than the near plane drops the whole quad, as it is
            // not clipped. An orthographic view skips this test.
            behind = behind || (!projection.orthographic && projection.Depth(world) < projection.nearClipPlane);
            pixels[i] = projection.ToRendererPixels(world);
        }
        if (behind)
            continue;
        const Rect source = sprite.TextureRect();
        const float left = source.x / width;
        const float right = source.XMax() / width;
        // Texture coordinates run opposite to the rect's y: a rect at y 0 and 64 high in a 256
        // high texture gives bottom 1 and top 0.75.
        const float bottom = 1 - source.y / height;
        const float top = 1 - source.YMax() / height;
        batch.AddQuad(&texture, pixels,
                      {Vector2{left, bottom}, Vector2{right, bottom}, Vector2{right, top}, Vector2{left, top}}, tint);
    }
}

} // namespace Engine
