#pragma once

#include "engine/core/Bounds.h"
#include "engine/scene/Component.h"

#include <array>
#include <memory>

class btCollisionShape;

namespace Engine
{

class PhysicsMaterial;
class Rigidbody;
struct PhysicsBody;

/// The base of the 3D collision shapes. A collider is placed by its object's transform, scale included, and stands
/// still unless a Rigidbody on the same object moves it. A trigger reports what enters it and stops nothing.
class Collider : public Component
{
public:
    bool isTrigger = false;
    /// In the object's own space, before its scale.
    Vector3 center{0, 0, 0};
    /// Absent: Bullet's own friction of 0.5 and no bounce. A body takes the material of its first collider that has
    /// one.
    Ref<PhysicsMaterial> sharedMaterial;

    Collider();
    ~Collider() override;

    /// The box round the collider in the world.
    virtual Bounds GetBounds() const = 0;
    /// The point of the collider nearest to a point in the world: the point itself when it lies inside.
    virtual Vector3 ClosestPoint(Vector3 point) const = 0;

    /// The enabled body on the same object, if any.
    Ref<Rigidbody> AttachedRigidbody() const;
    /// Moved by code of its own rather than standing still, as a body's colliders are: it meets static colliders and
    /// triggers.
    virtual bool MovesItself() const { return false; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Collider>& type);

    // For the physics world.

    /// The numbers that decide the shape, scale included; the shape is made again when they change.
    using ShapeKey = std::array<float, 8>;
    virtual ShapeKey CurrentKey() const = 0;
    /// Makes the shape for the current key, convex when it moves with a body.
    btCollisionShape& RebuildShape(bool convex);
    bool ShapeIsStale(bool convex) const { return !shape || builtConvex != convex || builtKey != CurrentKey(); }
    /// Where the shape sits in its object's frame.
    Vector3 ScaledCenter() const;
    PhysicsBody& OwnBody();
    PhysicsBody* placedIn = nullptr;
    /// Placed as a part of its Rigidbody, rather than on its own.
    bool placedOnBody = false;
    bool placedAsTrigger = false;
    Ref<PhysicsMaterial> placedMaterial;

protected:
    /// The scale that the shape takes, each axis no smaller than a tiny size so that a flat object stays valid.
    Vector3 ShapeScale() const;
    Vector3 WorldCenter() const;
    virtual std::unique_ptr<btCollisionShape> MakeShape(bool convex) const = 0;

private:
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<PhysicsBody> ownBody;
    ShapeKey builtKey{};
    bool builtConvex = false;
};

} // namespace Engine
