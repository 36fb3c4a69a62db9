#pragma once

#include "engine/physics/CapsuleCollider.h"

namespace Engine
{

/// Which sides a CharacterController's move met something on; they combine as bits.
enum class CollisionFlags
{
    None = 0,
    Sides = 1,
    Above = 2,
    Below = 4,
};

template <>
inline constexpr int enumLimit<CollisionFlags> = 7;

/// An upright capsule that code walks through the scene: a move stops at what is solid and slides along it, climbs
/// slopes up to its limit, and finds out whether it stands on the ground. No physics pushes it.
class CharacterController : public CapsuleCollider
{
public:
    /// Degrees from level: steeper ground is a wall.
    float slopeLimit = 45;
    /// The gap kept between the capsule and what it meets.
    float skinWidth = 0.02f;
    /// The height of a step, in metres: how far ground may fall away beneath a walker in one frame and still be
    /// stood on, since walkers press down by it each frame they stand.
    float stepOffset = 0.3f;

    /// Moves the object by `motion`, in metres, as far as the scene lets it.
    CollisionFlags Move(Vector3 motion);
    /// Whether the last move ended on walkable ground.
    bool IsGrounded() const { return grounded; }
    /// How fast the last move went, in metres per second.
    Vector3 Velocity() const { return velocity; }

    bool MovesItself() const override { return true; }

    static void Describe(TypeBuilder<CharacterController>& type);

private:
    bool grounded = false;
    Vector3 velocity{};
};

} // namespace Engine
