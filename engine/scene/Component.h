#pragma once

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/core/TypeInfo.h"

namespace Engine
{

class GameObject;
class Transform;

/// A piece of behaviour on a GameObject. Include GameObject.h for the GetComponent family.
///
/// Awake runs once, when the object is first active, even for a disabled component; OnEnable follows it at once, and
/// Start comes before the first update. Fields are read before any of them, so constructors do nothing but set
/// defaults.
class Component : public Object
{
public:
    using ImplicitBase = Component;

    Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    /// The object's name.
    const std::string& Name() const override;
    Ref<GameObject> GetGameObject() const;
    Ref<Transform> GetTransform() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return live; }

    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent() const;

    /// Runs a task at once up to its first wait. It ends when this component is destroyed or its object deactivated,
    /// but not when the component is disabled. An inactive object starts none, and warns.
    TaskHandle StartTask(Task task);
    /// Stops the task in `slot` and starts this one in its place; the slot is set before the task runs.
    void RestartTask(TaskHandle& slot, Task task);
    void StopAllTasks();

    /// Subscribes a method or a callable until this component is next disabled. Call it from OnEnable.
    template <class Handler, class... Args>
    void Listen(Event<Args...>& event, Handler handler)
    {
        Keep(event.Subscribe(this, std::move(handler)));
    }
    template <class Method, class Self, class... Args>
    void Listen(Event<Args...>& event, Method Self::*method)
    {
        Keep(event.Subscribe(static_cast<Self*>(this), method));
    }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    /// Only for a component that woke. Handles to it and its object are still true.
    virtual void OnDestroy() {}
    /// This object or one of its ancestors got another parent.
    virtual void OnParentChanged() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

    static void Describe(TypeBuilder<Component>& type);

    /// The frame callbacks. A component is visited only in those that its class overrides.
    enum class Pass
    {
        FixedUpdate,
        Update,
        LateUpdate,
        Gui,
    };

    template <class T>
    static constexpr unsigned OverriddenPasses()
    {
        using Inherited = void (Component::*)();
        // clang-format off
        return !requires { { &T::FixedUpdate } -> std::same_as<Inherited>; } << int(Pass::FixedUpdate)
             | !requires { { &T::Update } -> std::same_as<Inherited>; } << int(Pass::Update)
             | !requires { { &T::LateUpdate } -> std::same_as<Inherited>; } << int(Pass::LateUpdate)
             | !requires { { &T::OnGUI } -> std::same_as<Inherited>; } << int(Pass::Gui);
        // clang-format on
    }

private:
    friend class GameObject;
    friend class LifeCycle;

    void Keep(Subscription subscription);

    GameObject* owner = nullptr;
    const TypeInfo* componentType = nullptr;
    struct Attachments;
    std::unique_ptr<Attachments> attachments;
    bool enabled = true;
    bool awoken = false;
    bool live = false;
    bool started = false;
    bool dying = false;
};

} // namespace Engine
