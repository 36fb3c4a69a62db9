/*
 * Routes a walker over a 3D mesh by casting rays down onto the active area's layer and using the
 * mesh's own vertices as corners. A straight line is tried first; when it is blocked, corners are
 * added greedily one at a time, and corners that a straight line can skip are then dropped. A line
 * test is a row of ground probes, so a search costs many rays per vertex. The probes work along an
 * up direction stored when the area is turned on, and the corner search reports failure through a
 * member flag that must be read before the next search resets it.
 */
#include "framework/characters/NavigationEngine_meshCollider.h"

#include "framework/characters/NavigationMesh.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"

#include "engine/core/Random.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Ovix
{

namespace
{

/// Probes start this many up-lengths above the point.
constexpr float probeHeight = 2;
/// The line is sampled at this step of its length.
constexpr float lineStep = 0.01f;

} // namespace

// Empty when the scene has no settings or no active area; ProbeGround then reports no hit and
// GetPointsArray answers with the bare target.
Ref<Engine::GameObject> NavigationEngine_meshCollider::MeshObject() const
{
    const Ref<SceneSettings> sceneSettings = VaraZirizev::GetSceneSettings();
    if (!sceneSettings || !sceneSettings->navMesh)
        return {};
    return sceneSettings->navMesh->GetGameObject();
}

Ref<Engine::MeshCollider> NavigationEngine_meshCollider::MeshCollider() const
{
    const Ref<Engine::GameObject> object = MeshObject();
    return object ? object->GetComponent<Engine::MeshCollider>() : Ref<Engine::MeshCollider>{};
}

void NavigationEngine_meshCollider::OnReset(Ref<NavigationMesh> navMesh)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!navMesh && settings && settings->movementMethod == MovementMethod::PointAndClick)
        OvixDebug::LogWarning("Could not initialise NavMesh - was one set as the Default in the Settings Manager?");
}

void NavigationEngine_meshCollider::TurnOn(Ref<NavigationMesh> navMesh)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!navMesh || !settings)
        return;
    // ProbeGround, Level and GetPointNear all work along this vector, so an area with a different
    // up needs this call before its first search.
    upDirection = navMesh->UpDirection();
    PutOnNavMeshLayer(*navMesh, *settings);

    const Ref<SceneSettings> sceneSettings = VaraZirizev::GetSceneSettings();
    if (sceneSettings && sceneSettings->navigationMethod == Ovix_NavigationMethod::meshCollider &&
        !navMesh->GetComponent<Engine::Collider>())
        OvixDebug::LogWarning("A Collider component must be attached to " + navMesh->GetGameObject()->Name() +
                                  " for pathfinding to work - please attach one.",
                              navMesh);
}

// Cuts nothing; it only warns about a collider without a mesh, for which CreateVertexArray yields
// no corners.
void NavigationEngine_meshCollider::ResetHoles(Ref<NavigationMesh> navMesh)
{
    if (!navMesh)
        return;
    const Ref<Engine::MeshCollider> collider = navMesh->GetComponent<Engine::MeshCollider>();
    // The engine draws no 3D meshes, so there is no drawn mesh to lend a collider that lacks its own.
    if (collider && !collider->sharedMesh)
        OvixDebug::LogWarning(navMesh->GetGameObject()->Name() + " has no MeshCollider mesh.", navMesh);
}

// `hit` means that the ray met something on the area's layer, `ground` that the first thing met
// was the area itself. Another collider of that layer lying on top therefore gives a hit without
// ground.
NavigationEngine_meshCollider::Probe NavigationEngine_meshCollider::ProbeGround(Vector3 point)
{
    const Ref<Engine::GameObject> ground = MeshObject();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!ground || !settings)
        return {};
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(point + upDirection * probeHeight, -upDirection, hit, settings->navMeshRaycastLength,
                                  LayerMask::Of(ground->Layer())))
        return {};
    return {true, hit.collider && hit.collider->GetGameObject() == ground};
}

// Raises the lower point to the height of the higher one, so that a sampled line keeps one height.
// For heights 1 and 3 the first point rises by 2, and probes then start at height 5, so the ray
// must be longer than 4 to reach ground at height 1.
void NavigationEngine_meshCollider::Level(Vector3& a, Vector3& b) const
{
    const float heightA = Math::Dot(a, upDirection);
    const float heightB = Math::Dot(b, upDirection);
    if (heightA < heightB)
        a += upDirection * (heightB - heightA);
    else
        b += upDirection * (heightA - heightB);
}

