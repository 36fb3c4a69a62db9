#include "engine/core/Event.h"

#include "engine/core/Guarded.h"

#include <utility>

namespace Engine
{

namespace Detail
{

/// The subscribers in order. A raise holds on to the list it began with, so a change during it makes a new list and
/// leaves that one alone; at rest a raise copies and allocates nothing.
struct SubscriberList::State
{
    using List = std::vector<std::shared_ptr<Subscriber>>;

    std::shared_ptr<const List> current;

    /// A new list of the live subscribers; the old one is released last, once the state is whole again.
    void Rebuild(const std::shared_ptr<Subscriber>* added)
    {
        auto list = std::make_shared<List>();
        list->reserve((current ? current->size() : 0) + 1);
        if (current)
            for (const auto& subscriber : *current)
                if (subscriber->IsLive())
                    list->push_back(subscriber);
        if (added)
            list->push_back(*added);
        std::shared_ptr<const List> old = std::exchange(current, std::move(list));
    }
};

void SubscriberList::Add(std::shared_ptr<Subscriber> subscriber)
{
    if (!state)
        state = std::make_shared<State>();
    state->Rebuild(&subscriber);
}

void SubscriberList::Raise(const void* const* arguments) const
{
    if (!state || !state->current)
        return;

    // Both are held, so that a handler may end subscriptions, or destroy the event's owner, safely.
    const std::shared_ptr<State> holder = state;
    const std::shared_ptr<const State::List> snapshot = holder->current;
    bool sawGone = false;
    for (const auto& subscriber : *snapshot)
    {
        if (!subscriber->IsLive())
        {
            sawGone = true;
            continue;
        }
        Guarded(subscriber->owner, [&] { subscriber->Call(arguments); });
    }

    if (sawGone && holder->current == snapshot)
        holder->Rebuild(nullptr);
}

bool SubscriberList::Any() const
{
    if (!state || !state->current)
        return false;
    for (const auto& subscriber : *state->current)
        if (subscriber->IsLive())
            return true;
    return false;
}

} // namespace Detail

Subscription::Subscription(std::shared_ptr<Detail::Subscriber> subscriber) : subscriber(std::move(subscriber)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept
{
    if (this != &other)
    {
        End();
        subscriber = std::move(other.subscriber);
    }
    return *this;
}

Subscription::~Subscription()
{
    End();
}

void Subscription::End()
{
    if (!subscriber)
        return;
    subscriber->connected = false;
    subscriber.reset();
}

void Subscriptions::operator+=(Subscription subscription)
{
    all.push_back(std::move(subscription));
}

void Subscriptions::Clear()
{
    all.clear();
}

} // namespace Engine
