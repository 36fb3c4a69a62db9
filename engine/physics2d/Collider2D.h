#pragma once

#include "engine/core/Bounds.h"
#include "engine/physics2d/Shape2D.h"
#include "engine/scene/Component.h"

namespace Engine
{

class Rigidbody2D;

/// The base of the 2D colliders: an area in the plane of its object's transform, which queries, triggers and bodies
/// see while the collider is enabled on an active object. Its world shape is kept, and rebuilt only when the transform
/// or the collider's own fields change.
class Collider2D : public Component
{
public:
    /// Reports overlaps but takes no part in collisions. Queries see triggers unless their filter leaves them out.
    bool isTrigger = false;

    Vector2 Offset() const { return offset; }
    void SetOffset(Vector2 value);

    /// Round the area in world space, at the object's z.
    Bounds GetBounds();
    /// The object's z, by which overlaps are ordered: the lowest first.
    float Depth() const;
    bool OverlapPoint(Vector2 point);
    /// The point itself when it is inside.
    Vector2 ClosestPoint(Vector2 point);
    /// The body that moves this collider: on its object or above it. Absent for a collider that stands still.
    Ref<Rigidbody2D> AttachedRigidbody() const { return attachedBody; }

    /// The area in world space as of now.
    const Shape2D& WorldShape();
    /// The order in which colliders were made, which breaks ties between them.
    std::uint64_t Serial() const { return serial; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    static void Describe(TypeBuilder<Collider2D>& type);

protected:
    /// Fills the world shape from the local fields, through the transform.
    virtual void BuildShape(Shape2D& shape, const Transform& transform) const = 0;
    /// After a change to a field that shapes the area: the next query sees it.
    void ShapeChanged();

    Vector2 offset{0, 0};

private:
    friend class PhysicsWorld2D;

    /// Rebuilds the world shape if the pose or the fields changed; answers whether it did.
    bool Refresh();

    Shape2D shape;
    std::uint32_t builtPose = 0;
    bool shapeStale = true;
    /// The broad phase's handle while the collider is enabled; -1 otherwise.
    int proxy = -1;
    /// Tells colliders apart in a stable order when they are otherwise equal.
    std::uint64_t serial = 0;
    Ref<Rigidbody2D> attachedBody;
};

} // namespace Engine
