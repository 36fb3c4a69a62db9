/*
 * Moves a body through its Transform once per fixed step and keeps it listed in the physics world
 * while enabled. Forces change the velocity at once, while MovePosition only stores a target that
 * the next Integrate uses up.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include "engine/core/Time.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/scene/GameObject.h"

namespace Engine
{

namespace
{
constexpr float leastMass = 1e-4f;
}

Vector2 Rigidbody2D::Position() const
{
    return Vector2(GetTransform()->Position());
}

void Rigidbody2D::MovePosition(Vector2 position)
{
    target = position;
}

void Rigidbody2D::AddForce(Vector2 force)
{
    velocity += force * InverseMass() * Time::fixedDeltaTime;
}

bool Rigidbody2D::Moves() const
{
    return IsActiveAndEnabled() && simulated && bodyType != RigidbodyType2D::Static;
}

// The floor on mass keeps a zero or negative mass from giving an infinite or reversed push.
float Rigidbody2D::InverseMass() const
{
    return 1 / std::max(mass, leastMass);
}

void Rigidbody2D::Integrate(float step, Vector2 gravity)
{
    if (!Moves())
        return;
    if (IsDynamic())
    {
        velocity += gravity * gravityScale * step;
        // Dividing, rather than subtracting a part, means that strong drag cannot reverse the
        // motion: drag 100 over a step of 0.02 leaves a third of the velocity.
        velocity *= 1 / (1 + std::max(drag, 0.f) * step);
    }
    const Vector2 from = Position();
    // A target replaces the velocity's move for this step but leaves the velocity itself as it
    // was.
    const Vector2 to = target ? *target : from + velocity * step;
    target.reset();
    // Skipping a zero move leaves the transform untouched for a body at rest.
    if (to != from)
        MoveBy(to - from);
}

void Rigidbody2D::MoveBy(Vector2 offset)
{
    const Ref<Transform> transform = GetTransform();
    transform->SetPosition(transform->Position() + Vector3(offset, 0));
}

// Expects a unit normal that points out of the surface. Velocity (3, -4) against normal (0, 1)
// becomes (3, 0), while motion away from the surface is kept.
void Rigidbody2D::StopInto(Vector2 normal)
{
    const float into = Math::Dot(velocity, normal);
    if (into < 0)
        velocity -= normal * into;
}

void Rigidbody2D::OnEnable()
{
    PhysicsWorld2D::Current().AddBody(*this);
}

void Rigidbody2D::OnDisable()
{
    // Otherwise an old target would pull the body away when it is enabled again.
    target.reset();
    PhysicsWorld2D::Current().RemoveBody(*this);
}

void Rigidbody2D::Describe(TypeBuilder<Rigidbody2D>& type)
{
    type.Field("bodyType", &Rigidbody2D::bodyType)
        .Field("velocity", &Rigidbody2D::velocity)
        .Field("gravityScale", &Rigidbody2D::gravityScale)
        .Field("mass", &Rigidbody2D::mass)
        .Field("drag", &Rigidbody2D::drag)
        .Field("simulated", &Rigidbody2D::simulated);
}
ENGINE_REGISTER(Rigidbody2D);

} // namespace Engine