bool NavigationEngine_meshCollider::IsLineClear(Vector3 startPos, Vector3 endPos, bool ignoreOthers)
{
    if (!VaraZirizev::GetSettingsManager())
        return false;
    Level(startPos, endPos);
    // The end itself is not a sample of its own, while the start is, so swapping the two points
    // can change the answer.
    for (float t = 0; t < 1; t += lineStep)
    {
        const Probe probe = ProbeGround(startPos + (endPos - startPos) * t);
        if (!probe.hit || (!probe.ground && !ignoreOthers))
            return false;
    }
    return true;
}

// Returns the first sample where another collider of the layer covers the area; samples that hit
// nothing are passed over. The result lies at the levelled height, and a zero vector means that no
// such sample was found.
Vector3 NavigationEngine_meshCollider::GetLineBreak(Vector3 startPos, Vector3 endPos)
{
    Level(startPos, endPos);
    for (float t = 0; t < 1; t += lineStep)
    {
        const Vector3 sample = startPos + (endPos - startPos) * t;
        const Probe probe = ProbeGround(sample);
        if (probe.hit && !probe.ground)
            return sample;
    }
    return {};
}

// A point over any collider of the layer is kept as it is. Otherwise the answer is the nearest
// mesh vertex, not the nearest spot on the surface, or the point itself when there are no
// vertices.
Vector3 NavigationEngine_meshCollider::GetNearestToMesh(Vector3 point)
{
    if (!VaraZirizev::GetSettingsManager() || ProbeGround(point).hit)
        return point;
    const std::vector<Vector3> vertices = CreateVertexArray(point);
    return vertices.empty() ? point : vertices.front();
}

// World-space vertices, nearest to `targetPos` first; GetNearestToMesh relies on that order when
// it takes the front one.
std::vector<Vector3> NavigationEngine_meshCollider::CreateVertexArray(Vector3 targetPos)
{
    const Ref<Engine::MeshCollider> collider = MeshCollider();
    if (!collider || !collider->sharedMesh)
        return {};
    const Ref<Engine::Transform> transform = collider->GetTransform();
    std::vector<NavMeshData> data;
    for (const Vector3& local : collider->sharedMesh->vertices)
    {
        const Vector3 vertex = transform->TransformPoint(local);
        data.push_back({vertex, Math::Distance(vertex, targetPos)});
    }
    std::sort(data.begin(), data.end(),
              [](const NavMeshData& a, const NavMeshData& b) { return a.distance < b.distance; });
    std::vector<Vector3> vertices;
    vertices.reserve(data.size());
    for (const NavMeshData& each : data)
        vertices.push_back(each.vertex);
    return vertices;
}

// Length walked so far, plus the leg to the candidate, plus a straight leg to the end whether or
// not that is clear. Legs of 3, 4 and 6 give 13.
float NavigationEngine_meshCollider::GetPathLength(const std::vector<Vector3>& points, Vector3 candidate,
                                                   Vector3 endPos)
{
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += Math::Distance(points[i - 1], points[i]);
    if (!points.empty())
        length += Math::Distance(points.back(), candidate);
    return length + Math::Distance(candidate, endPos);
}

bool NavigationEngine_meshCollider::IsVertexImperfect(const std::vector<Vector3>& blackList, Vector3 vertex)
{
    return std::find(blackList.begin(), blackList.end(), vertex) != blackList.end();
}

// The returned path starts at `originPos` and leaves out the end, which GetPointsArray appends.
std::vector<Vector3> NavigationEngine_meshCollider::FindComplexPath(Vector3 originPos, Vector3 targetPos,
                                                                    bool ignoreOthers)
{
    const Vector3 endPos = GetNearestToMesh(targetPos);
    pathFailed = false;
    std::vector<Vector3> path{originPos};
    const std::vector<Vector3> vertices = CreateVertexArray(endPos);
    std::vector<Vector3> blackList;

    for (std::size_t rounds = 1;; ++rounds)
    {
        const Vector3* chosen = nullptr;
        bool chosenFinishes = false;
        float chosenLength = 0;
        for (const Vector3& vertex : vertices)
        {
            if (IsVertexImperfect(blackList, vertex) || !IsLineClear(path.back(), vertex, ignoreOthers))
                continue;
            const bool finishes = IsLineClear(vertex, endPos, ignoreOthers);
            const float length = GetPathLength(path, vertex, endPos);
            // Once a way to the end is chosen, only a shorter way to the end replaces it.
            const bool better = !chosen || (length < chosenLength && (finishes || !chosenFinishes));
            // Length still decides between a first choice that does not finish and one that does:
            // after a non-finishing corner of length 8, a finishing one of length 10 is passed
            // over, while one of length 7 wins.
            if (!better)
                continue;
            chosen = &vertex;
            chosenFinishes = finishes;
            chosenLength = length;
        }
        if (chosen)
        {
            // A corner that does not see the end is also blacklisted, so later rounds cannot step
            // back onto it and circle.
            path.push_back(*chosen);
            if (!chosenFinishes)
                blackList.push_back(*chosen);
        }
        // Each round uses up at most one corner, so more rounds than vertices cannot help. Without
        // vertices the first round already fails, and the path holds just its origin.
        if (rounds > vertices.size())
        {
            pathFailed = true;
            return path;
        }
        if (chosenFinishes)
            return path;
    }
}

