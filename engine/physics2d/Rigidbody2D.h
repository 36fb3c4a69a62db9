#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine
{

enum class RigidbodyType2D
{
    /// Falls, is pushed by its velocity and by collisions.
    Dynamic = 0,
    /// Moves by its velocity and MovePosition alone; collisions do not push it.
    Kinematic = 1,
    /// Stays where it is.
    Static = 2,
};

/// Moves its object, and the colliders on it and below it, in each fixed step. A dynamic body is pulled by gravity and
/// pushed out of the solid colliders that it enters, along the axis on which it entered least.
class Rigidbody2D : public Component
{
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    /// World units per second.
    Vector2 velocity{0, 0};
    float gravityScale = 1;
    /// Shares the push between two dynamic bodies; a lighter one gives way more. Kept above zero.
    float mass = 1;
    /// Slows the velocity by this part of it each second.
    float drag = 0;
    /// A body that is not simulated neither moves nor touches anything.
    bool simulated = true;

    Vector2 Position() const;
    /// Takes the body there in the next fixed step; for a dynamic body, through any collider in the way.
    void MovePosition(Vector2 position);
    /// Changes the velocity at once by force / mass over one step.
    void AddForce(Vector2 force);

    bool IsDynamic() const { return bodyType == RigidbodyType2D::Dynamic; }
    /// Enabled on an active object, simulated and not static.
    bool Moves() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Rigidbody2D>& type);

private:
    friend class PhysicsWorld2D;

    void Integrate(float step, Vector2 gravity);
    void MoveBy(Vector2 offset);
    /// Stops motion into a surface whose normal is given.
    void StopInto(Vector2 normal);
    float InverseMass() const;

    std::optional<Vector2> target;
};

} // namespace Engine
