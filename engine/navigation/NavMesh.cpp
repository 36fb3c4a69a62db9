/*
 * Bakes colliders into a single Detour mesh by way of Recast, then answers path, nearest-point and
 * ray queries on it. Bake clears the old mesh, gathers world triangles in a Soup, lets Build turn
 * them into polygons and has Publish hand those to Detour. The queries snap their points to the
 * mesh through Nearest, and the path queries go on to Search. They share one MeshState with its
 * filter and buffers, so a query overwrites the polygons and corners of the one before. The public
 * queries check IsBaked first, because the helpers use the query pointer without a check.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <array>
#include <cmath>
#include <memory>

namespace Engine::NavMesh
{

namespace
{

/// The largest number of polygons that one path crosses, and of corners that it has.
constexpr int maxPathPolygons = 512;
// The nodes that one search may open. A search that runs out of them ends at the best polygon
// found so far, which Search reports as partial.
constexpr int maxSearchNodes = 2048;
/// How far from the mesh, across it, an end of a path may lie and still count as on it.
constexpr float onMeshTolerance = 0.01f;
/// The flag that every polygon is given and every query includes: all the mesh is walkable.
constexpr unsigned short walkableFlag = 1;

// Owns the Detour mesh and the query that points into it. Between calls both are set or both are
// null.
struct MeshState
{
    ~MeshState()
    {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
    // The pointers are nulled so that the destructor does not free them again, and because IsBaked
    // reads the query as its sign of a mesh. The settings stay as they were.
    void Reset()
    {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
        query = nullptr;
        mesh = nullptr;
    }

    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    NavMeshBuildSettings settings;
    /// Kept for the queries, so that a path asked for at rest allocates nothing but its answer.
    std::array<dtPolyRef, maxPathPolygons> polygons{};
    std::array<float, maxPathPolygons * 3> corners{};
};

RunLocal<MeshState> state;

/// The triangles of the sources, in the world, each facing the way that Recast reads as up for ground.
struct Soup
{
    std::vector<float> vertices;
    std::vector<int> triangles;

    // Returns the index of the new vertex, counted in points and not in floats.
    int Add(Vector3 v)
    {
        vertices.insert(vertices.end(), {v.x, v.y, v.z});
        return int(vertices.size() / 3) - 1;
    }
    Vector3 At(int index) const { return {vertices[index * 3], vertices[index * 3 + 1], vertices[index * 3 + 2]}; }
    /// Recast takes the cross product of the first two edges as the face's normal.
    Vector3 Normal(int a, int b, int c) const { return Math::Cross(At(b) - At(a), At(c) - At(a)); }

    /// Turned to face away from `inside`, or, without one, upwards.
    void Triangle(int a, int b, int c, const Vector3* inside)
    {
        // Recast reads a face as ground by the upward part of its normal, so the winding decides
        // what can be walked on. For a (0,0,0), b (1,0,0) and c (0,0,1) the normal is (0,-1,0);
        // without an inside point the triangle is stored as a, c, b and faces up.
        const Vector3 normal = Normal(a, b, c);
        const Vector3 centre = (At(a) + At(b) + At(c)) / 3.f;
        const bool flip = inside ? Math::Dot(normal, centre - *inside) < 0 : normal.y < 0;
        triangles.insert(triangles.end(), {a, flip ? c : b, flip ? b : c});
    }

    // The underside of a box faces away from its middle, hence down, and so is not taken as
    // ground. Testing against the middle also keeps the faces outward when the matrix mirrors the
    // box.
    void Box(const Matrix& toWorld, Vector3 centre, Vector3 size)
    {
        const int first = int(vertices.size() / 3);
        for (int corner = 0; corner < 8; ++corner)
        {
            // The bits of the corner pick its sides: corner 5 is 4 + 1, so it lies at high x, low
            // y and high z.
            const Vector3 sign{corner & 1 ? 1.f : -1.f, corner & 2 ? 1.f : -1.f, corner & 4 ? 1.f : -1.f};
            Add(Vector3(toWorld * Vector4(centre + sign * size / 2.f, 1)));
        }
        const Vector3 middle = Vector3(toWorld * Vector4(centre, 1));
        // Two triangles for each face, by the corners' bits: x is 1, y 2, z 4.
        static constexpr int faces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                            {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
        for (const auto& face : faces)
        {
            Triangle(first + face[0], first + face[1], first + face[2], &middle);
            Triangle(first + face[0], first + face[2], first + face[3], &middle);
        }
    }

    void Collider(const Engine::Collider& collider)
    {
        const Matrix& toWorld = collider.GetTransform()->LocalToWorld();
        if (const auto* box = dynamic_cast<const BoxCollider*>(&collider))
            return Box(toWorld, box->center, box->size);
        if (const auto* meshCollider = dynamic_cast<const MeshCollider*>(&collider))
        {
            const CollisionMesh* mesh = meshCollider->sharedMesh.Get();
            // A mesh collider without a mesh stands in as a unit box about its own origin.
            if (!mesh)
                return Box(toWorld, {}, {1, 1, 1});
            // The mesh's indices count from its own first vertex, so they are shifted past the
            // vertices already in the soup.
            const int first = int(vertices.size() / 3);
            for (const Vector3& v : mesh->vertices)
                Add(Vector3(toWorld * Vector4(v, 1)));
            // A mesh has no known inside, so its triangles are turned upwards whatever their
            // winding.
            const std::vector<int>& valid = mesh->ValidTriangles();
            for (std::size_t i = 0; i + 2 < valid.size(); i += 3)
                Triangle(first + valid[i], first + valid[i + 1], first + valid[i + 2], nullptr);
            return;
        }
        // Round shapes walk as their boxes.
        const Bounds bounds = collider.GetBounds();
        // The bounds are taken as world space already, so the identity matrix keeps them from
        // being transformed twice.
        Box(Matrix(1), bounds.center, bounds.Size());
    }
};

// Owns what Recast makes between the steps of a bake, so that an early return from Build or
// Publish frees it. Detour copies what it needs into its own data, so the parts may go once
// Publish is done.
struct RecastParts
{
    ~RecastParts()
    {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polygons);
        rcFreePolyMeshDetail(detail);
    }
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polygons = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
};

rcConfig ConfigFor(const NavMeshBuildSettings& settings, const Soup& soup)
{
    rcConfig config{};
    // Three cells across the walker's radius, as fine as the walker needs.
    config.cs = std::max(0.01f, settings.agentRadius / 3);
    // Recast wants the walker in whole cells. Height and radius round up and the climb rounds
    // down, so that rounding does not let a walker through where it would not fit. The default
    // walker gets cells of 1/6 by 1/12: a height of 24 cells, a climb of 4 (from 4.8) and a radius
    // of 3.
    config.ch = config.cs / 2;
    config.walkableSlopeAngle = settings.agentSlope;
    config.walkableHeight = int(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = int(std::floor(settings.agentClimb / config.ch));
    config.walkableRadius = int(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = int(12 / config.cs);
    config.maxSimplificationError = 1.3f;
    // Both areas count cells. With the default cell of 1/6, an isolated patch below 64 cells,
    // about 1.8 square units, is dropped, and regions below 400 cells, about 11 square units, are
    // merged into neighbours where possible.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.detailSampleDist = config.cs * 6;
    config.detailSampleMaxError = config.ch;
    // The grid spans the walkable soup alone; obstacles do not widen it.
    rcCalcBounds(soup.vertices.data(), int(soup.vertices.size() / 3), config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

// Runs Recast's steps in their fixed order, each reading what the one before left in `parts`.
// False as soon as a step fails, or when no polygon is left at the end.
bool Build(rcContext& context, const rcConfig& config, const Soup& soup, std::span<const Ref<Collider>> obstacles,
           RecastParts& parts)
{
    const int vertexCount = int(soup.vertices.size() / 3);
    const int triangleCount = int(soup.triangles.size() / 3);
    rcConfig c = config;
    if (!rcCreateHeightfield(&context, *parts.solid, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch))
        return false;
    // Triangles start as not walkable, and the marking raises those within the slope limit. The
    // steep ones are still rasterized, so they block the way as walls do.
    std::vector<unsigned char> areas(std::size_t(triangleCount), 0);
    rcMarkWalkableTriangles(&context, c.walkableSlopeAngle, soup.vertices.data(), vertexCount, soup.triangles.data(),
                            triangleCount, areas.data());
    if (!rcRasterizeTriangles(&context, soup.vertices.data(), vertexCount, soup.triangles.data(), areas.data(),
                              triangleCount, *parts.solid, c.walkableClimb))
        return false;
    // These filters work on the solid spans and must come before the compact field is built from
    // them. The first lets walkers step over low kerbs, the second removes spans beside a drop,
    // and the third removes those without headroom.
    rcFilterLowHangingWalkableObstacles(&context, c.walkableClimb, *parts.solid);
    rcFilterLedgeSpans(&context, c.walkableHeight, c.walkableClimb, *parts.solid);
    rcFilterWalkableLowHeightSpans(&context, c.walkableHeight, *parts.solid);
    if (!rcBuildCompactHeightfield(&context, c.walkableHeight, c.walkableClimb, *parts.solid, *parts.compact))
        return false;
    // Obstacles are cut out before the walker's radius is taken off, so that walkers keep clear of them too.
    for (const Ref<Collider>& obstacle : obstacles)
    {
        if (!obstacle)
            continue;
        // The cut is a box along the world's axes, so a turned obstacle takes out its whole
        // bounds, corners included.
        const Bounds bounds = obstacle->GetBounds();
        const Vector3 low = bounds.Min();
        const Vector3 high = bounds.Max();
        rcMarkBoxArea(&context, &low.x, &high.x, RC_NULL_AREA, *parts.compact);
    }
    // The order matters: the regions grow from the distance field, which has to be measured on the
    // ground already narrowed by the walker's radius. The short circuit stops at the first
    // failure.
    if (!rcErodeWalkableArea(&context, c.walkableRadius, *parts.compact) ||
        !rcBuildDistanceField(&context, *parts.compact) ||
        !rcBuildRegions(&context, *parts.compact, 0, c.minRegionArea, c.mergeRegionArea) ||
        !rcBuildContours(&context, *parts.compact, c.maxSimplificationError, c.maxEdgeLen, *parts.contours) ||
        !rcBuildPolyMesh(&context, *parts.contours, c.maxVertsPerPoly, *parts.polygons) ||
        !rcBuildPolyMeshDetail(&context, *parts.polygons, *parts.compact, c.detailSampleDist, c.detailSampleMaxError,
                               *parts.detail))
        return false;
    // The steps can succeed and still leave nothing, for example when the radius eats up a narrow
    // strip.
    return parts.polygons->npolys > 0;
}

// Packs the polygons into Detour's format and sets up the mesh and its query in the shared state.
// It expects the state to be empty, which Bake ensures by calling Clear, since the pointers are
// overwritten without being freed.
bool Publish(const rcConfig& config, const RecastParts& parts, const NavMeshBuildSettings& settings)
{
    rcPolyMesh& polygons = *parts.polygons;
    // Recast leaves the flags at zero, and a Detour filter passes over a polygon that shares no
    // flag with it.
    for (int i = 0; i < polygons.npolys; ++i)
        polygons.flags[i] = walkableFlag;

    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = parts.detail->meshes;
    params.detailVerts = parts.detail->verts;
    params.detailVertsCount = parts.detail->nverts;
    params.detailTris = parts.detail->tris;
    params.detailTriCount = parts.detail->ntris;
    // Detour takes the walker's sizes in world units, not in the cells that the Recast
    // configuration uses.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    // The tree speeds up finding the polygons near a point, which the queries here begin with.
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size))
        return false;
    MeshState& s = *state;
    s.mesh = dtAllocNavMesh();
    s.query = dtAllocNavMeshQuery();
    // The mesh owns the data only once it has taken it.
    if (!s.mesh || !s.query || dtStatusFailed(s.mesh->init(data, size, DT_TILE_FREE_DATA)))
    {
        dtFree(data);
        s.Reset();
        return false;
    }
    // From here the mesh frees the data itself, because of DT_TILE_FREE_DATA, so Reset is enough
    // and a dtFree would free it twice.
    if (dtStatusFailed(s.query->init(s.mesh, maxSearchNodes)))
    {
        s.Reset();
        return false;
    }
    // Stored once the mesh is ready, because Reach sizes the search boxes from the walker that the
    // mesh was baked for.
    s.settings = settings;
    return true;
}

// Relies on x, y and z lying next to each other. The pointer is good for as long as the vector, so
// a temporary may be passed within a single call but not kept.
const float* Floats(const Vector3& v)
{
    return &v.x;
}

Vector3 ToVector(const float* v)
{
    return {v[0], v[1], v[2]};
}

/// The polygon nearest the point within the box of those half extents, and the point on it.
dtPolyRef Nearest(Vector3 point, Vector3 halfExtents, Vector3& onMesh)
{
    MeshState& s = *state;
    dtPolyRef polygon = 0;
    float nearest[3];
    // Detour reports success even when the box holds no polygon, and then leaves the reference at
    // zero; hence the second test. On failure `onMesh` is left untouched.
    if (dtStatusFailed(s.query->findNearestPoly(Floats(point), Floats(halfExtents), &s.filter, &polygon, nearest)) ||
        !polygon)
        return 0;
    onMesh = ToVector(nearest);
    return polygon;
}

/// Within the walker's reach up and down, and `across` either way.
Vector3 Reach(float across)
{
    const NavMeshBuildSettings& settings = state->settings;
    // The default walker, 2 high with a climb of 0.4, searches 1 unit up and down.
    return {across, std::max(settings.agentHeight / 2, settings.agentClimb), across};
}

// Distance over the ground, leaving out height, so that a point slightly above or below the mesh
// still counts as on it.
float Across(Vector3 a, Vector3 b)
{
    return Math::Magnitude(Vector2(a.x - b.x, a.z - b.z));
}

// Finds the corridor of polygons between two points already on the mesh, then pulls it tight into
// corners. The path is written once both steps have succeeded.
bool Search(dtPolyRef from, Vector3 source, dtPolyRef to, Vector3 target, NavMeshPath& path)
{
    MeshState& s = *state;
    int polygonCount = 0;
    // A corridor longer than the buffer is cut off at its end, so its last polygon is not the
    // target's and the path counts as partial.
    const dtStatus found = s.query->findPath(from, to, Floats(source), Floats(target), &s.filter, s.polygons.data(),
                                             &polygonCount, maxPathPolygons);
    if (dtStatusFailed(found) || polygonCount == 0)
        return false;
    // A way that stops short of the target ends in another polygon; its last corner is the nearest reachable point.
    const bool partial = dtStatusDetail(found, DT_PARTIAL_RESULT) || s.polygons[std::size_t(polygonCount - 1)] != to;
    int cornerCount = 0;
    if (dtStatusFailed(s.query->findStraightPath(Floats(source), Floats(target), s.polygons.data(), polygonCount,
                                                 s.corners.data(), nullptr, nullptr, &cornerCount, maxPathPolygons)))
        return false;
    path.corners.clear();
    for (int i = 0; i < cornerCount; ++i)
        path.corners.push_back(ToVector(&s.corners[std::size_t(i) * 3]));
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

} // namespace

bool Bake(std::span<const Ref<Collider>> walkable, std::span<const Ref<Collider>> obstacles,
          const NavMeshBuildSettings& settings)
{
    // The old mesh goes first, so a bake that fails leaves no mesh at all.
    Clear();
    Soup soup;
    for (const Ref<Collider>& collider : walkable)
        if (collider && collider->Enabled() && collider->GetGameObject()->ActiveInHierarchy())
            soup.Collider(*collider);
    if (soup.triangles.empty())
    {
        Log::Warning("The navigation mesh has nothing to be baked from: no walkable collider is enabled.");
        return false;
    }

    // False turns off Recast's own logging and timing.
    rcContext context(false);
    const rcConfig config = ConfigFor(settings, soup);
    RecastParts parts;
    if (!Build(context, config, soup, obstacles, parts) || !Publish(config, parts, settings))
    {
        Log::Warning("The navigation mesh came out empty: no walkable ground is wide and open enough for its walkers.");
        return false;
    }
    return true;
}

void Clear()
{
    // Asks for the state without creating it, so that clearing before the first bake costs
    // nothing.
    if (MeshState* s = state.IfCreated())
        s->Reset();
}

bool IsBaked()
{
    const MeshState* s = state.IfCreated();
    return s && s->query;
}

const NavMeshBuildSettings& BakedSettings()
{
    // Clear keeps the settings, so these may describe a mesh that is gone; IsBaked tells whether
    // there is one.
    return state->settings;
}

bool CalculatePath(Vector3 source, Vector3 target, NavMeshPath& path)
{
    // The path is emptied first, so that an early return leaves it invalid and not with an older
    // way.
    path.corners.clear();
    path.status = NavMeshPathStatus::PathInvalid;
    if (!IsBaked())
        return false;
    Vector3 start, end;
    const dtPolyRef from = Nearest(source, Reach(onMeshTolerance), start);
    const dtPolyRef to = Nearest(target, Reach(onMeshTolerance), end);
    // Nearest looks at polygons whose bounds touch the search box, and the point it finds on one
    // can still lie outside the box. The distance is therefore measured again.
    if (!from || !to || Across(start, source) > onMeshTolerance || Across(end, target) > onMeshTolerance)
        return false;
    // Search accepts a partial way, but here it is a failure and its corners are dropped. FindWay
    // keeps them.
    if (!Search(from, start, to, end, path) || path.status != NavMeshPathStatus::PathComplete)
    {
        path.status = NavMeshPathStatus::PathInvalid;
        path.corners.clear();
        return false;
    }
    return true;
}

bool SamplePosition(Vector3 point, NavMeshHit& hit, float maxDistance)
{
    hit = {};
    // Written as a negation so that a distance that is not a number is turned down as well.
    if (!IsBaked() || !(maxDistance > 0))
        return false;
    Vector3 onMesh;
    if (!Nearest(point, Vector3(maxDistance), onMesh))
        return false;
    // The search box is a cube whose corners reach beyond the distance: for 2 they lie about 3.46
    // away. This test narrows it to a sphere.
    const float distance = Math::Distance(point, onMesh);
    if (distance > maxDistance)
        return false;
    hit = {onMesh, distance, true};
    return true;
}

bool Raycast(Vector3 start, Vector3 end, NavMeshHit& hit)
{
    hit = {};
    if (!IsBaked())
        return false;
    Vector3 from;
    const dtPolyRef polygon = Nearest(start, Reach(state->settings.agentRadius), from);
    if (!polygon)
    {
        // Off the mesh, the way is blocked where it starts.
        hit = {start, 0, true};
        return true;
    }
    MeshState& s = *state;
    float t = 0;
    float normal[3];
    int visited = 0;
    if (dtStatusFailed(s.query->raycast(polygon, Floats(from), Floats(end), &s.filter, &t, normal, s.polygons.data(),
                                        &visited, maxPathPolygons)))
        return false;
    // Detour gives a very large t when the end is reached, and otherwise the share of the way to
    // the edge that was hit. From x 0 to x 10, a t of 0.3 puts the hit at x 3, at a distance of 3.
    if (t > 1)
        return false;
    // The height is taken from the straight line between the two points, not from the mesh
    // surface. The distance counts from the snapped start.
    const Vector3 at = from + (end - from) * t;
    hit = {at, Math::Distance(from, at), true};
    return true;
}

bool FindWay(Vector3 source, Vector3 target, NavMeshPath& path)
{
    path.corners.clear();
    path.status = NavMeshPathStatus::PathInvalid;
    if (!IsBaked())
        return false;
    // With the default radius of 0.5, the source may lie 1 unit aside and the target 4, so an
    // agent can head for a target somewhat off the mesh.
    const float reach = state->settings.agentRadius * 2;
    Vector3 start, end;
    const dtPolyRef from = Nearest(source, Reach(reach), start);
    const dtPolyRef to = Nearest(target, Reach(reach * 4), end);
    return from && to && Search(from, start, to, end, path);
}

bool IsNearMesh(Vector3 point, Vector3& onMesh)
{
    // `onMesh` is set when this returns true and left alone otherwise.
    return IsBaked() && Nearest(point, Reach(state->settings.agentRadius), onMesh) != 0;
}

} // namespace Engine::NavMesh
