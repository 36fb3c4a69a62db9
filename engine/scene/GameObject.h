#pragma once

#include "engine/scene/Transform.h"

namespace Engine
{

class Scene;

/// A named node of a scene, and the owner of its components. A template is a GameObject in no scene: it never wakes.
class GameObject final : public Object
{
public:
    /// An empty, active object in the parent's scene, or else in the active scene.
    static Ref<GameObject> Create(std::string name, Ref<Transform> parent = {});
    /// The first active object of that name or path ("Room/Door") in the loaded scenes.
    static Ref<GameObject> Find(std::string_view nameOrPath);
    static Ref<GameObject> FindWithTag(std::string_view tag);

    GameObject(const GameObject&) = delete;
    ~GameObject() override;

    const std::string& Name() const override { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int Layer() const { return layer; }
    /// A number outside 0..31 is refused with a warning.
    void SetLayer(int value);

    bool ActiveSelf() const { return activeSelf; }
    /// Always false for a template.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    Ref<Transform> GetTransform() const { return transform; }
    Ref<Scene> GetScene() const { return scene; }
    bool IsTemplate() const { return !scene; }

    /// On an active object the component is awake and enabled when the call returns.
    template <class T>
    Ref<T> AddComponent()
    {
        return AddComponent<T>([](T&) {});
    }
    /// `setUp(T&)` sets the fields before the component wakes.
    template <class T, class SetUp>
    Ref<T> AddComponent(SetUp&& setUp)
    {
        T* component = new T();
        Attach(std::unique_ptr<Component>(component), TypeOf<T>());
        setUp(*component);
        Wake(*component);
        return component;
    }
    template <class T>
    Ref<T> GetOrAddComponent()
    {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }
    /// Absent when the type is no component that can be made.
    Ref<Component> AddComponent(const TypeInfo& type);

    /// Calls `visit(T&)` for each component that is a T, which may be an interface. Components may come and go
    /// meanwhile.
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const
    {
        for (std::size_t i = 0, count = components.size(); i < count; ++i)
            if (T* component = As<T>(i))
                visit(*component);
    }
    /// The first component that implements an interface, or null. For use within one call.
    template <class T>
    T* FindInterface() const
    {
        for (std::size_t i = 0; i < components.size(); ++i)
            if (T* component = As<T>(i))
                return component;
        return nullptr;
    }

    /// Lookups include disabled components.
    template <class T>
    Ref<T> GetComponent() const
    {
        return FindInterface<T>();
    }
    /// By the name of its class or of a base.
    Ref<Component> GetComponent(std::string_view typeName) const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const
    {
        std::vector<Ref<T>> found;
        ForEachComponent<T>([&](T& component) { found.push_back(&component); });
        return found;
    }
    /// Depth first, beginning with this object. Descendants that are themselves switched off are left out unless asked
    /// for.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const
    {
        return Ref<T>::FromHandle(FindInChildren(&Detail::IsInstance<T>, includeInactive).Handle());
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<Ref<T>> found;
        ForEachDescendant(includeInactive, [&](GameObject& object) {
            object.ForEachComponent<T>([&](T& component) { found.push_back(&component); });
        });
        return found;
    }
    /// Upwards, beginning with this object.
    template <class T>
    Ref<T> GetComponentInParent() const
    {
        return Ref<T>::FromHandle(FindInParents(&Detail::IsInstance<T>).Handle());
    }
    /// This object, then its descendants, depth first.
    void ForEachDescendant(bool includeInactive, const std::function<void(GameObject&)>& visit) const;

    /// Calls the named method on every component whose table has it. An inactive object takes no messages.
    void SendMessage(std::string_view method, std::optional<int> argument = {}) const;
    /// The same, for the active descendants too.
    void BroadcastMessage(std::string_view method, std::optional<int> argument = {}) const;

    static void Describe(TypeBuilder<GameObject>& type);

private:
    friend class Component;
    friend class LifeCycle;
    friend class Scene;
    friend class Transform;

    using Matcher = bool (*)(const Object&);

    GameObject();

    template <class T>
    T* As(std::size_t index) const
    {
        Component* component = components[index].get();
        return component->Exists() ? dynamic_cast<T*>(component) : nullptr;
    }

    void Attach(std::unique_ptr<Component> component, const TypeInfo& type);
    void Wake(Component& component);
    Ref<Component> FindOwn(Matcher matches) const;
    Ref<Component> FindInChildren(Matcher matches, bool includeInactive) const;
    Ref<Component> FindInParents(Matcher matches) const;

    std::string name;
    std::string tag;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool dying = false;
    /// Made by a reader of content and not yet finished: it stays asleep whatever its state.
    bool constructing = false;
    Ref<Scene> scene;
    Transform* transform = nullptr;
    /// Destroyed components stay here, absent, until the frame is over.
    std::vector<std::unique_ptr<Component>> components;
    /// Where the object's owner keeps it.
    std::size_t storeIndex = 0;
};

template <class T>
Ref<T> Component::GetComponent() const
{
    return owner->GetComponent<T>();
}

template <class T>
std::vector<Ref<T>> Component::GetComponents() const
{
    return owner->GetComponents<T>();
}

template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const
{
    return owner->GetComponentInChildren<T>(includeInactive);
}

template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const
{
    return owner->GetComponentsInChildren<T>(includeInactive);
}

template <class T>
Ref<T> Component::GetComponentInParent() const
{
    return owner->GetComponentInParent<T>();
}

/// Destroys a GameObject (with its descendants) or a component at the end of the frame, or after `delay` scaled
/// seconds.
void Destroy(Ref<Object> object, float delay = 0);
/// Handles turn false within the call; the memory is still freed between frames.
void DestroyImmediate(Ref<Object> object);
/// Moves the object's root to the keep-alive scene, which no load unloads.
void KeepAcrossScenes(Ref<GameObject> object);

/// Where an instance goes. Without a pose it takes the original's local one.
struct Placement
{
    Ref<Transform> parent = {};
    std::optional<Vector3> position = {};
    std::optional<Quaternion> rotation = {};
    /// Runs on the finished copy before anything in it wakes.
    std::function<void(GameObject&)> beforeWake = {};
};

/// Copies a template or a live object, under the same name; references inside it point into the copy. An active copy is
/// awake when the call returns. An absent original gives an absent copy.
Ref<GameObject> Instantiate(Ref<GameObject> original, const Placement& placement = {});

namespace Detail
{
Ref<Component> InstantiateComponent(Ref<Component> original, const Placement& placement);
Ref<Component> FindComponent(bool (*matches)(const Object&));
void ForEachActiveObject(const std::function<void(GameObject&)>& visit);
} // namespace Detail

/// Copies the component's whole object, and answers the component's own copy.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, const Placement& placement = {})
{
    return Ref<T>::FromHandle(Detail::InstantiateComponent(original, placement).Handle());
}

/// Searches the active objects of the loaded scenes in hierarchy order, the keep-alive scene last. It is a full walk:
/// not for every frame.
template <class T>
Ref<T> FindObjectOfType()
{
    return Ref<T>::FromHandle(Detail::FindComponent(&Detail::IsInstance<T>).Handle());
}

template <class T>
std::vector<Ref<T>> FindObjectsOfType()
{
    std::vector<Ref<T>> found;
    Detail::ForEachActiveObject(
        [&](GameObject& object) { object.ForEachComponent<T>([&](T& component) { found.push_back(&component); }); });
    return found;
}

} // namespace Engine
