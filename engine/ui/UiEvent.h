#pragma once

#include "engine/core/Event.h"
#include "engine/scene/DesignerEvent.h"

#include <memory>

namespace Engine
{

/// A control's event: the calls that a designer lists in content, then the listeners that code adds.
/// {"onClick": {"calls": [{"target": "Door", "method": "Open"}]}}
template <class... Args>
class UiEvent : public DesignerEvent
{
public:
    UiEvent() = default;
    /// A copy has the designer's calls and, like any event, none of the listeners.
    UiEvent(const UiEvent& other) : DesignerEvent(other) {}
    UiEvent& operator=(const UiEvent& other)
    {
        DesignerEvent::operator=(other);
        return *this;
    }
    /// A move takes the listeners along, so that a list of events may grow.
    UiEvent(UiEvent&&) noexcept = default;
    UiEvent& operator=(UiEvent&&) noexcept = default;

    /// Kept until RemoveAllListeners. With an engine object as owner, it is never called once that is destroyed.
    template <class Handler>
    void AddListener(Handler handler)
    {
        kept += Listeners().Subscribe(std::move(handler));
    }
    template <class Owner, class Handler>
    void AddListener(Owner* owner, Handler handler)
    {
        kept += Listeners().Subscribe(owner, std::move(handler));
    }
    /// Ends every listener added with AddListener; the designer's calls stay.
    void RemoveAllListeners() { kept.Clear(); }

    /// A listener for as long as the subscription lives.
    template <class Handler>
    Subscription Subscribe(Handler handler)
    {
        return Listeners().Subscribe(std::move(handler));
    }

    void Invoke(const Args&... args) const
    {
        DesignerEvent::Invoke();
        if (listeners)
            (*listeners)(args...);
    }

    static void Describe(TypeBuilder<UiEvent>& type) { type.Field("calls", &UiEvent::calls); }

private:
    Event<Args...>& Listeners()
    {
        if (!listeners)
            listeners = std::make_unique<Event<Args...>>();
        return *listeners;
    }

    std::unique_ptr<Event<Args...>> listeners;
    Subscriptions kept;
};

} // namespace Engine
