/*
 * Supplies the default answers of a path-finder, with hooks that do nothing and paths that go
 * straight to the target, plus two helpers for derived engines. The path through several targets
 * is built from the virtual single-target search, so a derived engine gets it by overriding that
 * search alone.
 */
#include "framework/characters/NavigationEngine.h"

#include "framework/characters/Char.h"
#include "framework/characters/NavigationMesh.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"

#include "engine/scene/GameObject.h"

namespace Ovix
{

namespace
{

// Compared with a squared distance: points less than 0.00001 units apart count as one.
constexpr float samePointSquared = 1e-10f;

} // namespace

void NavigationEngine::OnReset(Ref<NavigationMesh>) {}

std::vector<Vector3> NavigationEngine::GetPointsArray(Vector3, Vector3 targetPosition, Ref<Char>)
{
    return {targetPosition};
}

Vector3 NavigationEngine::GetPointNear(Vector3 point, float, float)
{
    return point;
}

std::string NavigationEngine::GetPrefabName() const
{
    return {};
}

void NavigationEngine::TurnOn(Ref<NavigationMesh>) {}

void NavigationEngine::ResetHoles(Ref<NavigationMesh>) {}

void NavigationEngine::SceneSettingsGUI() {}

bool NavigationEngine::RequiresNavMeshGameObject() const
{
    return false;
}

std::vector<Vector3> NavigationEngine::GetPointsArray(Vector3 startPosition, std::span<const Vector3> targetPositions,
                                                      Ref<Char> walker)
{
    // The start serves as its own target here, so the derived engine still decides what that path
    // holds.
    if (targetPositions.empty())
        return GetPointsArray(startPosition, startPosition, walker);

    std::vector<Vector3> points;
    Vector3 from = startPosition;
    for (const Vector3& target : targetPositions)
    {
        for (const Vector3& point : GetPointsArray(from, target, walker))
        {
            // Where one leg ends and the next begins, the same point can come twice; only
            // neighbours in the list are compared, so a route may still pass a point again later.
            const bool repeats = !points.empty() && Math::SqrMagnitude(point - points.back()) < samePointSquared;
            if (!repeats)
                points.push_back(point);
        }
        // The next leg starts from the target as it was asked for, not from the last point of the
        // leg, which the engine may have corrected.
        from = target;
    }
    return points;
}

void NavigationEngine::PutOnNavMeshLayer(NavigationMesh& navMesh, const SettingsManager& settings)
{
    const int layer = Engine::Layers::NameToLayer(settings.navMeshLayer);
    if (layer < 0)
        OvixDebug::LogError("Can't find layer " + settings.navMeshLayer +
                            " - please define it in the \"layers\" of game.json");
    else if (!settings.navMeshLayer.empty())
        navMesh.GetGameObject()->SetLayer(layer);
}

void NavigationEngine::Describe(TypeBuilder<NavigationEngine>& type)
{
    type.Field("is2D", &NavigationEngine::is2D).Field("vertexData", &NavigationEngine::vertexData);
}
ENGINE_REGISTER(NavigationEngine);

} // namespace Ovix
