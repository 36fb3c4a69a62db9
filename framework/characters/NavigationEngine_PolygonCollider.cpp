/*
 * Finds paths across 2D polygon areas by a shortest-path search over their corners. ResetHoles
 * cuts the fixed holes, stores the corners in world space and empties the cached edge weights. A
 * request first cuts holes round other characters if the area asks for it, then tries the straight
 * line, and otherwise links both ends with the corners and searches that graph. Line tests use the
 * edge grid first and the physics where the grid cannot decide. The weights matrix, node list and
 * grid are shared between steps, so the order of calls matters.
 */
#include "framework/characters/NavigationEngine_PolygonCollider.h"

#include "framework/characters/Char.h"
#include "framework/characters/NavigationMesh.h"
#include "framework/core/EngineVersionHandler.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"

#include "engine/core/Random.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Ovix
{

namespace
{

constexpr float samePointSquared = 1e-10f;
// Lengths are never negative, so this cannot be mistaken for a real weight.
constexpr float noEdge = -1;
// Marks a corner pair not yet tested. It equals nothing, not even itself, so it has to be looked
// for with isnan.
constexpr float unknownWeight = std::numeric_limits<float>::quiet_NaN();
// Lies beyond the end of any smaller node list, so getShortestPath gives up when it meets a node
// that was never reached.
constexpr int unsetPredecessor = 100000;
/// Below this the test circles would not move along a line.
constexpr float smallestSearchRadius = 0.001f;

/// Every overlap test fills this one entry: only whether anything was hit matters.
std::array<Ref<Engine::Collider2D>, 1> results;

bool SamePoint(Vector2 a, Vector2 b)
{
    return Math::SqrMagnitude(Vector3(a - b, 0)) < samePointSquared;
}

std::string Text2D(Vector2 v)
{
    return fmt::format("({:.2f}, {:.2f})", v.x, v.y);
}

std::string Text3D(Vector3 v)
{
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

// Empty when the scene has no settings or no default area; callers test for that.
Ref<NavigationMesh> SceneMesh()
{
    const Ref<SceneSettings> sceneSettings = VaraZirizev::GetSceneSettings();
    return sceneSettings ? sceneSettings->navMesh : Ref<NavigationMesh>();
}

std::span<const Vector2> Directions(CharacterEvasionPoints points)
{
    using E = NavigationEngine_PolygonCollider;
    // These lists run round the compass in order, because the resulting points become the corners
    // of a hole one after another.
    static constexpr Vector2 four[] = {E::dir_n, E::dir_e, E::dir_s, E::dir_w};
    static constexpr Vector2 eight[] = {E::dir_n, E::dir_ne, E::dir_e, E::dir_se,
                                        E::dir_s, E::dir_sw, E::dir_w, E::dir_nw};
    static constexpr Vector2 sixteen[] = {E::dir_n,  E::dir_nne, E::dir_ne, E::dir_nee, E::dir_e,  E::dir_see,
                                          E::dir_se, E::dir_sse, E::dir_s,  E::dir_ssw, E::dir_sw, E::dir_sww,
                                          E::dir_w,  E::dir_nww, E::dir_nw, E::dir_nnw};
    switch (points)
    {
    case CharacterEvasionPoints::Eight: return eight;
    case CharacterEvasionPoints::Sixteen: return sixteen;
    case CharacterEvasionPoints::Four: break;
    }
    return four;
}

} // namespace

std::string NavigationEngine_PolygonCollider::GetPrefabName() const
{
    return "NavMesh2D";
}

bool NavigationEngine_PolygonCollider::RequiresNavMeshGameObject() const
{
    return true;
}

void NavigationEngine_PolygonCollider::OnReset(Ref<NavigationMesh> navMesh)
{
    is2D = true;
    // Comes first, so the corners and the cache are ready even if the checks below only produce
    // warnings.
    ResetHoles(navMesh);

    // The setup is checked only for areas with character evasion, which cuts into the first
    // polygon while the game runs.
    if (navMesh && navMesh->characterEvasion != CharacterEvasion::None && !navMesh->PolygonCollider2Ds().empty())
    {
        const auto& polys = navMesh->PolygonCollider2Ds();
        if (polys.size() > 1)
            OvixDebug::LogWarning("Character evasion cannot occur for multiple PolygonColliders - only the first on "
                                  "the active NavMesh will be affected.",
                                  navMesh);
        for (const Ref<Engine::PolygonCollider2D>& poly : polys)
        {
            if (!poly)
                continue;
            if (!poly->isTrigger)
                OvixDebug::LogWarning("The PolygonCollider2D on " + navMesh->Name() + " is not a Trigger.", navMesh);
            if (Math::SqrMagnitude(Vector3(poly->Offset(), 0)) >= samePointSquared)
                OvixDebug::LogWarning("The PolygonCollider2D on " + navMesh->Name() +
                                          " has a non-zero Offset - this can cause pathfinding errors.  Clear this "
                                          "offset and adjust the GameObject's position if necessary.",
                                      navMesh);
        }
    }

    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!navMesh && settings && settings->movementMethod == MovementMethod::PointAndClick)
        OvixDebug::LogWarning("Could not initialise NavMesh - was one set as the Default in the Scene Manager?");
}

void NavigationEngine_PolygonCollider::TurnOn(Ref<NavigationMesh> navMesh)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!navMesh || !settings)
        return;

    PutOnNavMeshLayer(*navMesh, *settings);

    if (!navMesh->GetComponent<Engine::Collider2D>())
        OvixDebug::LogWarning("A 2D Collider component must be attached to " + navMesh->Name() +
                                  " for pathfinding to work - please attach one.",
                              navMesh);
}

