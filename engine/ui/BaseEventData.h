#pragma once

#include "engine/core/Object.h"

namespace Engine
{

class EventSystem;
class GameObject;

/// What every UI event carries: the event system that sends it, and whether a handler has taken it.
class BaseEventData
{
public:
    explicit BaseEventData(Ref<EventSystem> eventSystem = {}) : eventSystem(eventSystem) {}
    virtual ~BaseEventData() = default;

    /// A handler that takes the event keeps it from those that would see it after.
    void Use() { used = true; }
    bool Used() const { return used; }
    virtual void Reset() { used = false; }

    Ref<EventSystem> GetEventSystem() const { return eventSystem; }
    /// The event system's current selection.
    Ref<GameObject> SelectedObject() const;
    void SetSelectedObject(Ref<GameObject> selected);

private:
    Ref<EventSystem> eventSystem;
    bool used = false;
};

} // namespace Engine
