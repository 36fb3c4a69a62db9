#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

namespace Engine
{

struct PhysicsBody;

/// Axes along which a body does not move, or about which it does not turn, in world space. They combine as bits.
enum class RigidbodyConstraints
{
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezePosition = 14,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezeRotation = 112,
    FreezeAll = 126,
};

template <>
inline constexpr int enumLimit<RigidbodyConstraints> = 126;

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b)
{
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}

/// How AddForce and AddTorque read their vector.
enum class ForceMode
{
    /// Newtons, over the step.
    Force = 0,
    /// An impulse, at once.
    Impulse = 1,
    /// A change of velocity, whatever the mass.
    VelocityChange = 2,
    /// Metres per second squared, whatever the mass, over the step.
    Acceleration = 5,
};

/// Moves its object by the physics of the fixed step, with the solid colliders of the same object as its shape.
/// Forces added between steps act in the next one; drag is a rate per second.
class Rigidbody : public Component
{
public:
    /// Kilograms.
    float mass = 1;
    /// The part of the velocity lost per second: each step keeps max(0, 1 - drag x step) of it.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    /// Moved only by its transform or MovePosition; it pushes other bodies and nothing pushes it.
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    Rigidbody();
    ~Rigidbody() override;

    /// Metres per second.
    Vector3 Velocity() const;
    void SetVelocity(Vector3 value);
    /// Radians per second, about each axis.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 value);

    void AddForce(Vector3 value, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 value, ForceMode mode = ForceMode::Force);
    /// A force at a point of the world, which also turns the body about its centre.
    void AddForceAtPosition(Vector3 value, Vector3 position, ForceMode mode = ForceMode::Force);
    /// Takes the body there in the next step; a kinematic body pushes what lies in its way.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    Vector3 Position() const;
    Quaternion Rotation() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Rigidbody>& type);

    // For the physics world.

    PhysicsBody& Body();
    bool HasBody() const { return body != nullptr; }
    bool SettingsChanged() const { return configured != CurrentSettings(); }
    /// Sets Bullet's body from the fields, its colliders being in place.
    void Configure();
    /// Before a step: the moves asked for go to the transform.
    void ApplyMoves();
    /// Then, with the body in the world: forces and gravity.
    void ApplyForces();
    /// After a step: drag.
    void AfterStep();

private:
    struct Settings
    {
        float mass;
        bool useGravity;
        bool isKinematic;
        RigidbodyConstraints constraints;
        bool operator==(const Settings&) const = default;
    };

    Settings CurrentSettings() const { return {mass, useGravity, isKinematic, constraints}; }
    bool InWorld() const;

    std::unique_ptr<PhysicsBody> body;
    std::optional<Settings> configured;
    Vector3 force{};
    Vector3 torque{};
    Vector3 impulse{};
    Vector3 velocityChange{};
    Vector3 angularImpulse{};
    Vector3 angularVelocityChange{};
    std::optional<Vector3> moveTo;
    std::optional<Quaternion> turnTo;
};

} // namespace Engine
