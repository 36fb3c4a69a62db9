/*
 * Keeps a collider's world shape in step with its transform, but lazily: an edit only marks the
 * shape stale, and the next Refresh rebuilds it. Enabling enters the collider in the physics world
 * under a proxy, and disabling takes it out. In between, changes of shape or parent flag the world
 * to sync.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace Engine
{

namespace
{
// The first collider to wake gets 1.
std::uint64_t lastSerial = 0;
}

void Collider2D::SetOffset(Vector2 value)
{
    offset = value;
    ShapeChanged();
}

void Collider2D::ShapeChanged()
{
    shapeStale = true;
    if (proxy >= 0)
        PhysicsWorld2D::Current().ShapesChanged();
}

bool Collider2D::Refresh()
{
    const Transform& transform = *GetTransform();
    const std::uint32_t pose = transform.PoseVersion();
    if (!shapeStale && pose == builtPose)
        return false;
    BuildShape(shape, transform);
    builtPose = pose;
    shapeStale = false;
    return true;
}

const Shape2D& Collider2D::WorldShape()
{
    Refresh();
    return shape;
}

Bounds Collider2D::GetBounds()
{
    const Rect rect = WorldShape().Bounds();
    // Half the size: an area of 4 by 2 gives (2, 1, 0).
    return {Vector3(rect.Center(), Depth()), Vector3(rect.Size() / 2.f, 0)};
}

float Collider2D::Depth() const
{
    return GetTransform()->Position().z;
}

bool Collider2D::OverlapPoint(Vector2 point)
{
    return WorldShape().Contains(point);
}

Vector2 Collider2D::ClosestPoint(Vector2 point)
{
    return WorldShape().ClosestPoint(point);
}

void Collider2D::Awake()
{
    serial = ++lastSerial;
}

void Collider2D::OnEnable()
{
    attachedBody = GetComponentInParent<Rigidbody2D>();
    PhysicsWorld2D::Current().Add(*this);
}

void Collider2D::OnDisable()
{
    PhysicsWorld2D::Current().Remove(*this);
}

void Collider2D::OnParentChanged()
{
    // A new parent may bring another body. While disabled there is no need: OnEnable looks it up.
    if (proxy >= 0)
        PhysicsWorld2D::Current().BodiesChanged();
}

void Collider2D::Describe(TypeBuilder<Collider2D>& type)
{
    type.Field("isTrigger", &Collider2D::isTrigger)
        .Field("offset", &Collider2D::offset)
        .AfterRead(&Collider2D::ShapeChanged);
}
ENGINE_REGISTER(Collider2D);

} // namespace Engine
