/*
 * Decides from an object's scene whether the object outlasts scene changes.
 */
#include "framework/core/GameObjectExtensions.h"

#include "engine/scene/Scenes.h"

namespace Ovix
{

namespace
{
/// What saved designer data calls the keep-alive scene.
constexpr std::string_view keepAliveSceneName = "DontDestroyOnLoad";
} // namespace

bool GameObjectExtensions::IsPersistent(Ref<GameObject> gameObject)
{
    if (!gameObject)
        return false;
    const Ref<Engine::Scene> scene = gameObject->GetScene();
    if (!scene)
        return false;
    // Identity or the saved name is enough on its own.
    if (scene == Engine::Scenes::KeepAlive() || scene->Name() == keepAliveSceneName)
        return true;
    // A nameless scene outside the build list, index -1, counts as persistent too.
    return scene->Name().empty() && scene->BuildIndex() == -1;
}

} // namespace Ovix
