#pragma once

#include "engine/core/Guarded.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PassList.h"

#include <array>
#include <span>

namespace Engine
{

/// What a component carries besides its fields and flags.
struct Component::Attachments
{
    /// Ended when the component is next disabled.
    Subscriptions subscriptions;
    /// Set each time the component is enabled: orders the frame's lists, and tells a stale entry from a current one.
    std::uint64_t enableStamp = 0;
};

/// Owns every GameObject of a run and calls the life cycle of their components: wake, enable, start, the frame's
/// passes, disable and destroy. Memory of what was destroyed is freed only between frames.
class LifeCycle
{
public:
    static LifeCycle& Current();

    /// An object with a Transform, linked under the parent or else among the scene's roots. One that is under
    /// construction stays asleep until Finish.
    GameObject& NewObject(std::string name, Ref<Scene> scene, Transform* parent, bool underConstruction);
    static void Attach(GameObject& object, std::unique_ptr<Component> component, const TypeInfo& type);
    void Finish(std::span<const Ref<GameObject>> roots);

    /// After the object's own state, parent or scene changed: wakes, enables or disables what that changes.
    void RefreshActivation(GameObject& object);
    /// A component added to an object that may already be live.
    void WakeAdded(Component& component);
    void EnabledChanged(Component& component);
    static void MoveToScene(GameObject& object, Ref<Scene> scene);
    /// Tells the awake components of the object and its descendants.
    static void ParentChanged(GameObject& object);

    void DestroyLater(Ref<Object> target, float delay);
    void DestroyNow(Ref<Object> target);
    /// Every object of the scene, which stays, empty.
    void DestroyObjectsOf(Scene& scene);
    /// Every object, templates too; the scenes are unloaded first.
    void DestroyEverything();

    void RunStarts();
    template <void (Component::*callback)()>
    void RunPass(Component::Pass pass)
    {
        passes[std::size_t(pass)].Walk(&IsCurrent, [](Component& component) {
            if (component.live && component.started)
                Guarded(&component, [&] { (component.*callback)(); });
        });
    }
    /// The end of a frame: due destructions, then the memory of everything destroyed so far.
    void EndFrame();

    /// The live components in hierarchy order, for announcements to all of them. Components may come and go during the
    /// calls.
    void ForEachLiveComponent(const std::function<void(Component&)>& visit);

    std::uint64_t Version() const { return version; }
    void Touch() { ++version; }

private:
    struct Starting
    {
        Detail::ObjectHandle handle;
        int order;
        std::uint64_t stamp;
    };

    struct PendingDestruction
    {
        Ref<Object> target;
        double due;
    };

    static bool IsCurrent(const Component& component, std::uint64_t stamp);

    struct Waking
    {
        int order;
        Ref<Component> handle;
    };

    void Activate(const std::vector<Ref<GameObject>>& objects);
    /// Wakes those that have not, and enables them, in the order given.
    void Wake(const std::vector<Waking>& waking);
    void Deactivate(const std::vector<Ref<GameObject>>& objects);
    void CollectChanged(GameObject& object, std::vector<Ref<GameObject>>& changed);
    void Enable(Component& component);
    void Disable(Component& component);
    void DestroyObject(GameObject& root);
    void DestroyComponent(Component& component);
    void Release(GameObject& object);
    void RunDueDestructions();
    void CompactComponents();

    std::vector<std::unique_ptr<GameObject>> objects;
    std::array<PassList, 4> passes;
    std::vector<Starting> startQueue;
    std::vector<Starting> starting;
    std::vector<PendingDestruction> destructions;
    std::vector<Ref<GameObject>> lostComponents;
    std::vector<std::unique_ptr<GameObject>> graveyard;
    std::uint64_t enableStamps = 0;
    std::uint64_t version = 1;
};

} // namespace Engine
