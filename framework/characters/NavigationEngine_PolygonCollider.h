#pragma once

#include "framework/characters/NavigationEngine.h"
#include "framework/characters/WalkableEdgeGrid.h"

#include <array>
#include <cstdint>

namespace Engine
{
class Collider2D;
class PolygonCollider2D;
} // namespace Engine

namespace Ovix
{

/// The path-finder of 2D scenes. The walkable area is the polygon colliders of the active NavigationMesh, with their
/// holes. A path is the shortest chain of corners that stays on the area: a graph of the corners that see each other,
/// weighted by distance and searched with Dijkstra. Two points see each other when small circles sampled along the line
/// between them all touch the area's layer. The graph among the corners is kept for each polygon, and a search only
/// adds the two ends, unless standing characters are cut out of the area, which changes the corners on each search.
class NavigationEngine_PolygonCollider final : public NavigationEngine
{
public:
    using NavigationEngine::GetPointsArray;

    /// The longest path, in nodes, that a search answers.
    static constexpr int MAXNODES = 1000;

    /// Per polygon: the weights among its corners, with two rows for the ends of a search.
    std::vector<std::vector<float>> allCachedGraphs;
    /// Radius of the test circles; 0.1 - 0.08 * the area's accuracy, recomputed before every use.
    float searchRadius = 0.02f;
    /// Per polygon: every corner of every path (outline first, then holes), in world space.
    std::vector<std::vector<Vector2>> allVertexData;

    void OnReset(Ref<NavigationMesh> navMesh) override;
    std::vector<Vector3> GetPointsArray(Vector3 originPos, Vector3 targetPos, Ref<Char> walker) override;
    Vector3 GetPointNear(Vector3 point, float minDistance, float maxDistance) override;
    std::string GetPrefabName() const override;
    void TurnOn(Ref<NavigationMesh> navMesh) override;
    void ResetHoles(Ref<NavigationMesh> navMesh) override;
    bool RequiresNavMeshGameObject() const override;

    void ResetHoles(Ref<NavigationMesh> navMesh, bool rebuild);
    void CalcSearchRadius(const NavigationMesh& navMesh);
    /// Every sample circle along the line, the end left out, touches the area.
    bool IsLineClear(Vector2 startPos, Vector2 endPos);
    /// The second sample along the line whose circle touches the area; zero for none.
    Vector2 GetLineIntersect(Vector2 startPos, Vector2 endPos);
    /// The point itself when it is on `poly` (on any collider of the area without `hasMultiple`); else the nearest
    /// sampled point of poly's edges.
    Vector2 GetNearestToMesh(Vector2 vertex, const Engine::PolygonCollider2D& poly, bool hasMultiple);
    Vector2 GetNearestOffMesh(Vector2 vertex, const Engine::PolygonCollider2D& poly);

    /// The nodes of a search into `list`: the two ends, then `points`; with `checkForDuplicates` the points equal to
    /// an end are left out, which only a search without the cached graph may do.
    static void AddEndsToList(std::span<const Vector2> points, Vector2 originPos, Vector2 targetPos,
                              bool checkForDuplicates, std::vector<Vector2>& list);
    /// The nodes from `destination` back to `source`, both included, along `precede`; empty for a chain longer than
    /// MAXNODES or one that breaks.
    static std::vector<int> getShortestPath(int source, int destination, std::span<const int> precede);

    static void Describe(TypeBuilder<NavigationEngine_PolygonCollider>& type);

    /// Unit-like directions that shape the character cut-outs.
    static constexpr Vector2 dir_n{0, 1}, dir_s{0, -1}, dir_w{-1, 0}, dir_e{1, 0}, dir_ne{0.71f, 0.71f},
        dir_se{0.71f, -0.71f}, dir_sw{-0.71f, -0.71f}, dir_nw{-0.71f, 0.71f}, dir_nne{0.37f, 0.93f},
        dir_nee{0.93f, 0.37f}, dir_see{0.93f, -0.37f}, dir_sse{0.37f, -0.93f}, dir_ssw{-0.37f, -0.93f},
        dir_sww{-0.93f, -0.37f}, dir_nww{-0.93f, 0.37f}, dir_nnw{-0.37f, 0.93f};

private:
    /// The layer of the scene's active area: the only layer that the overlap tests see.
    LayerMask MeshMask() const;
    bool PointOnMesh(Vector2 point) const;
    bool CircleOnMesh(Vector2 point, float radius, LayerMask mask) const;
    /// Files the edges of the area's own shapes, unless the grid already holds them.
    void RefreshEdgeGrid();
    /// IsLineClear on an edge grid known to be fresh.
    bool IsLineClearOnGrid(Vector2 startPos, Vector2 endPos);
    void RebuildVertexArray(const Transform& navMeshTransform, const Engine::PolygonCollider2D& poly, int polyIndex);
    void CreateCache(int i);
    void AddCharHoles(const std::vector<Ref<Engine::PolygonCollider2D>>& navPolys, Ref<Char> charToExclude,
                      NavigationMesh& navigationMesh);
    /// Makes sure the corners and graphs are those of `navMesh`, whose holes may have been reset while it was off.
    void EnsureBuiltFor(NavigationMesh& navMesh);
    /// Readies the weights among `points` for a search: the polygon's cached graph, whose corners they must be, with
    /// the ends' rows unknown, or, without the cache, all of them unknown.
    void pointsToWeight(std::span<const Vector2> points, bool useCache, int polyIndex);
    /// The weight of the edge i-j: its length when the line is clear, -1 when it is not or i is j.
    float Weight(std::span<const Vector2> points, int i, int j);
    /// Dijkstra over `weights`, whose unknown (NaN) entries are worked out when first read; the predecessors, or empty
    /// when `destination` cannot be reached.
    std::vector<int> BuildSpanningTree(int source, int destination, std::span<const Vector2> points);

    /// Which area the corners and graphs were built from.
    Ref<NavigationMesh> builtFor;
    /// Reused between searches, so that a search at rest allocates little.
    std::vector<Vector2> nodes;
    std::vector<float> weights;
    std::vector<float> distance;
    std::vector<int> predecessor;
    std::vector<std::uint8_t> visited;
    std::vector<const Engine::Shape2D*> ownShapes;
    std::vector<Ref<Engine::Collider2D>> ownColliders, nearArea;
    /// No other collider of the layer comes within reach of the area's bounds (aloneBounds), as of the last refresh.
    bool aloneOnLayer = false;
    Rect aloneBounds;
    WalkableEdgeGrid edgeGrid;
};

} // namespace Ovix
