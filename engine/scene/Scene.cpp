/*
 * Moves objects between scenes as roots, keeping the root lists, the object's scene and its
 * activation in step, and walks a scene's forest.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/LifeCycle.h"

namespace Engine
{

Scene::Scene(std::string name, int buildIndex) : name(std::move(name)), buildIndex(buildIndex) {}

void Scene::Adopt(Ref<GameObject> object)
{
    GameObject* adopted = object.Get();
    if (!adopted || (adopted->scene == this && !adopted->transform->parent))
        return;
    Transform& transform = *adopted->transform;
    if (transform.parent)
        transform.SetParent({}, true);
    // SetParent has put the object among its old scene's roots. Unlink finds that list through the
    // object's scene, so it must come before MoveToScene.
    transform.Unlink();
    roots.emplace_back(&transform);
    LifeCycle::MoveToScene(*adopted, this);
    LifeCycle& lifeCycle = LifeCycle::Current();
    lifeCycle.Touch();
    lifeCycle.RefreshActivation(*adopted);
}

void Scene::ForEachObject(bool includeInactive, const std::function<void(GameObject&)>& visit) const
{
    // The size is read each time round, so a visit may add roots.
    for (std::size_t i = 0; i < roots.size(); ++i)
        if (const Transform* root = roots[i].Get())
            if (const GameObject* object = root->GetGameObject().Get(); includeInactive || object->ActiveSelf())
                object->ForEachDescendant(includeInactive, visit);
}

} // namespace Engine
