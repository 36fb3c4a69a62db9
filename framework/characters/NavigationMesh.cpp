/*
 * Ties a walkable area to the scene's navigation engine. Turning on and changing holes are passed
 * to whichever engine the manager holds at that moment, while turning off needs no engine and just
 * changes the object's layer. AddHole and RemoveHole edit the hole list first and then call
 * ResetHoles, so that the engine works from the new list. With no engine the list still changes
 * and takes effect at the next ResetHoles that finds one.
 */
#include "framework/characters/NavigationMesh.h"

#include "framework/characters/NavigationEngine.h"
#include "framework/characters/NavigationManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"

#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Ovix
{

namespace
{

// Null without a manager or before it has an engine. The manager owns the result and may replace
// it in ResetEngine, so the pointer must not be kept between calls.
NavigationEngine* ActiveEngine()
{
    const Ref<NavigationManager> manager = VaraZirizev::GetNavigationManager();
    return manager ? manager->navigationEngine.get() : nullptr;
}

} // namespace

const std::vector<Ref<Engine::PolygonCollider2D>>& NavigationMesh::PolygonCollider2Ds()
{
    // The flag, rather than an empty list, marks the search as done, so an object with no polygon
    // colliders is searched just once. Colliders added afterwards are not noticed.
    if (!polygonCollidersFound)
    {
        polygonCollider2Ds = GetComponents<Engine::PolygonCollider2D>();
        polygonCollidersFound = true;
    }
    return polygonCollider2Ds;
}

void NavigationMesh::TurnOn()
{
    if (NavigationEngine* engine = ActiveEngine())
    {
        engine->TurnOn(Ref<NavigationMesh>(this));
        engine->ResetHoles(Ref<NavigationMesh>(this));
    }
}

void NavigationMesh::TurnOff()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings)
        return;
    const int layer = Engine::Layers::NameToLayer(settings->deactivatedLayer);
    // The object keeps its present layer when the settings name one that cannot be found.
    if (layer < 0)
    {
        OvixDebug::LogWarning("Can't find layer " + settings->deactivatedLayer + " to turn off " + Name() + ".", this);
        return;
    }
    GetGameObject()->SetLayer(layer);
}

void NavigationMesh::AddHole(Ref<Engine::PolygonCollider2D> newHole)
{
    // A repeated hole is ignored, which is why RemoveHole can stop at the first match.
    if (std::find(polygonColliderHoles.begin(), polygonColliderHoles.end(), newHole) != polygonColliderHoles.end())
        return;
    polygonColliderHoles.push_back(newHole);
    ResetHoles();
    // This comes after the cut: the hole is in use whether or not the warning appears.
    if (!GetGameObject()->GetComponent("RememberNavMesh2D"))
        OvixDebug::LogWarning(
            "Changes to " + Name() + "'s holes will not be saved because it has no RememberNavMesh2D script", this);
}

void NavigationMesh::RemoveHole(Ref<Engine::PolygonCollider2D> oldHole)
{
    const auto found = std::find(polygonColliderHoles.begin(), polygonColliderHoles.end(), oldHole);
    if (found == polygonColliderHoles.end())
        return;
    polygonColliderHoles.erase(found);
    ResetHoles();
}

void NavigationMesh::ResetHoles()
{
    if (NavigationEngine* engine = ActiveEngine())
        engine->ResetHoles(Ref<NavigationMesh>(this));
}

void NavigationMesh::Describe(TypeBuilder<NavigationMesh>& type)
{
    type.Base<NavMeshBase>()
        .Field("polygonColliderHoles", &NavigationMesh::polygonColliderHoles)
        .Field("characterEvasion", &NavigationMesh::characterEvasion)
        .Field("characterEvasionPoints", &NavigationMesh::characterEvasionPoints)
        .Field("characterEvasionYScale", &NavigationMesh::characterEvasionYScale)
        .Field("accuracy", &NavigationMesh::accuracy)
        .Field("gizmoColour", &NavigationMesh::gizmoColour)
        .Field("upDirection", &NavigationMesh::upDirection)
        .Method("TurnOn", &NavigationMesh::TurnOn)
        .Method("TurnOff", &NavigationMesh::TurnOff);
}
ENGINE_REGISTER(NavigationMesh);

} // namespace Ovix