void NavigationEngine_PolygonCollider::ResetHoles(Ref<NavigationMesh> navMesh)
{
    ResetHoles(navMesh, true);
}

// Starts again from the bare outline and cuts the fixed holes into the first polygon. With
// `rebuild` false the stored corners and the cache stay as they are; AddCharHoles uses this, since
// it adds more holes and rebuilds the corners itself.
void NavigationEngine_PolygonCollider::ResetHoles(Ref<NavigationMesh> navMesh, bool rebuild)
{
    if (!navMesh)
        return;
    CalcSearchRadius(*navMesh);

    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const int deactivatedLayer = settings ? Engine::Layers::NameToLayer(settings->deactivatedLayer) : -1;
    const Transform& meshTransform = *navMesh->GetTransform();
    const auto& polys = navMesh->PolygonCollider2Ds();
    for (int i = 0; i < int(polys.size()); ++i)
    {
        const Ref<Engine::PolygonCollider2D>& poly = polys[std::size_t(i)];
        if (!poly)
            continue;
        // Path 0 is the outline; cutting back to it removes the holes of the last call, which
        // would otherwise pile up.
        poly->SetPathCount(1);

        if (i == 0 && !navMesh->polygonColliderHoles.empty())
        {
            const Vector3 scale = meshTransform.LocalScale();
            const Vector3 position = meshTransform.Position();
            // The conversion below divides by both scales.
            if (scale.x == 0 || scale.y == 0)
                OvixDebug::LogWarning("Cannot cut holes into " + navMesh->Name() + " because its scale is zero.",
                                      navMesh);
            else
                for (const Ref<Engine::PolygonCollider2D>& hole : navMesh->polygonColliderHoles)
                {
                    if (!hole)
                        continue;
                    const Transform& holeTransform = *hole->GetTransform();
                    std::vector<Vector2> points;
                    for (const Vector2& point : hole->GetPath(0))
                    {
                        // The hole's corners go from its own space to the world and then into the
                        // area's space. A world x of 7, with the area at 3 and a scale of 2,
                        // becomes (7 - 3) / 2 = 2.
                        const Vector3 world = holeTransform.TransformPoint(Vector3(point, 0));
                        points.emplace_back((world.x - position.x) / scale.x, (world.y - position.y) / scale.y);
                    }
                    // An index equal to the path count adds a new path after the existing ones.
                    poly->SetPath(poly->PathCount(), std::move(points));
                    // The hole's own collider must leave the area's layer, or overlap tests there
                    // would find it and take the hole for walkable ground.
                    if (deactivatedLayer >= 0)
                        hole->GetGameObject()->SetLayer(deactivatedLayer);
                    hole->isTrigger = true;
                }
        }

        if (rebuild)
        {
            // The corners must come before the cache, whose size depends on their number.
            RebuildVertexArray(meshTransform, *poly, i);
            CreateCache(i);
        }
    }
    // EnsureBuiltFor compares this with the scene's area to tell whether the corners and the cache
    // still belong to it.
    if (rebuild)
        builtFor = navMesh;
}

