#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Engine
{

namespace Detail
{

struct Subscriber
{
    virtual ~Subscriber() = default;
    virtual void Call(const void* const* arguments) = 0;

    bool IsLive() const { return connected && (!hasOwner || owner); }

    Ref<Object> owner;
    bool hasOwner = false;
    bool connected = true;
};

/// The part of an event that does not depend on its arguments.
class SubscriberList
{
public:
    SubscriberList() = default;
    /// Subscribers belong to one event: a copy starts without any.
    SubscriberList(const SubscriberList&) {}
    SubscriberList& operator=(const SubscriberList&) { return *this; }

    void Add(std::shared_ptr<Subscriber> subscriber);
    void Raise(const void* const* arguments) const;
    bool Any() const;

private:
    struct State;
    std::shared_ptr<State> state;
};

} // namespace Detail

/// Keeps one handler subscribed for as long as it lives.
class [[nodiscard]] Subscription
{
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<Detail::Subscriber> subscriber);
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

    void End();
    explicit operator bool() const { return subscriber != nullptr; }

private:
    std::shared_ptr<Detail::Subscriber> subscriber;
};

/// Subscriptions that end together.
class Subscriptions
{
public:
    void operator+=(Subscription subscription);
    void Clear();
    bool IsEmpty() const { return all.empty(); }

private:
    std::vector<Subscription> all;
};

/// A multicast event. Raising it calls, in order, those who were subscribed when the call began and still are.
/// A handler takes all of the event's arguments, or none.
template <class... Args>
class Event
{
public:
    template <class Handler>
    Subscription Subscribe(Handler handler)
    {
        return Add(nullptr, std::move(handler));
    }

    /// The handler is a method of the owner or any callable. It is never called once an engine object that owns it is
    /// destroyed.
    template <class Owner, class Handler>
    Subscription Subscribe(Owner* owner, Handler handler)
    {
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, Owner>)
            object = owner;

        if constexpr (!std::is_member_function_pointer_v<Handler>)
            return Add(object, std::move(handler));
        else if constexpr (std::is_invocable_v<Handler, Owner*, const Args&...>)
            return Add(object, [owner, handler](const Args&... args) { (owner->*handler)(args...); });
        else
            return Add(object, [owner, handler] { (owner->*handler)(); });
    }

    void operator()(const Args&... args) const
    {
        const void* const arguments[] = {std::addressof(args)..., nullptr};
        subscribers.Raise(arguments);
    }

    bool HasSubscribers() const { return subscribers.Any(); }

private:
    template <class Handler>
    struct Bound final : Detail::Subscriber
    {
        explicit Bound(Handler handler) : handler(std::move(handler)) {}

        void Call([[maybe_unused]] const void* const* arguments) override
        {
            if constexpr (std::is_invocable_v<Handler&, const Args&...>)
                Unpack(arguments, std::index_sequence_for<Args...>());
            else
                handler();
        }

        template <std::size_t... Index>
        void Unpack([[maybe_unused]] const void* const* arguments, std::index_sequence<Index...>)
        {
            handler(*static_cast<std::remove_reference_t<Args>*>(const_cast<void*>(arguments[Index]))...);
        }

        Handler handler;
    };

    template <class Handler>
    Subscription Add(const Object* owner, Handler handler)
    {
        return Attach(new Bound<Handler>(std::move(handler)), owner);
    }

    Subscription Attach(Detail::Subscriber* created, const Object* owner)
    {
        std::shared_ptr<Detail::Subscriber> subscriber(created);
        subscriber->owner = owner;
        subscriber->hasOwner = owner != nullptr;
        subscribers.Add(subscriber);
        return Subscription(std::move(subscriber));
    }

    Detail::SubscriberList subscribers;
};

} // namespace Engine
