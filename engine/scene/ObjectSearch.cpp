/*
 * Searches run in hierarchy order over a fresh copy of the loaded scenes with the keep-alive one
 * added at the end. FirstActive tries each root and descends through FirstIn, stopping at the
 * first match, and FindComponent builds on it by remembering a component from inside the
 * predicate. An object that is switched off hides everything below it.
 */
#include "engine/scene/ObjectSearch.h"

#include "engine/scene/Scenes.h"

namespace Engine
{

namespace
{

/// The loaded scenes in order, then the keep-alive one.
std::vector<Ref<Scene>> SearchedScenes()
{
    std::vector<Ref<Scene>> scenes = Scenes::Loaded();
    scenes.push_back(Scenes::KeepAlive());
    return scenes;
}

// Depth first, the object before its children. It tests the active state of the children only, so
// the caller must have checked the object itself.
Ref<GameObject> FirstIn(const GameObject& object, const std::function<bool(const GameObject&)>& matches)
{
    if (matches(object))
        return &object;
    const Transform& transform = *object.GetTransform().Get();
    for (const Ref<Transform>& child : transform.Children())
        if (const Transform* next = child.Get())
            if (const GameObject* below = next->GetGameObject().Get(); below->ActiveSelf())
                if (Ref<GameObject> found = FirstIn(*below, matches))
                    return found;
    return {};
}

} // namespace

Ref<GameObject> ObjectSearch::FirstActive(const std::function<bool(const GameObject&)>& matches)
{
    for (const Ref<Scene>& scene : SearchedScenes())
    {
        if (!scene)
            continue;
        for (const Ref<Transform>& root : scene->Roots())
            if (const Transform* top = root.Get())
                if (const GameObject* object = top->GetGameObject().Get(); object->ActiveSelf())
                    if (Ref<GameObject> found = FirstIn(*object, matches))
                        return found;
    }
    return {};
}

Ref<Component> Detail::FindComponent(bool (*matches)(const Object&))
{
    Ref<Component> found;
    ObjectSearch::FirstActive([&](const GameObject& object) {
        object.ForEachComponent<Component>([&](Component& component) {
            // The visit goes on over the object's other components after a match, so `!found`
            // keeps the first one.
            if (!found && matches(component))
                found = &component;
        });
        return static_cast<bool>(found);
    });
    return found;
}

void Detail::ForEachActiveObject(const std::function<void(GameObject&)>& visit)
{
    // The temporary vector lives for the whole loop, so a visit that loads or unloads scenes does
    // not disturb it.
    for (const Ref<Scene>& scene : SearchedScenes())
        if (scene)
            scene->ForEachObject(false, visit);
}

} // namespace Engine