void NavigationEngine_PolygonCollider::CalcSearchRadius(const NavigationMesh& navMesh)
{
    // Higher accuracy gives smaller test circles: 0 gives 0.1, 0.5 gives 0.06 and 1 gives 0.02.
    searchRadius = navMesh.accuracy * -0.08f + 0.1f;
    // An accuracy above 1.25 would give circles that never move along a line.
    if (searchRadius < smallestSearchRadius)
        searchRadius = smallestSearchRadius;
}

// Puts the corners of the outline and of the holes into one list in world space. Which path a
// corner came from is not kept, as the search needs only the points and the clear lines between
// them.
void NavigationEngine_PolygonCollider::RebuildVertexArray(const Transform& navMeshTransform,
                                                          const Engine::PolygonCollider2D& poly, int polyIndex)
{
    if (int(allVertexData.size()) <= polyIndex)
        allVertexData.resize(std::size_t(polyIndex) + 1);
    std::vector<Vector2>& corners = allVertexData[std::size_t(polyIndex)];
    corners.clear();
    for (int path = 0; path < poly.PathCount(); ++path)
        for (const Vector2& point : poly.GetPath(path))
            corners.emplace_back(navMeshTransform.TransformPoint(Vector3(point, 0)));
}

void NavigationEngine_PolygonCollider::CreateCache(int i)
{
    if (int(allCachedGraphs.size()) <= i)
        allCachedGraphs.resize(std::size_t(i) + 1);
    std::vector<float>& graph = allCachedGraphs[std::size_t(i)];

    // With character evasion the corners change on every search and the cache is never read, so none is kept.
    const Ref<NavigationMesh> sceneMesh = SceneMesh();
    const bool evasion = sceneMesh && sceneMesh->characterEvasion != CharacterEvasion::None;
    // The graph is filled as searches read it: every corner pair is tested at most once until the holes change.
    const std::size_t n = allVertexData[std::size_t(i)].size() + 2;
    // Two more nodes than corners, for the start and the target: a polygon with 4 corners gets a
    // matrix of 6 by 6, so 36 weights.
    if (evasion)
        graph.clear();
    else
        graph.assign(n * n, unknownWeight);

    if (evasion)
        OvixDebug::Log("The NavMesh's 'Character evasion' setting should be set to 'None' for best performance on "
                       "mobile devices.");
}

// Read from the area's object at each call, so the tests follow a change of its layer.
LayerMask NavigationEngine_PolygonCollider::MeshMask() const
{
    const Ref<NavigationMesh> sceneMesh = SceneMesh();
    return sceneMesh ? LayerMask::Of(sceneMesh->GetGameObject()->Layer()) : LayerMask{};
}

bool NavigationEngine_PolygonCollider::PointOnMesh(Vector2 point) const
{
    return EngineVersionHandler::Perform2DOverlapPoint(point, results, MeshMask()) > 0;
}

bool NavigationEngine_PolygonCollider::CircleOnMesh(Vector2 point, float radius, LayerMask mask) const
{
    return EngineVersionHandler::Perform2DOverlapCircle(point, radius, results, mask) == 1;
}

void NavigationEngine_PolygonCollider::RefreshEdgeGrid()
{
    // The area's own colliders are on the layer of every test, so what they touch needs no query.
    ownShapes.clear();
    // The two lists are filled together: the shapes feed the grid, and the colliders let the query
    // below tell the area's own hits from others.
    ownColliders.clear();
    if (const Ref<NavigationMesh> sceneMesh = SceneMesh())
        for (const Ref<Engine::PolygonCollider2D>& poly : sceneMesh->PolygonCollider2Ds())
            if (poly && poly->IsActiveAndEnabled())
            {
                ownShapes.push_back(&poly->WorldShape());
                ownColliders.push_back(poly);
            }
    // Building is the costly part, so a grid that already holds these shapes at this radius is
    // kept.
    if (!edgeGrid.Holds(ownShapes, searchRadius))
        edgeGrid.Build(ownShapes, searchRadius);

    // When nothing else on the layer comes near the area, a circle there that touches none of its own shapes touches
    // nothing at all, and the physics need not be asked. One more entry than the area's own tells of another.
    const Rect bounds = edgeGrid.Bounds();
    // The query box reaches one border beyond the area on each side, but aloneBounds only half of
    // that. With a radius of 0.02 these are 1.04 and 0.52, so a test circle centred inside
    // aloneBounds stays within the box that was searched.
    const Vector2 border(2 * searchRadius + 1);
    nearArea.resize(ownColliders.size() + 1);
    const Engine::ContactFilter2D filter{.layerMask = MeshMask()};
    const int found = Engine::Physics2D::OverlapBox(bounds.Center(), bounds.Size() + 2.f * border, 0, filter, nearArea);
    // If something foreign is near, either it is among the hits or the list is full; a full list
    // has one entry more than the area owns, so it must hold a foreign one too.
    aloneOnLayer = std::all_of(nearArea.begin(), nearArea.begin() + found, [&](const Ref<Engine::Collider2D>& hit) {
        return std::find(ownColliders.begin(), ownColliders.end(), hit) != ownColliders.end();
    });
    aloneBounds = Rect::FromCenter(bounds.Center(), bounds.Size() + border);
}

