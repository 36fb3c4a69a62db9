/*
 * Answers path requests from the mesh of the engine's own navigation. OnReset gathers the
 * colliders of the segments and bakes them into one mesh, which the engine holds globally, and the
 * destructor clears it. Path requests ask that mesh first and, when this fails, move both ends
 * onto it and ask once more. Until a mesh is baked, requests get the plain answers of the base
 * class.
 */
#include "framework/characters/NavigationEngine_BuiltInNavMesh.h"

#include "framework/characters/NavMeshSegment.h"
#include "framework/characters/NavigationMesh.h"
#include "framework/characters/StaticObstacle.h"
#include "framework/core/OvixDebug.h"

#include "engine/core/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace Ovix
{

namespace
{

/// Ends nearer than this are the same point.
constexpr float samePoint = 0.001f;
/// The sampling circles start this small and grow by this much.
constexpr float firstSampleRadius = 0.001f;
constexpr float sampleRadiusStep = 0.05f;

} // namespace

NavigationEngine_BuiltInNavMesh::~NavigationEngine_BuiltInNavMesh()
{
    // The mesh belongs to the engine, not to this object, so it would otherwise outlive the
    // path-finder.
    Engine::NavMesh::Clear();
}

void NavigationEngine_BuiltInNavMesh::OnReset(Ref<NavigationMesh>)
{
    std::vector<Ref<Engine::Collider>> walkable;
    std::vector<Ref<Engine::Collider>> obstacles;
    for (const Ref<NavMeshSegment>& segment : Engine::FindObjectsOfType<NavMeshSegment>())
    {
        // The scene is still waking as it starts: what counts is what will be enabled.
        if (!segment->Enabled() || !segment->GetGameObject()->ActiveInHierarchy())
            continue;
        // An obstacle is found among the segments by its type; its colliders are cut out of the
        // ground rather than added to it.
        auto& into = segment.As<StaticObstacle>() ? obstacles : walkable;
        segment->GetGameObject()->ForEachComponent<Engine::Collider>(
            [&](Engine::Collider& collider) { into.push_back(&collider); });
    }
    // With no ground to bake, an earlier mesh is cleared, so that IsBaked does not answer for old
    // ground.
    if (walkable.empty())
    {
        Engine::NavMesh::Clear();
        return;
    }
    Engine::NavMesh::Bake(walkable, obstacles);
}

void NavigationEngine_BuiltInNavMesh::TurnOn(Ref<NavigationMesh> navMesh)
{
    if (!navMesh)
        return;
    OvixDebug::LogWarning("Cannot enable NavMesh " + navMesh->GetGameObject()->Name() +
                              " because the scene's pathfinding method is the engine's built-in navigation.",
                          navMesh);
}

bool NavigationEngine_BuiltInNavMesh::SampleWithin(Vector3& point, float distance)
{
    Engine::NavMeshHit hit;
    // The first hit wins, so small circles come first. For a distance of 0.1 the radii tried are
    // 0.001 and 0.051; the next, 0.101, is too large. A distance of 0.001 or less tries nothing.
    for (float radius = firstSampleRadius; radius < distance; radius += sampleRadiusStep)
        if (Engine::NavMesh::SamplePosition(point, hit, radius))
        {
            point = hit.position;
            return true;
        }
    return false;
}

std::vector<Vector3> NavigationEngine_BuiltInNavMesh::GetPointsArray(Vector3 startPosition, Vector3 targetPosition,
                                                                     Ref<Char> walker)
{
    // A scene without segments has no mesh: its walkers go straight, as they would with no path-finder.
    if (!Engine::NavMesh::IsBaked())
        return NavigationEngine::GetPointsArray(startPosition, targetPosition, walker);
    Engine::NavMeshPath path;
    if (!Engine::NavMesh::CalculatePath(startPosition, targetPosition, path))
    {
        const float distance = Math::Distance(startPosition, targetPosition);
        if (distance <= samePoint)
            return {};
        // The result is not needed: a start with no mesh near it stays as it is, and the second
        // search decides.
        SampleWithin(startPosition, distance);
        Vector3 sampledTarget = targetPosition;
        // The search reaches no farther than the start is from the target, and without a point
        // there is no path.
        if (!SampleWithin(sampledTarget, distance))
            return {};
        Engine::NavMesh::CalculatePath(startPosition, sampledTarget, path);
    }

    std::vector<Vector3>& corners = path.corners;
    if (corners.empty())
        return {targetPosition};
    // Callers expect a path without its start. Height is left out of the comparison, because the
    // mesh may lie a little above or below the walker. A lone corner is kept, so the path does not
    // become empty.
    if (corners.size() > 1 && Math::Approximately(corners.front().x, startPosition.x) &&
        Math::Approximately(corners.front().z, startPosition.z))
        corners.erase(corners.begin());
    return std::move(corners);
}

Vector3 NavigationEngine_BuiltInNavMesh::GetPointNear(Vector3 point, float minDistance, float maxDistance)
{
    if (!Engine::NavMesh::IsBaked())
        return NavigationEngine::GetPointNear(point, minDistance, maxDistance);
    const Vector2 circle = Engine::Random::InsideUnitCircle();
    const float radius = Engine::Random::Range(minDistance, maxDistance);
    const Vector3 candidate = point + Vector3{circle.x, 0, circle.y} * radius;
    Engine::NavMeshHit hit;
    // The ray answers true when the edge of the mesh blocks the way; the point is then drawn back
    // to where it was stopped.
    if (!Engine::NavMesh::Raycast(point, candidate, hit))
        return candidate;
    // A hit at the origin is read as no position, and the point asked about is returned.
    return hit.position == Vector3{} ? point : hit.position;
}

void NavigationEngine_BuiltInNavMesh::Describe(TypeBuilder<NavigationEngine_BuiltInNavMesh>& type)
{
    type.Base<NavigationEngine>();
}
ENGINE_REGISTER(NavigationEngine_BuiltInNavMesh);

} // namespace Ovix
