#pragma once

#include "framework/characters/NavigationEngine.h"

namespace Ovix
{

/// The path-finder of the engine's own navigation. It bakes the navigation mesh as the scene starts, from the
/// colliders of the NavMeshSegment objects less those of the StaticObstacle objects, and hands path requests to it.
class NavigationEngine_BuiltInNavMesh final : public NavigationEngine
{
public:
    ~NavigationEngine_BuiltInNavMesh() override;

    /// Bakes the scene's mesh.
    void OnReset(Ref<NavigationMesh> navMesh) override;
    void TurnOn(Ref<NavigationMesh> navMesh) override;
    std::vector<Vector3> GetPointsArray(Vector3 startPosition, Vector3 targetPosition, Ref<Char> walker) override;
    Vector3 GetPointNear(Vector3 point, float minDistance, float maxDistance) override;
    std::string GetPrefabName() const override { return "NavMeshSegment"; }
    bool RequiresNavMeshGameObject() const override { return false; }

    static void Describe(TypeBuilder<NavigationEngine_BuiltInNavMesh>& type);

private:
    /// The nearest point of the mesh found by widening circles below `distance`; false when none is.
    static bool SampleWithin(Vector3& point, float distance);
};

} // namespace Ovix