bool NavigationEngine_PolygonCollider::IsLineClear(Vector2 startPos, Vector2 endPos)
{
    // The grid must match the present shapes and radius; IsLineClearOnGrid does not check this
    // itself.
    RefreshEdgeGrid();
    return IsLineClearOnGrid(startPos, endPos);
}

// Walks along the line in fixed steps and fails at the first sample whose circle touches no
// ground. Each sample is tried the cheap way first: inside the area's shapes, then touching them
// from outside, then by a physics query. The end point itself is not sampled.
bool NavigationEngine_PolygonCollider::IsLineClearOnGrid(Vector2 startPos, Vector2 endPos)
{
    const Vector2 d = endPos - startPos;
    const float length = Math::Magnitude(d);
    // The direction is found by dividing by the length, so two equal points are answered first.
    if (length == 0)
        return true;
    const Vector2 u = d / length;
    // Grows with the square of the radius: 0.02 gives steps of 0.04, so the circles just touch,
    // while 0.1 gives steps of 1.
    const float step = 100 * searchRadius * searchRadius;
    const LayerMask mask = MeshMask();

    // A sample that the area's own shapes contain passes; and when it lies clear of every edge, so does each sample
    // up to where the line next comes near one, which is then not tested at all.
    for (std::int64_t k = 0;; ++k)
    {
        // Worked out from k instead of added up, so rounding errors do not grow and skipping keeps
        // to the same sample positions.
        const float t = float(k) * step;
        if (!(t < length))
            return true;
        const Vector2 sample = startPos + u * t;
        if (edgeGrid.Contains(sample))
        {
            const float run = edgeGrid.FreeRun(sample, u, length - t);
            if (run >= length - t)
                return true;
            // With steps of 0.04, k = 2 (t = 0.08) and a run of 0.1, the run ends at 0.18: 0.18 /
            // 0.04 is 4.5, rounded down to 4, less 1 for the loop's own increment, so k = 4 (t =
            // 0.16) comes next. The maximum stops k from going back, and the cap keeps the value
            // within the integer's range.
            if (run > 0)
                // The first sample at or beyond the run's end is the next one tested.
                k = std::max(k, std::int64_t(std::min(std::floor((t + run) / step), 1e18f)) - 1);
        }
        else if (edgeGrid.TouchesFromOutside(sample, searchRadius))
            continue;
        else if (!(aloneOnLayer && aloneBounds.Contains(sample)) && CircleOnMesh(sample, searchRadius, mask))
            continue;
        else
            return false;
    }
}

// Looks from startPos towards endPos for ground and returns the second sample that touches it,
// which lies a step farther in than the first touch. (0, 0) means that fewer than two samples did,
// and callers test for it.
Vector2 NavigationEngine_PolygonCollider::GetLineIntersect(Vector2 startPos, Vector2 endPos)
{
    const Vector2 d = endPos - startPos;
    const float length = Math::Magnitude(d);
    if (length == 0)
        return {0, 0};
    const Vector2 u = d / length;
    // The circles scale with the line and touch each other: a length of 5 gives a radius of 0.1
    // and steps of 0.2. If the samples at 0.6 and 0.8 are the first to touch, the one at 0.8 is
    // returned.
    const float radius = 0.02f * length;
    const float step = 2 * radius;
    int counted = 0;
    for (float t = 0; t < length; t += step)
    {
        const Vector2 sample = startPos + u * t;
        if (CircleOnMesh(sample, radius, MeshMask()) && ++counted == 2)
            return sample;
    }
    return {0, 0};
}

