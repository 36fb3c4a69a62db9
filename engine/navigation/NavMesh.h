#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <span>
#include <vector>

namespace Engine
{

class Collider;

/// Where a query met the navigation mesh.
struct NavMeshHit
{
    Vector3 position{};
    /// From the point asked about, or along a ray.
    float distance = 0;
    bool hit = false;
};

enum class NavMeshPathStatus
{
    PathComplete = 0,
    /// Reaches only as near to the target as the mesh allows.
    PathPartial = 1,
    PathInvalid = 2,
};

/// The corners of a way across the navigation mesh, from the start to the target.
struct NavMeshPath
{
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
};

/// The walker that the mesh is baked for: it keeps this far from edges and obstacles, needs this much headroom, steps
/// up this much and walks slopes up to this angle in degrees.
struct NavMeshBuildSettings
{
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float agentClimb = 0.4f;
    float agentSlope = 45;
};

/// The walkable ground of the scene, baked from colliders and searched for paths. Nothing is made until the first
/// bake, so that a game that walks no mesh pays nothing for it.
namespace NavMesh
{

/// Bakes the ground that the walkable colliders' upward faces make, less what lies within the obstacles' bounds, in
/// place of any earlier mesh. False, with a warning, when nothing walkable came of it.
bool Bake(std::span<const Ref<Collider>> walkable, std::span<const Ref<Collider>> obstacles,
          const NavMeshBuildSettings& settings = {});
/// Forgets the mesh.
void Clear();
bool IsBaked();
const NavMeshBuildSettings& BakedSettings();

/// A path between two points on the mesh. It fails when either end lies off the mesh, or the target cannot be reached.
bool CalculatePath(Vector3 source, Vector3 target, NavMeshPath& path);
/// The nearest point of the mesh within `maxDistance` of the point.
bool SamplePosition(Vector3 point, NavMeshHit& hit, float maxDistance);
/// Walks along the mesh from the start towards the end; true when an edge stops the way, `hit` saying where.
bool Raycast(Vector3 start, Vector3 end, NavMeshHit& hit);

/// For agents: the way from a point near the mesh to the reachable point nearest the target, partial when it must be.
bool FindWay(Vector3 source, Vector3 target, NavMeshPath& path);
/// For agents: whether a standing point is on the mesh, within the walker's reach of it.
bool IsNearMesh(Vector3 point, Vector3& onMesh);

} // namespace NavMesh

} // namespace Engine
