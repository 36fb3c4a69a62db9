#pragma once

#include "framework/characters/NavigationEngine.h"

namespace Engine
{
class GameObject;
class MeshCollider;
} // namespace Engine

namespace Ovix
{

/// The path-finder of 3D scenes whose walkable ground is the active area's mesh collider. It probes the ground with
/// downward rays, and builds a path greedily from the mesh's own vertices.
class NavigationEngine_meshCollider final : public NavigationEngine
{
public:
    /// One vertex of the mesh, in the world, and its distance to the point of interest.
    struct NavMeshData
    {
        Vector3 vertex{};
        float distance = 0;

        static void Describe(TypeBuilder<NavMeshData>& type);
    };

    /// The last greedy search gave up.
    bool pathFailed = false;
    /// "Up" for every ground probe; the area's own, from when it was turned on.
    Vector3 upDirection{0, 1, 0};

    void OnReset(Ref<NavigationMesh> navMesh) override;
    void TurnOn(Ref<NavigationMesh> navMesh) override;
    void ResetHoles(Ref<NavigationMesh> navMesh) override;
    std::vector<Vector3> GetPointsArray(Vector3 originPos, Vector3 targetPos, Ref<Char> walker) override;
    Vector3 GetPointNear(Vector3 point, float minDistance, float maxDistance) override;
    std::string GetPrefabName() const override { return "NavMesh"; }
    bool RequiresNavMeshGameObject() const override { return true; }

    /// Whether the ground runs unbroken along the line, both ends put at the height of the higher; with
    /// `ignoreOthers`, other objects on the ground do not block it.
    bool IsLineClear(Vector3 startPos, Vector3 endPos, bool ignoreOthers);
    /// The first point of the line at which something other than the ground stands; zero when none does.
    Vector3 GetLineBreak(Vector3 startPos, Vector3 endPos);
    /// The point if it is over the ground, else the mesh's nearest vertex.
    Vector3 GetNearestToMesh(Vector3 point);
    /// The mesh's vertices in the world, nearest the point first.
    std::vector<Vector3> CreateVertexArray(Vector3 targetPos);
    /// Along the points, then the candidate, then the end.
    static float GetPathLength(const std::vector<Vector3>& points, Vector3 candidate, Vector3 endPos);
    /// A path from the origin to the ground nearest the target through the mesh's vertices, chosen greedily;
    /// `pathFailed` says whether it got there.
    std::vector<Vector3> FindComplexPath(Vector3 originPos, Vector3 targetPos, bool ignoreOthers);

    static void Describe(TypeBuilder<NavigationEngine_meshCollider>& type);

private:
    struct Probe
    {
        bool hit = false;
        /// The ground's own object was hit, not another.
        bool ground = false;
    };
    Probe ProbeGround(Vector3 point);
    /// Raises the lower of the two to the height of the higher along `upDirection`.
    void Level(Vector3& a, Vector3& b) const;
    static bool IsVertexImperfect(const std::vector<Vector3>& blackList, Vector3 vertex);
    Ref<Engine::GameObject> MeshObject() const;
    Ref<Engine::MeshCollider> MeshCollider() const;
};

} // namespace Ovix
