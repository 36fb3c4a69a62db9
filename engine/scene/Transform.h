#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine
{

/// An object's place in the hierarchy and in space. Every object has one, as its first component.
class Transform final : public Component
{
public:
    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalEulerAngles() const { return Math::EulerAngles(localRotation); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Math::Euler(degrees)); }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return Math::EulerAngles(Rotation()); }
    /// The product of the scales up the hierarchy, signs kept.
    Vector3 LossyScale() const;
    /// Under a parent of zero scale, the local position keeps its value along the flattened axes.
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Math::Euler(degrees)); }

    Vector3 Right() const { return Rotation() * Math::right; }
    Vector3 Up() const { return Rotation() * Math::up; }
    Vector3 Forward() const { return Rotation() * Math::forward; }
    /// These replace the whole rotation.
    void SetRight(Vector3 direction) { SetRotation(Math::FromToRotation(Math::right, direction)); }
    void SetUp(Vector3 direction) { SetRotation(Math::FromToRotation(Math::up, direction)); }
    void SetForward(Vector3 direction) { SetRotation(Math::LookRotation(direction)); }
    void LookAt(Vector3 point, Vector3 upwards = Math::up);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);

    const Matrix& LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 TransformVector(Vector3 local) const;
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    /// An axis of zero scale gives 0.
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 InverseTransformVector(Vector3 world) const;
    Vector3 InverseTransformDirection(Vector3 world) const { return Math::Inverse(Rotation()) * world; }
    /// Differs from its last reading whenever the world pose may have changed. Never 0.
    std::uint32_t PoseVersion() const;
    /// Differs from its last reading whenever any transform's world pose may have changed, so that a cache of many
    /// poses can tell at once that none moved.
    static std::uint32_t AnyPoseVersion();

    Ref<Transform> Parent() const { return parent; }
    Ref<Transform> Root() const;
    /// The object moves into the parent's scene. A descendant is refused as a parent, with a warning.
    void SetParent(Ref<Transform> newParent, bool keepWorldPose = true);
    /// Copy the list before a walk that re-parents or destroys children at once.
    const std::vector<Ref<Transform>>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Absent for a bad index.
    Ref<Transform> GetChild(int index) const;
    /// A descendant by the names on the way to it ("Arm/Hand"), active or not.
    Ref<Transform> Find(std::string_view path) const;
    /// True for the transform itself, too.
    bool IsChildOf(Ref<Transform> ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    static void Describe(TypeBuilder<Transform>& type);

private:
    friend class GameObject;
    friend class LifeCycle;
    friend class Scene;

    void MarkMoved();
    void Refresh() const;
    std::vector<Ref<Transform>>* Siblings() const;
    void Unlink();

    Vector3 localPosition{0, 0, 0};
    Quaternion localRotation{1, 0, 0, 0};
    Vector3 localScale{1, 1, 1};
    Ref<Transform> parent;
    std::vector<Ref<Transform>> children;

    // While a transform is stale, so are all of its descendants.
    mutable bool stale = true;
    mutable std::uint32_t poseVersion = 0;
    mutable Matrix localToWorld;
    mutable Quaternion worldRotation;
};

} // namespace Engine