Vector2 NavigationEngine_PolygonCollider::GetNearestToMesh(Vector2 vertex, const Engine::PolygonCollider2D& poly,
                                                           bool hasMultiple)
{
    const LayerMask mask = MeshMask();
    // Two rays of 0.01, one across and one upward, pass through the point; if either hits
    // something on the area's layer, the point counts as on the mesh.
    Engine::RaycastHit2D hit = Engine::Physics2D::Raycast(vertex - Vector2(0.005f, 0), {1, 0}, 0.01f, mask);
    if (!hit)
        hit = Engine::Physics2D::Raycast(vertex - Vector2(0, 0.005f), {0, 1}, 0.01f, mask);
    if (!hit)
        return GetNearestOffMesh(vertex, poly);

    const auto* hitPoly = dynamic_cast<const Engine::PolygonCollider2D*>(&*hit.collider);
    // The point lies on another polygon of the area. The path runs inside `poly` alone, so the
    // point still has to be moved to its edge.
    if (hasMultiple && hitPoly && hitPoly != &poly)
        return GetNearestOffMesh(vertex, poly);
    return vertex;
}

// Samples the edges of the outline and the holes at tenths of their length and keeps the sample
// nearest to the point. For an edge from (0, 0) to (10, 0) and the point (3.4, -2), that is (3,
// 0).
Vector2 NavigationEngine_PolygonCollider::GetNearestOffMesh(Vector2 vertex, const Engine::PolygonCollider2D& poly)
{
    const Ref<NavigationMesh> sceneMesh = SceneMesh();
    const Ref<Transform> meshTransform = sceneMesh ? sceneMesh->GetTransform() : poly.GetTransform();

    Vector2 nearest = vertex;
    float nearestSquared = Math::infinity;
    for (int path = 0; path < poly.PathCount(); ++path)
    {
        const std::vector<Vector2>& corners = poly.GetPath(path);
        for (std::size_t i = 0; i < corners.size(); ++i)
        {
            const Vector2 from(meshTransform->TransformPoint(Vector3(corners[i], 0)));
            // The remainder joins the last corner to the first, which closes the path.
            const Vector2 to(meshTransform->TransformPoint(Vector3(corners[(i + 1) % corners.size()], 0)));
            // Rounding may leave out the sample at 1, but that corner is tried again as the start
            // of the next edge.
            for (float t = 0; t <= 1; t += 0.1f)
            {
                const Vector2 sample = Math::LerpUnclamped(from, to, t);
                const float squared = Math::SqrMagnitude(Vector3(sample - vertex, 0));
                if (squared < nearestSquared)
                {
                    nearestSquared = squared;
                    nearest = sample;
                }
            }
        }
    }
    return nearest;
}

// Gives the length of a clear line or noEdge. The grid must be fresh, since this is called for
// many pairs in one search.
float NavigationEngine_PolygonCollider::Weight(std::span<const Vector2> points, int i, int j)
{
    if (i == j)
        return noEdge;
    const Vector2 a = points[std::size_t(i)];
    const Vector2 b = points[std::size_t(j)];
    return IsLineClearOnGrid(a, b) ? Math::Distance(a, b) : noEdge;
}

// Dijkstra's search from `source`, stopped as soon as `destination` is the nearest open node. It
// returns the predecessor of each node, or an empty list when the destination cannot be reached.
// pointsToWeight must have sized the weights for the same points.
std::vector<int> NavigationEngine_PolygonCollider::BuildSpanningTree(int source, int destination,
                                                                     std::span<const Vector2> points)
{
    const int n = int(points.size());
    visited.assign(std::size_t(n), 0);
    distance.assign(std::size_t(n), Math::infinity);
    predecessor.assign(std::size_t(n), unsetPredecessor);
    distance[std::size_t(source)] = 0;

    // The matrix is filled from the lower index to the higher, so a line is always sampled from the same end.
    const auto weight = [&](int a, int b) {
        float& w = weights[std::size_t(a) * std::size_t(n) + std::size_t(b)];
        if (std::isnan(w))
        {
            w = Weight(points, std::min(a, b), std::max(a, b));
            // A line is as clear one way as the other, so the mirrored entry is filled too and the
            // pair is not tested again.
            weights[std::size_t(b) * std::size_t(n) + std::size_t(a)] = w;
        }
        return w;
    };

    int current = source;
    while (current != destination)
    {
        // The nearest open node is final: lengths are not negative, so no later way to it can be
        // shorter.
        visited[std::size_t(current)] = 1;
        int next = -1;
        for (int k = 0; k < n; ++k)
        {
            if (visited[std::size_t(k)])
                continue;
            // A clear edge weighs its length, so an edge that could not shorten the way to k even when clear needs no
            // test: the outcome is the one the weight would have given.
            const bool mayShorten =
                distance[std::size_t(current)] + Math::Distance(points[std::size_t(current)], points[std::size_t(k)]) <
                distance[std::size_t(k)];
            const float w = mayShorten ? weight(current, k) : noEdge;
            const float candidate =
                Math::Approximately(w, noEdge) ? Math::infinity : distance[std::size_t(current)] + w;
            if (candidate < distance[std::size_t(k)])
            {
                distance[std::size_t(k)] = candidate;
                predecessor[std::size_t(k)] = current;
            }
            // The next node is picked in the same pass, which works because the distance of k has
            // just been brought up to date.
            if (distance[std::size_t(k)] < Math::infinity &&
                (next < 0 || distance[std::size_t(k)] < distance[std::size_t(next)]))
                next = k;
        }
        // The nodes that are left have no clear way from those visited, so the destination is cut
        // off.
        if (next < 0)
            return {};
        current = next;
    }
    return predecessor;
}

