#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace Engine
{

/// Walks its object across the baked navigation mesh to a destination, round what blocks the way, at its speed, and
/// stops within its stopping distance. Turning may be left to it or taken over.
class NavMeshAgent : public Component
{
public:
    /// Metres a second.
    float speed = 3.5f;
    /// Degrees a second, while it turns itself.
    float angularSpeed = 120;
    /// It stops once the destination is this near.
    float stoppingDistance = 0;
    /// It moves its object; without, it only works out where it would be.
    bool updatePosition = true;
    /// It turns its object to face the way it walks.
    bool updateRotation = true;

    /// Finds the way there from where it stands; false, keeping no way, when the mesh gives none.
    bool SetDestination(Vector3 target);
    Vector3 Destination() const { return destination; }
    /// Stands at once on the mesh at that point; false when the point is not near it.
    bool Warp(Vector3 position);
    /// Whether it stands on the mesh.
    bool IsOnNavMesh() const;
    bool HasPath() const { return hasPath; }
    void ResetPath();
    /// How far it has still to walk along its way.
    float RemainingDistance() const;
    /// Where it stands on its way, whether or not it moves its object.
    Vector3 NextPosition() const { return nextPosition; }
    Vector3 Velocity() const { return velocity; }

    void OnEnable() override;
    void Update() override;

    static void Describe(TypeBuilder<NavMeshAgent>& type);

private:
    Vector3 destination{};
    Vector3 nextPosition{};
    Vector3 velocity{};
    bool hasPath = false;
    NavMeshPath path;
    /// The corner it walks towards.
    std::size_t corner = 0;
};

} // namespace Engine
