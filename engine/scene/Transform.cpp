/*
 * Holds a local pose and derives the world pose from it on demand. Setters change the local values
 * and call MarkMoved, which turns the transform and all below it stale; readers of the world pose
 * call Refresh, which brings the ancestors up to date first. The rule behind both is that a stale
 * transform has only stale descendants. The links between parents, children and scene roots are
 * changed here too, and LifeCycle is told of it.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Guarded.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/Scene.h"

#include <fmt/format.h>

namespace Engine
{

namespace
{

/// Division that leaves 0 along an axis of zero scale, so that a flattened object gives no NaN.
Vector3 DivideOrZero(Vector3 value, Vector3 scale)
{
    Vector3 result{0, 0, 0};
    // (4, 6, 2) by (2, 0, 1) gives (2, 0, 2).
    for (int axis = 0; axis < 3; ++axis)
        result[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return result;
}

/// The owner is the base's to keep; this reads it through the public way.
GameObject* Holder(const Transform* transform)
{
    return transform->GetGameObject().Get();
}

} // namespace

void Transform::SetLocalPosition(Vector3 position)
{
    localPosition = position;
    MarkMoved();
}

void Transform::SetLocalRotation(Quaternion rotation)
{
    localRotation = rotation;
    MarkMoved();
}

void Transform::SetLocalScale(Vector3 scale)
{
    localScale = scale;
    MarkMoved();
}

Quaternion Transform::Rotation() const
{
    if (stale)
        Refresh();
    return worldRotation;
}

// The product of the local scales up to the root, axis by axis; rotations between the levels are
// not considered. A scale of 2 under a parent of 3 gives 6.
Vector3 Transform::LossyScale() const
{
    Vector3 scale = localScale;
    for (const Transform* above = parent.Get(); above; above = above->parent.Get())
        scale *= above->localScale;
    return scale;
}

void Transform::SetPosition(Vector3 position)
{
    const Transform* above = parent.Get();
    if (!above)
    {
        SetLocalPosition(position);
        return;
    }
    Vector3 local = above->InverseTransformPoint(position);
    // Along an axis that the parents flatten, no local value can reach the wanted position, and
    // the inverse gives 0. The old local value is kept there, so it is still right when the scale
    // returns.
    const Vector3 scale = above->LossyScale();
    for (int axis = 0; axis < 3; ++axis)
        if (scale[axis] == 0)
            local[axis] = localPosition[axis];
    SetLocalPosition(local);
}

void Transform::SetRotation(Quaternion rotation)
{
    const Transform* above = parent.Get();
    // World rotation is the parent's times the local one, so the parent's inverse goes on the
    // left. Normalizing keeps rounding errors from adding up.
    SetLocalRotation(above ? Math::Normalized(Math::Inverse(above->Rotation()) * rotation) : rotation);
}

void Transform::LookAt(Vector3 point, Vector3 upwards)
{
    SetRotation(Math::LookRotation(point - Position(), upwards));
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees)
{
    const Quaternion turn = Math::AngleAxis(degrees, axis);
    // Point and axis are in world space. Moving leaves the rotation alone, so the next line still
    // turns the old one. Half a turn about the y axis through the origin takes (1, 0, 0) to (-1,
    // 0, 0).
    SetPosition(point + turn * (Position() - point));
    SetRotation(Math::Normalized(turn * Rotation()));
}

const Matrix& Transform::LocalToWorld() const
{
    if (stale)
        Refresh();
    return localToWorld;
}

Vector3 Transform::TransformPoint(Vector3 local) const
{
    // The 1 lets the matrix's translation take part; the 0 in TransformVector leaves it out.
    return Vector3(LocalToWorld() * Vector4(local, 1));
}

Vector3 Transform::TransformVector(Vector3 local) const
{
    return Vector3(LocalToWorld() * Vector4(local, 0));
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    // Undone level by level rather than through an inverse matrix, which a zero scale would fill with NaN.
    const Transform* above = parent.Get();
    const Vector3 inParent = above ? above->InverseTransformPoint(world) : world;
    // Undoes position, then rotation, then scale, the reverse of how the pose is composed. Under
    // an unrotated parent at (10, 0, 0) with scale 2, the world point (14, 0, 0) becomes (2, 0,
    // 0).
    return DivideOrZero(Math::Inverse(localRotation) * (inParent - localPosition), localScale);
}

Vector3 Transform::InverseTransformVector(Vector3 world) const
{
    const Transform* above = parent.Get();
    const Vector3 inParent = above ? above->InverseTransformVector(world) : world;
    return DivideOrZero(Math::Inverse(localRotation) * inParent, localScale);
}

std::uint32_t Transform::PoseVersion() const
{
    // Reading refreshes the pose, so that the next move is seen and counted.
    if (stale)
        Refresh();
    return poseVersion;
}

Ref<Transform> Transform::Root() const
{
    const Transform* root = this;
    while (const Transform* above = root->parent.Get())
        root = above;
    return root;
}

// An absent parent makes the object a root of the scene it is in. With `keepWorldPose` the local
// values are recomputed; otherwise they stay and the object moves with its new parent.
void Transform::SetParent(Ref<Transform> newParent, bool keepWorldPose)
{
    Transform* target = newParent.Get();
    GameObject* object = Holder(this);
    if (target == parent.Get() || !object)
        return;
    // IsChildOf counts the transform itself, so this also refuses an object as its own parent. A
    // cycle would make every walk up the parents endless.
    if (target && target->IsChildOf(this))
    {
        Log::Warning(
            fmt::format("{}: cannot become a child of {}, which is below it", object->Path(), Holder(target)->Path()),
            this);
        return;
    }
    if (target && Holder(target)->dying)
    {
        Log::Warning(fmt::format("{}: cannot become a child of {}, which is being destroyed", object->Path(),
                                 Holder(target)->Path()),
                     this);
        return;
    }

    // Read before the parent changes, as all three depend on it.
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();

    // Unlink finds the old list through `parent` and the object's scene, so both must still be the
    // old ones.
    Unlink();
    parent = target;
    const Ref<Scene> scene = target ? Holder(target)->scene : object->scene;
    if (target)
        target->children.emplace_back(this);
    else if (Scene* root = scene.Get())
        root->roots.emplace_back(this);
    if (scene != object->scene)
        LifeCycle::MoveToScene(*object, scene);

    if (keepWorldPose)
    {
        // A world scale of 6 under a parent of 3 becomes 2. Where the parent's scale is 0 there is
        // no answer, and the local scale and position stay as they were.
        const Vector3 parentScale = target ? target->LossyScale() : Math::one;
        for (int axis = 0; axis < 3; ++axis)
            if (parentScale[axis] != 0)
                localScale[axis] = worldScale[axis] / parentScale[axis];
        localRotation = target ? Math::Normalized(Math::Inverse(target->Rotation()) * worldRotation) : worldRotation;
        if (target)
        {
            Vector3 local = target->InverseTransformPoint(worldPosition);
            for (int axis = 0; axis < 3; ++axis)
                if (parentScale[axis] == 0)
                    local[axis] = localPosition[axis];
            localPosition = local;
        }
        else
            localPosition = worldPosition;
    }
    // The local values were written directly above, so this is what makes the cached pose and
    // those below it stale.
    MarkMoved();

    LifeCycle& lifeCycle = LifeCycle::Current();
    lifeCycle.Touch();
    // Told last, when links, scene and pose are final, since this may run component code that
    // reads them.
    lifeCycle.ParentChanged(*object);
    lifeCycle.RefreshActivation(*object);
}

Ref<Transform> Transform::GetChild(int index) const
{
    return HasIndex(children, index) ? children[std::size_t(index)] : nullptr;
}

// Each step looks at direct children only and takes the first of that name, without turning back:
// if two children share a name, the second is never searched. Inactive objects are found too.
Ref<Transform> Transform::Find(std::string_view path) const
{
    const Transform* step = this;
    for (std::string_view name : Text::Split(path, '/'))
    {
        const Transform* next = nullptr;
        for (const Ref<Transform>& child : step->children)
            if (const Transform* candidate = child.Get(); candidate && Holder(candidate)->Name() == name)
            {
                next = candidate;
                break;
            }
        if (!next)
            return {};
        step = next;
    }
    return step;
}

bool Transform::IsChildOf(Ref<Transform> ancestor) const
{
    for (const Transform* step = this; step; step = step->parent.Get())
        if (ancestor == step)
            return true;
    return false;
}

int Transform::SiblingIndex() const
{
    const std::vector<Ref<Transform>>* siblings = Siblings();
    // 0 when there is no list to be in; a negative result means the list lacks this transform,
    // which SetSiblingIndex checks for.
    return siblings ? IndexOf(*siblings, Ref<Transform>(this)) : 0;
}

void Transform::SetSiblingIndex(int index)
{
    std::vector<Ref<Transform>>* siblings = Siblings();
    const int from = SiblingIndex();
    if (!siblings || from < 0)
        return;
    // The index is the place after the move. Moving A to 2 in A, B, C, D first leaves B, C, D and
    // then gives B, C, A, D.
    const int to = Math::Clamp(index, 0, Count(*siblings) - 1);
    if (to == from)
        return;
    const Ref<Transform> self = this;
    siblings->erase(siblings->begin() + from);
    siblings->insert(siblings->begin() + to, self);
    LifeCycle::Current().Touch();
}

void Transform::Describe(TypeBuilder<Transform>& type)
{
    // Only the local pose is described; the world pose follows from it.
    type.Field("localPosition", &Transform::localPosition)
        .Field("localRotation", &Transform::localRotation)
        .Field("localScale", &Transform::localScale);
}

ENGINE_REGISTER(Transform);

namespace
{
// Counts the transforms that turned stale; a transform that is stale already moved since anybody last read it.
std::uint32_t anyPoseVersion = 1;
} // namespace

std::uint32_t Transform::AnyPoseVersion()
{
    return anyPoseVersion;
}

void Transform::MarkMoved()
{
    // A stale transform has only stale descendants, so there is nothing further to tell.
    if (stale)
        return;
    stale = true;
    ++anyPoseVersion;
    // Skips 0 when the counter wraps, as Refresh does for a fresh one, so a caller can keep 0 for
    // a pose it has not seen.
    if (++poseVersion == 0)
        poseVersion = 1;
    for (const Ref<Transform>& child : children)
        if (Transform* below = child.Get())
            below->MarkMoved();
}

void Transform::Refresh() const
{
    const Matrix local = Math::Compose(localPosition, localRotation, localScale);
    // These calls refresh a stale parent, and so on up to the root, before this one turns fresh.
    // Otherwise a fresh transform could sit under a stale one, and MarkMoved would stop too early
    // to reach it.
    if (const Transform* above = parent.Get())
    {
        localToWorld = above->LocalToWorld() * local;
        // Taken from the rotations rather than from the matrix, which has scale mixed in.
        worldRotation = above->Rotation() * localRotation;
    }
    else
    {
        localToWorld = local;
        worldRotation = localRotation;
    }
    stale = false;
    if (poseVersion == 0)
        poseVersion = 1;
}

// The list that holds this transform: the parent's children or the scene's roots. Null for a root
// without a scene.
std::vector<Ref<Transform>>* Transform::Siblings() const
{
    if (const Transform* above = parent.Get())
        return &const_cast<Transform*>(above)->children;
    const GameObject* object = Holder(this);
    Scene* scene = object ? object->scene.Get() : nullptr;
    return scene ? &scene->roots : nullptr;
}

// Takes the transform out of that list only; `parent` and the scene are the caller's to update
// afterwards.
void Transform::Unlink()
{
    if (std::vector<Ref<Transform>>* siblings = Siblings())
        std::erase(*siblings, Ref<Transform>(this));
}

} // namespace Engine