void NavigationEngine_PolygonCollider::AddEndsToList(std::span<const Vector2> points, Vector2 originPos,
                                                     Vector2 targetPos, bool checkForDuplicates,
                                                     std::vector<Vector2>& list)
{
    // The start is always node 0 and the target node 1, with the corners from 2 on. The search and
    // the clearing of old weights both rely on these places.
    list.clear();
    list.push_back(originPos);
    list.push_back(targetPos);
    for (const Vector2& point : points)
        if (!checkForDuplicates || (!SamePoint(point, originPos) && !SamePoint(point, targetPos)))
            list.push_back(point);
}

// Follows the predecessors back from the destination, so the path comes out in reverse. If 1 was
// reached from 3, 3 from 2 and 2 from 0, the path from 0 to 1 is returned as 1, 3, 2, 0.
std::vector<int> NavigationEngine_PolygonCollider::getShortestPath(int source, int destination,
                                                                   std::span<const int> precede)
{
    std::vector<int> path;
    for (int node = destination;; node = precede[std::size_t(node)])
    {
        // A broken chain of predecessors would otherwise run on for ever or read outside the list.
        if (int(path.size()) >= MAXNODES || node < 0 || node >= int(precede.size()))
            return {};
        path.push_back(node);
        if (node == source)
            return path;
    }
}

void NavigationEngine_PolygonCollider::pointsToWeight(std::span<const Vector2> points, bool useCache, int polyIndex)
{
    // Weights are worked out when the search first reads them; with the cache only the two ends' are forgotten.
    const std::size_t n = points.size();
    // A cached matrix fits only if it was made for as many nodes as this search has; otherwise the
    // search starts with unknown weights.
    if (useCache && allCachedGraphs.size() > std::size_t(polyIndex) &&
        allCachedGraphs[std::size_t(polyIndex)].size() == n * n)
    {
        // Swapped rather than copied, so the cache slot does not hold the matrix during the
        // search; GetPointsArray swaps it back afterwards.
        std::swap(weights, allCachedGraphs[std::size_t(polyIndex)]);
        // The start and the target change with each request, so their rows and columns are
        // cleared, while the weights between corners remain valid.
        for (std::size_t k = 0; k < n; ++k)
            for (const std::size_t end : {std::size_t(0), std::size_t(1)})
                weights[end * n + k] = weights[k * n + end] = unknownWeight;
    }
    else
        weights.assign(n * n, unknownWeight);
}

// Rebuilds the corners and the cache when the scene's area is not the one they were made from.
void NavigationEngine_PolygonCollider::EnsureBuiltFor(NavigationMesh& navMesh)
{
    if (builtFor != Ref<NavigationMesh>(&navMesh))
        ResetHoles(Ref<NavigationMesh>(&navMesh), true);
}

