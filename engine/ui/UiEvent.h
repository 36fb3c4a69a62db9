#pragma once

#include "engine/core/Event.h"
#include "engine/scene/DesignerEvent.h"

namespace Engine
{

/// A control's event: the calls that a designer lists in content, then the listeners that code adds.
/// {"onClick": {"calls": [{"target": "Door", "method": "Open"}]}}
template <class... Args>
class UiEvent : public DesignerEvent
{
public:
    /// Kept until RemoveAllListeners. With an engine object as owner, it is never called once that is destroyed.
    template <class Handler>
    void AddListener(Handler handler)
    {
        kept += listeners.Subscribe(std::move(handler));
    }
    template <class Owner, class Handler>
    void AddListener(Owner* owner, Handler handler)
    {
        kept += listeners.Subscribe(owner, std::move(handler));
    }
    /// Ends every listener added with AddListener; the designer's calls stay.
    void RemoveAllListeners() { kept.Clear(); }

    /// A listener for as long as the subscription lives.
    template <class Handler>
    Subscription Subscribe(Handler handler)
    {
        return listeners.Subscribe(std::move(handler));
    }

    void Invoke(const Args&... args) const
    {
        DesignerEvent::Invoke();
        listeners(args...);
    }

    static void Describe(TypeBuilder<UiEvent>& type) { type.Field("calls", &UiEvent::calls); }

private:
    Event<Args...> listeners;
    Subscriptions kept;
};

} // namespace Engine