// Any collider is enough to get past the first check, but corners come only from a MeshCollider
// with a mesh; with another kind only straight lines can succeed.
std::vector<Vector3> NavigationEngine_meshCollider::GetPointsArray(Vector3 originPos, Vector3 targetPos, Ref<Char>)
{
    const Ref<Engine::GameObject> ground = MeshObject();
    if (!VaraZirizev::GetSceneSettings() || !ground || !ground->GetComponent<Engine::Collider>())
        return {targetPos};

    const Vector3 startPos = GetNearestToMesh(originPos);
    Vector3 endPos = GetNearestToMesh(targetPos);
    std::vector<Vector3> points{startPos};

    if (!IsLineClear(endPos, startPos, false))
    {
        points = FindComplexPath(startPos, endPos, false);
        if (pathFailed)
        {
            // With the end out of reach, the route is cut short where another collider blocks the
            // way from the last corner reached.
            const Vector3 lineBreak = GetLineBreak(points.back(), endPos);
            if (lineBreak != Vector3{})
            {
                endPos = lineBreak;
                // The break lies on another collider and is the first sample here, so the test
                // must ignore others or it would fail at once.
                if (IsLineClear(lineBreak, startPos, true))
                    points = {startPos};
                else
                {
                    points = FindComplexPath(startPos, lineBreak, true);
                    if (pathFailed)
                        points = {startPos};
                }
            }
        }
    }

    // Corners that a straight line can skip are dropped, and the scan begins again.
    if (points.size() > 2)
        for (std::size_t i = 0; i < points.size(); ++i)
            for (std::size_t j = i; j < points.size(); ++j)
                if (j > i + 1 && IsLineClear(points[i], points[j], false))
                {
                    // Removes the corners strictly between i and j: if A sees C in A, B, C, D,
                    // then B goes and A, C, D remain.
                    points.erase(points.begin() + std::ptrdiff_t(i) + 1, points.begin() + std::ptrdiff_t(j));
                    // The loop's increment wraps this to 0. The restarts end because each one
                    // follows the removal of at least one corner.
                    i = std::size_t(-1);
                    break;
                }

    points.push_back(endPos);
    // The walker already stands at its origin, so that node is dropped; a start that was moved
    // onto the mesh stays as the first stop.
    if (points.front() == originPos)
        points.erase(points.begin());
    // Start and end fell on the same spot, so the requested target is returned instead of a route
    // to where the walker already is.
    if (points.size() == 1 && points.front() == startPos)
        points.front() = targetPos;
    return points;
}

Vector3 NavigationEngine_meshCollider::GetPointNear(Vector3 point, float minDistance, float maxDistance)
{
    const Vector2 circle = Engine::Random::InsideUnitCircle();
    const float radius = Engine::Random::Range(minDistance, maxDistance);
    // The cross product turns the random pair into an offset at right angles to up: with up (0, 1,
    // 0), (x, 0, y) becomes (-y, 0, x).
    const Vector3 candidate = point + Math::Cross(Vector3{circle.x, 0, circle.y}, upDirection) * radius;
    if (IsLineClear(point, candidate, false))
        return candidate;
    // A blocked candidate falls back to the point where another collider begins, or to `point`
    // itself when the line failed for lack of any hit.
    const Vector3 lineBreak = GetLineBreak(point, candidate);
    return lineBreak == Vector3{} ? point : lineBreak;
}

void NavigationEngine_meshCollider::NavMeshData::Describe(TypeBuilder<NavMeshData>& type)
{
    type.Field("vertex", &NavMeshData::vertex).Field("distance", &NavMeshData::distance);
}

void NavigationEngine_meshCollider::Describe(TypeBuilder<NavigationEngine_meshCollider>& type)
{
    type.Base<NavigationEngine>()
        .Field("pathFailed", &NavigationEngine_meshCollider::pathFailed)
        .Field("upDirection", &NavigationEngine_meshCollider::upDirection);
}
ENGINE_REGISTER(NavigationEngine_meshCollider);

} // namespace Ovix