// Tries the straight line first, then picks the polygon nearest to the start, moves both ends onto
// it and searches its corners. If that search fails, it logs a warning and returns the target
// alone, so the walker goes straight there.
std::vector<Vector3> NavigationEngine_PolygonCollider::GetPointsArray(Vector3 originPos, Vector3 targetPos,
                                                                      Ref<Char> walker)
{
    const Ref<NavigationMesh> navMesh = SceneMesh();
    if (!navMesh || navMesh->PolygonCollider2Ds().empty())
        return NavigationEngine::GetPointsArray(originPos, targetPos, walker);
    const std::vector<Ref<Engine::PolygonCollider2D>>& polys = navMesh->PolygonCollider2Ds();

    EnsureBuiltFor(*navMesh);
    CalcSearchRadius(*navMesh);
    // Must come before the line test and the search, because it changes both the shape and the
    // stored corners.
    AddCharHoles(polys, walker, *navMesh);

    const Vector2 origin(originPos);
    const Vector2 target(targetPos);
    if (IsLineClear(origin, target))
        return {targetPos};

    const bool hasMultiple = polys.size() > 1;
    int chosen = 0;
    Vector2 startPoint = origin;
    float nearestSquared = Math::infinity;
    for (int i = 0; i < int(polys.size()); ++i)
    {
        if (!polys[std::size_t(i)])
            continue;
        // The polygon is chosen by the start alone. The target is then moved onto the same one,
        // because a search covers the corners of a single polygon.
        const Vector2 candidate = GetNearestToMesh(origin, *polys[std::size_t(i)], hasMultiple);
        const float squared = Math::SqrMagnitude(Vector3(candidate - origin, 0));
        if (squared < nearestSquared)
        {
            nearestSquared = squared;
            chosen = i;
            startPoint = candidate;
        }
    }
    if (!polys[std::size_t(chosen)] || std::size_t(chosen) >= allVertexData.size())
        return {targetPos};
    const Vector2 endPoint = GetNearestToMesh(target, *polys[std::size_t(chosen)], hasMultiple);

    // With the cache the node list must be the one the cache was built from, so corners that equal an end stay in
    // it; the repeated points are dropped from the answer instead.
    const bool useCache = navMesh->characterEvasion == CharacterEvasion::None;
    // The weights are worked out during the search on the grid as it stands, so it is brought up
    // to date first.
    RefreshEdgeGrid();
    AddEndsToList(allVertexData[std::size_t(chosen)], startPoint, endPoint, !useCache, nodes);

    pointsToWeight(nodes, useCache, chosen);
    const std::vector<int> precede = BuildSpanningTree(0, 1, nodes);
    // Hands the matrix back with the weights that this search added, and does so before the early
    // returns below, which would otherwise lose it.
    if (useCache && allCachedGraphs.size() > std::size_t(chosen))
        std::swap(weights, allCachedGraphs[std::size_t(chosen)]);

    if (precede.empty())
    {
        OvixDebug::LogWarning("Pathfinding error - cannot build spanning tree from " + Text2D(startPoint) + " to " +
                              Text2D(endPoint));
        return {targetPos};
    }

    const std::vector<int> path = getShortestPath(0, 1, precede);
    if (path.empty())
    {
        OvixDebug::LogWarning("Pathfinding error - the path to " + Text3D(targetPos) + " has more than " +
                              std::to_string(MAXNODES) + " nodes");
        return {targetPos};
    }
    std::vector<Vector3> points;
    for (const int node : path)
    {
        const Vector2 at = nodes[std::size_t(node)];
        // An end can equal a corner in the node list; dropping the repeat keeps the walker from
        // being given the same point twice. The height z is taken from the start.
        if (points.empty() || !SamePoint(Vector2(points.back()), at))
            points.emplace_back(at.x, at.y, originPos.z);
    }
    // getShortestPath lists the nodes from the target back to the start.
    std::reverse(points.begin(), points.end());

    // The walker is already at the start, so that point is left out, but only when another one
    // remains to walk to.
    if (points.size() >= 2)
    {
        const Vector2 first(points.front());
        if (points.front() == originPos || Math::Approximately(first, startPoint))
            points.erase(points.begin());
    }
    if (points.empty())
    {
        OvixDebug::LogError("Error attempting to pathfind to point " + Text3D(targetPos) +
                            " corrected = " + Text2D(endPoint));
        return {Vector3(startPoint, 0)};
    }
    return points;
}

