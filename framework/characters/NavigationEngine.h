#pragma once

#include "framework/core/Vocabulary.h"

#include <span>
#include <string>
#include <vector>

namespace Ovix
{

class Char;
class NavigationMesh;
class SettingsManager;

/// A way of finding paths across the scene's walkable area. The navigation manager makes the one that the scene's
/// settings name, by its class name, and every path request goes to it. This base answers the plainest way: straight
/// to the target.
class NavigationEngine : public Object
{
public:
    /// Works in the x-y plane.
    bool is2D = false;
    /// Corners that an engine may keep for its own use.
    std::vector<Vector2> vertexData;

    /// Prepares the engine for the scene's default walkable area.
    virtual void OnReset(Ref<NavigationMesh> navMesh);
    /// The points to walk through, in order, without the start and ending at the (perhaps corrected) target.
    /// `walker` may be absent; an engine keeps it out of the holes that it cuts round the other characters.
    virtual std::vector<Vector3> GetPointsArray(Vector3 startPosition, Vector3 targetPosition, Ref<Char> walker);
    /// A reachable point at a random distance from `point`.
    virtual Vector3 GetPointNear(Vector3 point, float minDistance, float maxDistance);
    /// The name of the template whose object a scene needs for this engine.
    virtual std::string GetPrefabName() const;
    /// Makes `navMesh` the walkable area.
    virtual void TurnOn(Ref<NavigationMesh> navMesh);
    /// Rebuilds the area after its holes changed.
    virtual void ResetHoles(Ref<NavigationMesh> navMesh);
    /// Drawn only by the designer's tools.
    virtual void SceneSettingsGUI();
    /// Works on a NavigationMesh object.
    virtual bool RequiresNavMeshGameObject() const;

    /// Through several targets in turn; a point equal to the last one already listed is left out. With no targets,
    /// the path from the start to itself.
    std::vector<Vector3> GetPointsArray(Vector3 startPosition, std::span<const Vector3> targetPositions,
                                        Ref<Char> walker);

    static void Describe(TypeBuilder<NavigationEngine>& type);

protected:
    /// Moves the area's object to the settings' navigation layer, or says that the game lacks that layer.
    static void PutOnNavMeshLayer(NavigationMesh& navMesh, const SettingsManager& settings);
};

} // namespace Ovix
