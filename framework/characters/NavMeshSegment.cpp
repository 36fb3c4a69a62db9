/*
 * Wakes a piece of walkable ground and, when the scene uses the engine's built-in navigation,
 * moves its object to the layer that the settings name for navigation.
 */
#include "framework/characters/NavMeshSegment.h"

#include "framework/core/OvixDebug.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"

#include "engine/scene/GameObject.h"

namespace Ovix
{

void NavMeshSegment::Awake()
{
    // This override replaces the base's Awake, so the component lookup and the hiding must be
    // called here.
    BaseAwake();

    const Ref<SceneSettings> sceneSettings = VaraZirizev::GetSceneSettings();
    if (!sceneSettings || sceneSettings->navigationMethod != Ovix_NavigationMethod::BuiltInNavMesh)
        return;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings)
        return;
    const int layer = Engine::Layers::NameToLayer(settings->navMeshLayer);
    // A negative number means that no layer has this name; the object then stays on its own layer.
    if (layer < 0)
    {
        OvixDebug::LogWarning("No '" + settings->navMeshLayer +
                                  "' layer exists - please define one in the game's layers for NavMeshSegment " +
                                  Name() + ".",
                              this);
        return;
    }
    GetGameObject()->SetLayer(layer);
}

void NavMeshSegment::Describe(TypeBuilder<NavMeshSegment>& type)
{
    type.Base<NavMeshBase>();
}
ENGINE_REGISTER(NavMeshSegment);

} // namespace Ovix
