/*
 * Answers questions about scenes, settings, folders, 2D physics and the cursor by passing them on
 * to the engine or to VaraZirizev. Objects of the active or keep-alive scene share the open
 * scene's variables and settings, while others get those found in their own scene. A missing
 * object or scene gives an empty result, -1 or false.
 */
#include "framework/core/EngineVersionHandler.h"

#include "framework/core/GameObjectExtensions.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/CursorManager.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"

namespace Ovix
{

namespace
{
// How far from the world's origin a folder may lie and still count as being there, so that
// rounding in its position does not rule it out.
constexpr float folderTolerance = 1e-5f;
} // namespace

bool EngineVersionHandler::ObjectIsInActiveScene(Ref<GameObject> gameObject, bool persistentIsValid)
{
    if (!gameObject)
        return false;
    if (gameObject->GetScene() == Engine::Scenes::Active())
        return true;
    return persistentIsValid && GameObjectExtensions::IsPersistent(gameObject);
}

Ref<Component> EngineVersionHandler::FindInScene(Ref<Engine::Scene> scene, std::string_view typeName)
{
    Ref<Component> found;
    if (scene)
        scene->ForEachObject(false, [&](GameObject& object) {
            // The visit goes on after a match, so this check keeps the first one from being
            // replaced.
            if (!found)
                found = object.GetComponent(typeName);
        });
    return found;
}

Ref<LocalVariables> EngineVersionHandler::GetLocalVariablesOfGameObject(Ref<GameObject> gameObject)
{
    // A missing object gives false here and is caught by the next check, before its scene is read.
    if (ObjectIsInActiveScene(gameObject, true))
        return VaraZirizev::GetLocalVariables();
    if (!gameObject)
        return {};
    // A sub-scene's own variables sit on its game-engine object, in its own scene.
    return Ref<LocalVariables>::FromHandle(FindInScene(gameObject->GetScene(), "LocalVariables").Handle());
}

Ref<SceneSettings> EngineVersionHandler::GetSceneSettingsOfGameObject(Ref<GameObject> gameObject)
{
    if (ObjectIsInActiveScene(gameObject, true))
        return VaraZirizev::GetSceneSettings();
    if (!gameObject)
        return {};
    // Found by type name as a plain Component; its handle is then wrapped again as the wanted
    // type.
    return Ref<SceneSettings>::FromHandle(FindInScene(gameObject->GetScene(), "SceneSettings").Handle());
}

int EngineVersionHandler::GetSceneIndexFromGameObject(Ref<GameObject> gameObject)
{
    if (!gameObject || !gameObject->GetScene())
        return -1;
    return gameObject->GetScene()->BuildIndex();
}

std::string EngineVersionHandler::GetCurrentSceneName()
{
    const Ref<SceneSettings> sceneSettings = VaraZirizev::GetSceneSettings();
    if (!sceneSettings)
        return "";
    const Ref<Component> component = Ref<Component>::FromHandle(sceneSettings.Handle());
    // Read from the object that holds the settings, not from Scenes::Active().
    const Ref<Engine::Scene> scene = component->GetGameObject()->GetScene();
    return scene ? scene->Name() : "";
}

bool EngineVersionHandler::PutInFolder(Ref<GameObject> gameObject, std::string_view folderName)
{
    // A name such as "Props" is turned down without a search, while "_Props" goes on to it.
    if (!gameObject || folderName.empty() || folderName.find('_') == std::string_view::npos)
        return false;
    const Ref<Engine::Scene> active = Engine::Scenes::Active();
    if (!active)
        return false;

    Ref<GameObject> folder;
    active->ForEachObject(true, [&](GameObject& candidate) {
        // Leaves out the object itself, which cannot be its own parent. Of several matching
        // folders the first visited wins.
        if (!folder && candidate.Name() == folderName && &candidate != gameObject.Get() &&
            Math::Distance(candidate.GetTransform()->Position(), Vector3(0, 0, 0)) <= folderTolerance)
            folder = &candidate;
    });
    if (!folder)
        return false;
    gameObject->GetTransform()->SetParent(folder->GetTransform());
    return true;
}

Engine::RaycastHit2D EngineVersionHandler::Perform2DRaycast(Vector2 origin, Vector2 direction, float length,
                                                            LayerMask layerMask)
{
    // One element is enough, as a single hit is returned; a count of 0 gives a default hit instead
    // of the untouched buffer.
    Engine::RaycastHit2D hit[1];
    const Engine::ContactFilter2D filter{.layerMask = layerMask};
    return Engine::Physics2D::Raycast(origin, direction, filter, hit, length) > 0 ? hit[0] : Engine::RaycastHit2D{};
}

int EngineVersionHandler::Perform2DOverlapCircle(Vector2 point, float radius,
                                                 std::span<Ref<Engine::Collider2D>> results, LayerMask layerMask)
{
    const Engine::ContactFilter2D filter{.layerMask = layerMask};
    return Engine::Physics2D::OverlapCircle(point, radius, filter, results);
}

int EngineVersionHandler::Perform2DOverlapPoint(Vector2 point, std::span<Ref<Engine::Collider2D>> results,
                                                LayerMask layerMask)
{
    const Engine::ContactFilter2D filter{.layerMask = layerMask};
    return Engine::Physics2D::OverlapPoint(point, filter, results);
}

bool EngineVersionHandler::CursorLock()
{
    return Engine::Application::GetPlatform().IsCursorLocked();
}

void EngineVersionHandler::SetCursorLock(bool locked)
{
    const Ref<CursorManager> cursorManager = VaraZirizev::GetCursorManager();
    // Only locking can be held back here. Unlocking goes through to the platform, and so does
    // locking without a cursor manager, with a cursor that is not software-drawn, or with
    // `lockSystemCursor` set.
    if (locked && cursorManager && cursorManager->cursorRendering == CursorRendering::Software &&
        !cursorManager->lockSystemCursor)
        return;
    Engine::Application::GetPlatform().SetCursorLocked(locked);
}

} // namespace Ovix
