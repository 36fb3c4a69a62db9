#include "engine/scene/GameObject.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/scene/Scenes.h"

#include <fmt/format.h>

namespace Engine
{

GameObject::GameObject()
{
    auto created = std::make_unique<Transform>();
    transform = created.get();
    LifeCycle::Attach(*this, std::move(created), TypeOf<Transform>());
}

GameObject::~GameObject() = default;

Ref<GameObject> GameObject::Create(std::string name, Ref<Transform> parent)
{
    Ref<Scene> scene = parent ? parent->owner->scene : Scenes::Active();
    if (!parent && !scene)
        scene = Scenes::KeepAlive();
    LifeCycle& lifeCycle = LifeCycle::Current();
    GameObject& object = lifeCycle.NewObject(std::move(name), scene, parent.Get(), false);
    lifeCycle.RefreshActivation(object);
    return &object;
}

Ref<GameObject> GameObject::Find(std::string_view nameOrPath)
{
    const bool fromRoot = nameOrPath.starts_with('/');
    if (fromRoot)
        nameOrPath.remove_prefix(1);
    const std::vector<std::string_view> names = Text::Split(nameOrPath, '/');
    return ObjectSearch::FirstActive([&](const GameObject& object) {
        const GameObject* step = &object;
        for (std::size_t i = names.size(); i-- > 0;)
        {
            if (!step || step->name != names[i])
                return false;
            const Transform* parent = step->transform->parent.Get();
            step = parent ? parent->owner : nullptr;
        }
        return !fromRoot || !step;
    });
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag)
{
    return ObjectSearch::FirstActive([&](const GameObject& object) { return object.tag == tag; });
}

std::string GameObject::Path() const
{
    std::string path = name;
    for (const Transform* parent = transform->parent.Get(); parent; parent = parent->parent.Get())
        path.insert(0, parent->owner->name + "/");
    return path;
}

void GameObject::SetLayer(int value)
{
    if (value < 0 || value >= Layers::count)
    {
        Log::Warning(fmt::format("{}: there is no layer {}", Path(), value), this);
        return;
    }
    layer = value;
}

void GameObject::SetActive(bool value)
{
    if (activeSelf == value)
        return;
    activeSelf = value;
    LifeCycle& lifeCycle = LifeCycle::Current();
    lifeCycle.Touch();
    lifeCycle.RefreshActivation(*this);
}

Ref<Component> GameObject::AddComponent(const TypeInfo& type)
{
    if (type.IsA(typeid(Transform)))
    {
        Log::Warning(fmt::format("{}: an object has one Transform only", Path()), this);
        return {};
    }
    std::unique_ptr<Component> created = type.Create<Component>();
    if (!created)
        return {};
    Component& component = *created;
    Attach(std::move(created), type);
    Wake(component);
    return &component;
}

Ref<Component> GameObject::GetComponent(std::string_view typeName) const
{
    for (const std::unique_ptr<Component>& component : components)
        if (component->Exists() && component->Type().IsA(typeName))
            return component.get();
    return {};
}

void GameObject::ForEachDescendant(bool includeInactive, const std::function<void(GameObject&)>& visit) const
{
    GameObject& self = const_cast<GameObject&>(*this);
    visit(self);
    // The list may change during the visits, so it is read afresh each time.
    for (std::size_t i = 0; i < transform->children.size(); ++i)
        if (const Transform* child = transform->children[i].Get())
            if (includeInactive || child->owner->activeSelf)
                child->owner->ForEachDescendant(includeInactive, visit);
}

void GameObject::SendMessage(std::string_view method, std::optional<int> argument) const
{
    if (!activeInHierarchy)
        return;
    for (std::size_t i = 0, count = components.size(); i < count; ++i)
    {
        Component* component = components[i].get();
        if (component->Exists())
            Guarded(component, [&] { CallMethod(*component, method, argument); });
    }
}

void GameObject::BroadcastMessage(std::string_view method, std::optional<int> argument) const
{
    ForEachDescendant(false, [&](GameObject& object) { object.SendMessage(method, argument); });
}

void GameObject::Describe(TypeBuilder<GameObject>& type)
{
    type.Field("name", &GameObject::name)
        .Field("tag", &GameObject::tag)
        .Field("layer", &GameObject::layer)
        .Field("active", &GameObject::activeSelf);
}

ENGINE_REGISTER(GameObject);

void GameObject::Attach(std::unique_ptr<Component> component, const TypeInfo& type)
{
    LifeCycle::Attach(*this, std::move(component), type);
}

void GameObject::Wake(Component& component)
{
    if (!constructing)
        LifeCycle::Current().WakeAdded(component);
}

Ref<Component> GameObject::FindOwn(Matcher matches) const
{
    for (const std::unique_ptr<Component>& component : components)
        if (component->Exists() && matches(*component))
            return component.get();
    return {};
}

Ref<Component> GameObject::FindInChildren(Matcher matches, bool includeInactive) const
{
    if (Ref<Component> found = FindOwn(matches))
        return found;
    for (const Ref<Transform>& child : transform->children)
        if (const Transform* below = child.Get())
            if (includeInactive || below->owner->activeSelf)
                if (Ref<Component> found = below->owner->FindInChildren(matches, includeInactive))
                    return found;
    return {};
}

Ref<Component> GameObject::FindInParents(Matcher matches) const
{
    for (const GameObject* object = this; object;)
    {
        if (Ref<Component> found = object->FindOwn(matches))
            return found;
        const Transform* parent = object->transform->parent.Get();
        object = parent ? parent->owner : nullptr;
    }
    return {};
}

} // namespace Engine
