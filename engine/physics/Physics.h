#pragma once

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine
{

class Collider;
class Rigidbody;
class Transform;

/// Whether a query meets trigger colliders.
enum class QueryTriggerInteraction
{
    /// As Physics::QueriesHitTriggers says.
    UseGlobal = 0,
    Ignore = 1,
    Collide = 2,
};

/// Where a ray or a cast met a collider.
struct RaycastHit
{
    Vector3 point;
    /// Of the surface, in the world.
    Vector3 normal;
    /// Along the ray; for a sphere cast, how far its centre travelled.
    float distance = 0;
    Ref<Collider> collider;
    /// The collider's body, if it has one.
    Ref<Rigidbody> rigidbody;
    Ref<Transform> transform;
};

/// Queries of the 3D colliders. Each one first brings the colliders to their transforms' current poses. A ray that
/// starts inside a collider does not meet it from within.
namespace Physics
{

/// Every layer but "Ignore Raycast".
constexpr LayerMask defaultRaycastLayers = ~LayerMask::Of(Layers::ignoreRaycast);

/// True unless the game says otherwise.
bool QueriesHitTriggers();
void SetQueriesHitTriggers(bool value);

/// The nearest hit within the distance.
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Math::infinity,
             LayerMask layerMask = defaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool Raycast(const Ray& ray, float maxDistance = Math::infinity, LayerMask layerMask = defaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
/// The direction need not have unit length; a zero direction meets nothing.
bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Math::infinity,
             LayerMask layerMask = defaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
/// Every collider that the ray meets, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Math::infinity,
                                   LayerMask layerMask = defaultRaycastLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
/// The same into the room given, the farthest left out; answers how many it wrote.
int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = Math::infinity,
                    LayerMask layerMask = defaultRaycastLayers,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
/// From one point to the other.
bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit, LayerMask layerMask = defaultRaycastLayers,
              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool Linecast(Vector3 start, Vector3 end, LayerMask layerMask = defaultRaycastLayers,
              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

/// Sweeps a ball along the ray. The distance is how far its centre travelled. Colliders that the ball touches where it
/// starts are passed over, so that a camera's cast from inside its target's collider finds the walls beyond it.
bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = Math::infinity,
                LayerMask layerMask = defaultRaycastLayers,
                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance = Math::infinity,
                LayerMask layerMask = defaultRaycastLayers,
                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

/// The colliders that touch or lie within the ball, each once.
std::vector<Ref<Collider>> OverlapSphere(Vector3 position, float radius, LayerMask layerMask = LayerMask::All(),
                                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool CheckSphere(Vector3 position, float radius, LayerMask layerMask = LayerMask::All(),
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

/// Lets two colliders pass through each other, and meet again when called with false. Queries are not affected.
void IgnoreCollision(Ref<Collider> a, Ref<Collider> b, bool ignore = true);
bool GetIgnoreCollision(Ref<Collider> a, Ref<Collider> b);
/// Changes whenever a 3D collider is enabled or disabled, so that work over every collider can be kept until then.
std::uint64_t CollidersVersion();

} // namespace Physics

} // namespace Engine
