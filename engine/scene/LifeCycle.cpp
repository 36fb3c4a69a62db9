#include "engine/scene/LifeCycle.h"

#include "engine/assets/Assets.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine
{

namespace
{

RunLocal<LifeCycle> current;

constexpr unsigned passCount = 4;

/// Destruction may make new objects; this many rounds end even a game that keeps doing so.
constexpr int shutdownRounds = 8;

} // namespace

LifeCycle& LifeCycle::Current()
{
    return *current;
}

bool LifeCycle::IsCurrent(const Component& component, std::uint64_t stamp)
{
    return component.live && component.attachments->enableStamp == stamp;
}

GameObject& LifeCycle::NewObject(std::string name, Ref<Scene> scene, Transform* parent, bool underConstruction)
{
    if (parent && parent->owner->scene != scene)
        scene = parent->owner->scene;

    std::unique_ptr<GameObject> created(new GameObject());
    GameObject& object = *created;
    object.name = std::move(name);
    object.scene = scene;
    object.constructing = underConstruction;
    object.storeIndex = objects.size();
    objects.push_back(std::move(created));

    Transform& transform = *object.transform;
    transform.parent = parent;
    if (parent)
        parent->children.emplace_back(&transform);
    else if (Scene* owner = scene.Get())
        owner->roots.emplace_back(&transform);
    Touch();
    return object;
}

void LifeCycle::Attach(GameObject& object, std::unique_ptr<Component> component, const TypeInfo& type)
{
    component->owner = &object;
    component->componentType = &type;
    object.components.push_back(std::move(component));
    if (LifeCycle* lifeCycle = current.IfCreated())
        lifeCycle->Touch();
}

void LifeCycle::Finish(std::span<const Ref<GameObject>> roots)
{
    std::vector<Ref<GameObject>> awake;
    const std::function<void(GameObject&)> build = [&](GameObject& object) {
        object.constructing = false;
        const Transform* parent = object.transform->parent.Get();
        object.activeInHierarchy =
            object.activeSelf && (parent ? parent->owner->activeInHierarchy : static_cast<bool>(object.scene));
        if (object.activeInHierarchy)
            awake.emplace_back(&object);
        for (const Ref<Transform>& child : object.transform->children)
            if (Transform* below = child.Get())
                build(*below->owner);
    };
    for (const Ref<GameObject>& root : roots)
        if (GameObject* object = root.Get())
            build(*object);
    Touch();
    Activate(awake);
}

void LifeCycle::CollectChanged(GameObject& object, std::vector<Ref<GameObject>>& changed)
{
    if (object.constructing || object.dying)
        return;
    const Transform* parent = object.transform->parent.Get();
    const bool active =
        object.activeSelf && (parent ? parent->owner->activeInHierarchy : static_cast<bool>(object.scene));
    if (active == object.activeInHierarchy)
        return;
    object.activeInHierarchy = active;
    changed.emplace_back(&object);
    for (const Ref<Transform>& child : object.transform->children)
        if (Transform* below = child.Get())
            CollectChanged(*below->owner, changed);
}

void LifeCycle::RefreshActivation(GameObject& object)
{
    std::vector<Ref<GameObject>> changed;
    CollectChanged(object, changed);
    if (changed.empty())
        return;
    Touch();
    if (object.activeInHierarchy)
        Activate(changed);
    else
        Deactivate(changed);
}

void LifeCycle::Activate(const std::vector<Ref<GameObject>>& objects)
{
    std::vector<Waking> waking;
    for (const Ref<GameObject>& object : objects)
        if (const GameObject* live = object.Get())
            for (const std::unique_ptr<Component>& component : live->components)
                if (component->Exists())
                    waking.push_back({component->componentType->executionOrder, component.get()});
    const auto before = [](const Waking& a, const Waking& b) { return a.order < b.order; };
    if (!std::is_sorted(waking.begin(), waking.end(), before))
        std::stable_sort(waking.begin(), waking.end(), before);
    Wake(waking);
}

void LifeCycle::Wake(const std::vector<Waking>& waking)
{
    for (const auto& [order, handle] : waking)
    {
        Component* component = handle.Get();
        if (!component || !component->owner->activeInHierarchy)
            continue;
        if (!component->awoken)
        {
            component->awoken = true;
            Guarded(component, [&] { component->Awake(); });
        }
        if (handle && component->enabled && !component->live && component->owner->activeInHierarchy)
            Enable(*component);
    }
}

void LifeCycle::Deactivate(const std::vector<Ref<GameObject>>& objects)
{
    for (const Ref<GameObject>& object : objects)
    {
        GameObject* gone = object.Get();
        if (!gone || gone->activeInHierarchy)
            continue;
        for (std::size_t i = 0; i < gone->components.size(); ++i)
        {
            Component& component = *gone->components[i];
            if (component.live)
                Disable(component);
            component.StopAllTasks();
        }
    }
}

void LifeCycle::WakeAdded(Component& component)
{
    // Only the new one: its siblings are awake already, or wake in a pass that is under way.
    if (component.owner->activeInHierarchy)
        Wake({{component.componentType->executionOrder, &component}});
}

void LifeCycle::EnabledChanged(Component& component)
{
    Touch();
    if (!component.owner || !component.owner->activeInHierarchy || !component.awoken || component.dying)
        return;
    if (component.enabled && !component.live)
        Enable(component);
    else if (!component.enabled && component.live)
        Disable(component);
}

void LifeCycle::Enable(Component& component)
{
    component.live = true;
    const std::uint64_t stamp = ++enableStamps;
    component.attachments->enableStamp = stamp;
    const int order = component.componentType->executionOrder;
    for (unsigned pass = 0; pass < passCount; ++pass)
        if (component.componentType->passes & (1u << pass))
            passes[pass].Add(component, order, stamp);
    if (!component.started)
        startQueue.push_back({component.Handle(), order, stamp});
    Touch();
    Guarded(&component, [&] { component.OnEnable(); });
}

void LifeCycle::Disable(Component& component)
{
    component.live = false;
    for (unsigned pass = 0; pass < passCount; ++pass)
        if (component.componentType->passes & (1u << pass))
            passes[pass].MarkStale();
    Touch();
    Guarded(&component, [&] { component.OnDisable(); });
    component.attachments->subscriptions.Clear();
}

void LifeCycle::MoveToScene(GameObject& object, Ref<Scene> scene)
{
    object.scene = scene;
    for (const Ref<Transform>& child : object.transform->children)
        if (Transform* transform = child.Get())
            MoveToScene(*transform->owner, scene);
}

void LifeCycle::ParentChanged(GameObject& object)
{
    object.ForEachDescendant(true, [](GameObject& moved) {
        for (std::size_t i = 0; i < moved.components.size(); ++i)
        {
            Component& component = *moved.components[i];
            if (component.awoken && component.Exists())
                Guarded(&component, [&] { component.OnParentChanged(); });
        }
    });
}

void LifeCycle::RunStarts()
{
    const auto before = [](const Starting& a, const Starting& b) {
        return a.order != b.order ? a.order < b.order : a.stamp < b.stamp;
    };
    // Starts may enable more components, whose starts then run in this same pass.
    while (!startQueue.empty())
    {
        starting.swap(startQueue);
        if (!std::is_sorted(starting.begin(), starting.end(), before))
            std::sort(starting.begin(), starting.end(), before);
        for (const Starting& entry : starting)
        {
            Object* object = entry.handle.Resolve();
            if (!object)
                continue;
            Component& component = static_cast<Component&>(*object);
            if (component.started || !component.live)
                continue;
            component.started = true;
            Guarded(&component, [&] { component.Start(); });
        }
        starting.clear();
    }
}

void LifeCycle::DestroyLater(Ref<Object> target, float delay)
{
    if (!target)
        return;
    destructions.push_back({target, Time::PreciseElapsed() + std::max(delay, 0.f)});
}

void LifeCycle::DestroyNow(Ref<Object> target)
{
    Object* object = target.Get();
    if (!object)
        return;
    if (auto* gameObject = dynamic_cast<GameObject*>(object))
        DestroyObject(*gameObject);
    else if (auto* component = dynamic_cast<Component*>(object))
        DestroyComponent(*component);
    else if (auto* asset = dynamic_cast<Asset*>(object))
        Assets::Release(asset);
    else
        Log::Warning(fmt::format("{}: only objects, components and assets can be destroyed", object->Name()), target);
}

void LifeCycle::DestroyObjectsOf(Scene& scene)
{
    // Taken out first, so that no root has to be searched for in the list as it goes. What OnDestroy makes in the
    // scene meanwhile goes in the next round.
    for (int round = 0; round < shutdownRounds && !scene.roots.empty(); ++round)
    {
        std::vector<Ref<Transform>> roots;
        roots.swap(scene.roots);
        for (const Ref<Transform>& root : roots)
            if (Transform* transform = root.Get())
                DestroyObject(*transform->owner);
    }
}

void LifeCycle::DestroyComponent(Component& component)
{
    if (component.dying)
        return;
    if (&component == component.owner->transform)
    {
        Log::Warning(fmt::format("{}: a Transform goes only with its object", component.Name()), &component);
        return;
    }
    component.dying = true;
    if (component.live)
        Disable(component);
    component.StopAllTasks();
    component.attachments->subscriptions.Clear();
    if (component.awoken)
        Guarded(&component, [&] { component.OnDestroy(); });
    component.Retire();
    lostComponents.emplace_back(component.owner);
    Touch();
}

void LifeCycle::DestroyObject(GameObject& root)
{
    if (root.dying)
        return;
    std::vector<Ref<GameObject>> doomed;
    root.ForEachDescendant(true, [&](GameObject& object) {
        if (object.dying)
            return;
        object.dying = true;
        doomed.emplace_back(&object);
    });

    for (const Ref<GameObject>& handle : doomed)
    {
        GameObject& object = *handle.Get();
        object.activeInHierarchy = false;
        for (std::size_t i = 0; i < object.components.size(); ++i)
        {
            Component& component = *object.components[i];
            if (component.live)
                Disable(component);
            component.StopAllTasks();
        }
    }
    for (const Ref<GameObject>& handle : doomed)
        for (std::size_t i = 0; i < handle.Get()->components.size(); ++i)
        {
            Component& component = *handle.Get()->components[i];
            if (component.dying || !component.Exists())
                continue;
            component.dying = true;
            component.attachments->subscriptions.Clear();
            if (component.awoken)
                Guarded(&component, [&] { component.OnDestroy(); });
        }
    for (const Ref<GameObject>& handle : doomed)
        Release(*handle.Get());
    Touch();
}

void LifeCycle::Release(GameObject& object)
{
    // A child that OnDestroy moved out from under a dying parent must not be left in its new parent's list.
    Transform& transform = *object.transform;
    const GameObject* parent = transform.parent ? transform.parent->owner : nullptr;
    if (!parent || !parent->dying)
        transform.Unlink();

    for (const std::unique_ptr<Component>& component : object.components)
        if (component->Exists())
            component->Retire();
    object.Retire();

    const std::size_t index = object.storeIndex;
    graveyard.push_back(std::move(objects[index]));
    if (index + 1 != objects.size())
    {
        objects[index] = std::move(objects.back());
        objects[index]->storeIndex = index;
    }
    objects.pop_back();
}

void LifeCycle::DestroyEverything()
{
    Scenes::UnloadAll();
    for (int round = 0; round < shutdownRounds && !objects.empty(); ++round)
    {
        std::vector<Ref<GameObject>> roots;
        for (const std::unique_ptr<GameObject>& object : objects)
            if (!object->transform->parent)
                roots.emplace_back(object.get());
        for (const Ref<GameObject>& root : roots)
            if (GameObject* object = root.Get())
                DestroyObject(*object);
        Scenes::UnloadAll();
    }
    if (!objects.empty())
        Log::Error(fmt::format("{} objects were still being made as the run ended", objects.size()));
    destructions.clear();
    startQueue.clear();
    for (PassList& pass : passes)
        pass.Clear();
    lostComponents.clear();
    graveyard.clear();
    objects.clear();
}

void LifeCycle::RunDueDestructions()
{
    if (destructions.empty())
        return;
    const double now = Time::PreciseElapsed();
    // Destructions asked for by OnDestroy join this same pass.
    for (std::size_t i = 0; i < destructions.size(); ++i)
    {
        if (destructions[i].due > now)
            continue;
        const Ref<Object> target = destructions[i].target;
        destructions[i].target = {};
        DestroyNow(target);
    }
    std::erase_if(destructions, [](const PendingDestruction& entry) { return !entry.target; });
}

void LifeCycle::CompactComponents()
{
    for (const Ref<GameObject>& handle : lostComponents)
        if (GameObject* object = handle.Get())
            std::erase_if(object->components,
                          [](const std::unique_ptr<Component>& component) { return !component->Exists(); });
    lostComponents.clear();
}

void LifeCycle::EndFrame()
{
    RunDueDestructions();
    CompactComponents();
    graveyard.clear();
}

void LifeCycle::ForEachLiveComponent(const std::function<void(Component&)>& visit)
{
    std::vector<Ref<Component>> live;
    Detail::ForEachActiveObject([&](GameObject& object) {
        for (const std::unique_ptr<Component>& component : object.components)
            if (component->live)
                live.emplace_back(component.get());
    });
    for (const Ref<Component>& handle : live)
        if (Component* component = handle.Get(); component && component->live)
            visit(*component);
}

} // namespace Engine
