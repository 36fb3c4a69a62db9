#pragma once

#include "engine/core/Guarded.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventHandlers.h"

/// Delivers a UI event to the components of an object that implement its handler: those that are enabled on an
/// active object, in the object's order. A handler that destroys its object or others under it is safe: the rest
/// are skipped.
namespace Engine::ExecuteEvents
{

template <class Handler>
bool CanHandle(const GameObject& target)
{
    bool found = false;
    target.ForEachComponent<Component>([&](Component& component) {
        found = found || (component.IsActiveAndEnabled() && dynamic_cast<Handler*>(&component));
    });
    return found;
}

/// Whether any handler took it.
template <class Handler, class Param, class Data>
bool Execute(Ref<GameObject> target, Data& eventData, void (Handler::*method)(Param&))
{
    GameObject* object = target.Get();
    if (!object)
        return false;
    bool handled = false;
    object->ForEachComponent<Component>([&](Component& component) {
        auto* handler = dynamic_cast<Handler*>(&component);
        if (!handler || !component.IsActiveAndEnabled())
            return;
        handled = true;
        Guarded(&component, [&] { (handler->*method)(eventData); });
    });
    return handled;
}

/// The object itself or the nearest above it with a live handler; none when there is none.
template <class Handler>
Ref<GameObject> GetEventHandler(Ref<GameObject> start)
{
    for (GameObject* object = start.Get(); object;)
    {
        if (CanHandle<Handler>(*object))
            return object;
        const Ref<Transform> parent = object->GetTransform()->Parent();
        object = parent ? parent->GetGameObject().Get() : nullptr;
    }
    return {};
}

/// Sends the event to the nearest object from `start` up that handles it, and answers that object.
template <class Handler, class Param, class Data>
Ref<GameObject> ExecuteHierarchy(Ref<GameObject> start, Data& eventData, void (Handler::*method)(Param&))
{
    const Ref<GameObject> handler = GetEventHandler<Handler>(start);
    Execute(handler, eventData, method);
    return handler;
}

} // namespace Engine::ExecuteEvents