// Cuts a hole into the first polygon round each standing character, or round moving ones too if
// the area asks for all, leaving out the walker itself. The walker would otherwise start inside
// its own hole.
void NavigationEngine_PolygonCollider::AddCharHoles(const std::vector<Ref<Engine::PolygonCollider2D>>& navPolys,
                                                    Ref<Char> charToExclude, NavigationMesh& navigationMesh)
{
    if (navigationMesh.characterEvasion == CharacterEvasion::None)
        return;
    // Removes the holes of the last search, as the characters may have moved since; the corners
    // are rebuilt once at the end.
    ResetHoles(SceneMesh(), false);
    if (navPolys.empty() || !navPolys[0])
        return;

    Engine::PolygonCollider2D& poly = *navPolys[0];
    const Transform& polyTransform = *poly.GetTransform();
    // The new corners are turned into the polygon's space by subtracting its position alone, which
    // is right only for a scale of 1.
    if (polyTransform.LossyScale() != Vector3(1, 1, 1))
    {
        OvixDebug::LogWarning("Cannot create evasion Polygons inside NavMesh '" + poly.Name() +
                                  "' because it has a non-unit scale.",
                              &navigationMesh);
        return;
    }

    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!stateHandler)
        return;
    const Vector2 p(polyTransform.Position());
    const std::span<const Vector2> directions = Directions(navigationMesh.characterEvasionPoints);
    const float k = navigationMesh.characterEvasionYScale;

    for (Ref<Char> character : stateHandler->Characters())
    {
        if (!character || character == charToExclude)
            continue;
        const Transform& charTransform = *character->GetTransform();
        const Vector2 position(charTransform.Position());
        const Ref<Engine::CircleCollider2D> circle = character->GetComponent<Engine::CircleCollider2D>();
        if (!poly.OverlapPoint(position) || !circle)
            continue;
        if (character->charState != CharState::Idle &&
            navigationMesh.characterEvasion != CharacterEvasion::AllCharacters)
            continue;
        if (!PointOnMesh(position))
            continue;

        // A player moved by direct control keeps its circle as it is; the circles of the others
        // become triggers.
        const bool directPlayer =
            character->IsPlayer() && settings && settings->movementMethod == MovementMethod::Direct;
        if (!directPlayer)
            circle->isTrigger = true;

        const Vector2 centre(charTransform.TransformPoint(Vector3(circle->Offset(), 0)));
        const float r = circle->Radius() * charTransform.LocalScale().x;
        std::vector<Vector2> cutOut;
        for (const Vector2& dir : directions)
        {
            // For a centre of (4, 2), a radius of 0.5, a y scale of 0.5 and the direction (0, 1),
            // the corner is (4, 2.25). A y scale below 1 flattens the hole.
            const Vector2 corner(centre.x + r * dir.x, centre.y + k * r * dir.y);
            // A corner that falls off the mesh is drawn back towards the centre until it is on the
            // ground, and is left out if no such place is found.
            if (PointOnMesh(corner))
                cutOut.push_back(corner - p);
            else if (const Vector2 pulled = GetLineIntersect(corner, centre); pulled != Vector2(0, 0))
                cutOut.push_back(pulled - p);
        }
        // Fewer than two points cannot enclose anything, so no hole is cut.
        if (cutOut.size() > 1)
            poly.SetPath(poly.PathCount(), std::move(cutOut));
    }

    // GetPointsArray takes its nodes from the stored corners, so those of the new holes have to be
    // among them for a path to go round a character.
    RebuildVertexArray(polyTransform, poly, 0);
}

// Picks a random point and accepts it if the straight way there is clear. Otherwise it searches
// from that point back towards the start for ground, and returns the start itself if it finds
// none.
Vector3 NavigationEngine_PolygonCollider::GetPointNear(Vector3 point, float minDistance, float maxDistance)
{
    if (const Ref<NavigationMesh> navMesh = SceneMesh())
        CalcSearchRadius(*navMesh);
    const Vector2 from(point);
    // Drawn one after the other, so that a seeded game picks the same point on every build.
    const Vector2 direction = Engine::Random::InsideUnitCircle();
    const float distance = Engine::Random::Range(minDistance, maxDistance);
    Vector2 candidate = from + direction * distance;
    if (IsLineClear(from, candidate))
        return Vector3(candidate, 0);
    // The search runs from the far end, so the answer is the ground nearest to the picked point,
    // which may lie beyond a gap.
    candidate = GetLineIntersect(candidate, from);
    if (candidate == Vector2(0, 0))
        return point;
    return Vector3(candidate, 0);
}

void NavigationEngine_PolygonCollider::Describe(TypeBuilder<NavigationEngine_PolygonCollider>& type)
{
    type.Base<NavigationEngine>().Field("searchRadius", &NavigationEngine_PolygonCollider::searchRadius);
}
ENGINE_REGISTER(NavigationEngine_PolygonCollider);

} // namespace Ovix
