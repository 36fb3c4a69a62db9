#include "engine/core/Copier.h"
#include "engine/core/Log.h"
#include "engine/scene/Construction.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"

#include <fmt/format.h>

#include <unordered_map>

namespace Engine
{

namespace
{

using ComponentCopies = std::unordered_map<const Component*, Ref<Component>>;

GameObject& CopyTree(const GameObject& original, Ref<Scene> scene, Ref<Transform> parent, Copier& copier,
                     ComponentCopies& copies)
{
    GameObject& copy = Construction::NewObject(original.Name(), scene, parent);
    copier.CopyObject(original, copy);
    copier.Map(original, copy);

    original.ForEachComponent<Component>([&](Component& component) {
        Component* made = Construction::NewComponent(copy, component.Type());
        if (!made)
        {
            Log::Warning(fmt::format("{}: {} cannot be copied", original.Path(), component.Type().name), &original);
            return;
        }
        copier.CopyObject(component, *made);
        copier.Map(component, *made);
        copies[&component] = made;
    });

    // Children made under the copy join the original's list only if they are the copy's own.
    const std::vector<Ref<Transform>> children = original.GetTransform()->Children();
    for (const Ref<Transform>& child : children)
        if (const Transform* transform = child.Get())
            CopyTree(*transform->GetGameObject().Get(), scene, copy.GetTransform(), copier, copies);
    return copy;
}

Ref<GameObject> Copy(Ref<GameObject> original, const Placement& placement, ComponentCopies& copies)
{
    const GameObject* source = original.Get();
    if (!source)
        return {};
    Ref<Scene> scene = placement.parent ? placement.parent->GetGameObject()->GetScene() : Scenes::Active();
    if (!placement.parent && !scene)
        scene = Scenes::KeepAlive();

    Copier copier;
    GameObject& copy = CopyTree(*source, scene, placement.parent, copier, copies);
    copier.Finish();

    Transform& transform = *copy.GetTransform().Get();
    if (placement.position)
        transform.SetPosition(*placement.position);
    if (placement.rotation)
        transform.SetRotation(*placement.rotation);
    if (placement.beforeWake)
        placement.beforeWake(copy);

    const Ref<GameObject> root = &copy;
    Construction::Finish({&root, 1});
    return root;
}

} // namespace

Ref<GameObject> Instantiate(Ref<GameObject> original, const Placement& placement)
{
    ComponentCopies copies;
    return Copy(original, placement, copies);
}

Ref<Component> Detail::InstantiateComponent(Ref<Component> original, const Placement& placement)
{
    const Component* source = original.Get();
    if (!source)
        return {};
    ComponentCopies copies;
    Copy(source->GetGameObject(), placement, copies);
    const auto found = copies.find(source);
    return found == copies.end() ? nullptr : found->second;
}

} // namespace Engine
