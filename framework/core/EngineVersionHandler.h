#pragma once

#include "framework/core/Vocabulary.h"

#include "engine/physics2d/Physics2D.h"
#include "engine/scene/Scene.h"

#include <string>

namespace Ovix
{

class LocalVariables;
class SceneSettings;

/// The framework's thin layer over engine queries about scenes and objects.
class EngineVersionHandler
{
public:
    /// False for none. With `persistentIsValid`, the keep-alive scene counts as active too.
    static bool ObjectIsInActiveScene(Ref<GameObject> gameObject, bool persistentIsValid);

    /// The first live T in the loaded scenes.
    template <class T>
    static Ref<T> GetVaraZirizevComponent()
    {
        return Engine::FindObjectOfType<T>();
    }
    /// The first live T whose object lies in that scene.
    template <class T>
    static Ref<T> GetSceneInstance(Ref<Engine::Scene> scene)
    {
        if (!scene)
            return {};
        const std::vector<Ref<T>> found = scene->GetComponents<T>();
        return found.empty() ? Ref<T>() : found.front();
    }
    template <class T>
    static Ref<T> GetOwnSceneInstance(Ref<GameObject> gameObject)
    {
        return gameObject ? GetSceneInstance<T>(gameObject->GetScene()) : Ref<T>();
    }

    /// The open scene's for an object of the active or keep-alive scene; otherwise those of the object's own scene.
    static Ref<LocalVariables> GetLocalVariablesOfGameObject(Ref<GameObject> gameObject);
    static Ref<SceneSettings> GetSceneSettingsOfGameObject(Ref<GameObject> gameObject);
    /// -1 for none.
    static int GetSceneIndexFromGameObject(Ref<GameObject> gameObject);
    /// The scene that holds the open scene's settings; "" without them.
    static std::string GetCurrentSceneName();

    /// The nearest 2D collider on the ray, triggers included; one that holds the origin is hit there. A zero direction
    /// tests the point at the origin. An empty hit when there is none.
    static Engine::RaycastHit2D Perform2DRaycast(Vector2 origin, Vector2 direction, float length,
                                                 LayerMask layerMask = LayerMask::All());

    /// How many 2D colliders on the masked layers, triggers included, touch the circle or hold the point; at most the
    /// buffer's size, which is filled without allocating.
    static int Perform2DOverlapCircle(Vector2 point, float radius, std::span<Ref<Engine::Collider2D>> results,
                                      LayerMask layerMask);
    static int Perform2DOverlapPoint(Vector2 point, std::span<Ref<Engine::Collider2D>> results, LayerMask layerMask);

    /// Whether the engine's cursor is held in the window and hidden.
    static bool CursorLock();
    /// Locking does nothing when the framework draws its own cursor and the cursor manager leaves the system's free.
    static void SetCursorLock(bool locked);

    static bool CanUseJson() { return true; }
    /// Parents the object under a folder object of the active scene: one of that name, at the world's origin. Folder
    /// names hold a "_". False when there is no such folder, no object or no name.
    static bool PutInFolder(Ref<GameObject> gameObject, std::string_view folderName);

private:
    /// The first component of that type on an object of that scene, found by name for classes declared elsewhere.
    static Ref<Component> FindInScene(Ref<Engine::Scene> scene, std::string_view typeName);
};

} // namespace Ovix
