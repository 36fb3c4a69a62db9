/*
 * Chooses the scene's path-finding engine by turning the scene settings into a class name and
 * creating that class by name. OnAwake runs the whole sequence: it drops the old engine, makes a
 * new one, turns the other walkable areas off and then hands over the default one. ResetEngine
 * does just the middle step and may keep the engine it finds. Each failure there returns early and
 * leaves navigationEngine as it was, possibly null, so the code tests the pointer before using it.
 */
#include "framework/characters/NavigationManager.h"

#include "framework/characters/Char.h"
#include "framework/characters/NavigationEngine.h"
#include "framework/characters/NavigationMesh.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/VaraZirizev.h"

#include "engine/core/Enum.h"
#include "engine/scene/GameObject.h"

namespace Ovix
{

NavigationManager::NavigationManager() = default;
NavigationManager::~NavigationManager() = default;

void NavigationManager::OnAwake(Ref<NavigationMesh> defaultNavMesh)
{
    // With no engine left, the same-class test in ResetEngine cannot return early, so a scene
    // start gets a new engine that has been through OnReset.
    navigationEngine.reset();
    ResetEngine();

    for (const Ref<NavigationMesh>& navMesh : Engine::FindObjectsOfType<NavigationMesh>())
        if (navMesh != defaultNavMesh)
            navMesh->TurnOff();

    // Such an engine gets neither TurnOn nor ResetHoles, even when a default area was given.
    if (navigationEngine && !navigationEngine->RequiresNavMeshGameObject())
        return;

    if (!defaultNavMesh)
    {
        if (navigationEngine && Engine::FindObjectOfType<Char>())
            OvixDebug::LogWarning("No NavMesh set. Characters will not be able to PathFind until one is defined - "
                                  "please choose one using the Scene Manager.");
        return;
    }

    if (navigationEngine)
    {
        navigationEngine->TurnOn(defaultNavMesh);
        navigationEngine->ResetHoles(defaultNavMesh);
    }
}

std::string NavigationManager::EngineClassName(Ovix_NavigationMethod method, const std::string& customClass)
{
    if (method == Ovix_NavigationMethod::Custom)
        return customClass;
    // The value meshCollider gives "NavigationEngine_meshCollider", so an enumerator and its class
    // must be renamed together.
    return "NavigationEngine_" + std::string(Engine::EnumName(method));
}

void NavigationManager::ResetEngine()
{
    const Ref<SceneSettings> sceneSettings = VaraZirizev::GetSceneSettings();
    if (!sceneSettings)
        return;

    const std::string className =
        EngineClassName(sceneSettings->navigationMethod, sceneSettings->customNavigationClass);
    if (className.empty())
    {
        OvixDebug::LogWarning("Could not initialise navigation - a custom script must be assigned if the Pathfinding "
                              "method is set to Custom.",
                              this);
        return;
    }

    if (navigationEngine && navigationEngine->Type().name.find(className) != std::string::npos)
        return;

    std::unique_ptr<NavigationEngine> created = Engine::CreateByName<NavigationEngine>(className);
    if (!created)
    {
        OvixDebug::LogError("Could not create the navigation engine \"" + className +
                                "\" - no such class derives from NavigationEngine.",
                            this);
        return;
    }
    // The old engine is let go only now that its successor exists; an unknown class name leaves it
    // in place.
    navigationEngine = std::move(created);
    navigationEngine->OnReset(sceneSettings->navMesh);
}

bool NavigationManager::Is2D() const
{
    return navigationEngine && navigationEngine->is2D;
}

void NavigationManager::Describe(TypeBuilder<NavigationManager>&) {}
ENGINE_REGISTER(NavigationManager);

} // namespace Ovix
