#pragma once

#include "framework/core/Vocabulary.h"

#include <optional>
#include <type_traits>
#include <utility>

namespace Ovix
{

template <class Signature>
class EventQuery;

/// An event whose handlers answer: they run in subscription order like any event's, and the last one to run gives the
/// answer. Without a live handler the asker's fallback stands. Subscriptions end with their holders, as for Event.
template <class Result, class... Args>
class EventQuery<Result(Args...)>
{
public:
    template <class Handler>
    Subscription Subscribe(Handler handler)
    {
        return answers.Subscribe(Wrap(std::move(handler)));
    }

    /// The handler is a method of the owner or any callable; it is never called once an owning engine object is
    /// destroyed.
    template <class Owner, class Handler>
    Subscription Subscribe(Owner* owner, Handler handler)
    {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            return answers.Subscribe(
                owner, Wrap([owner, handler](const Args&... args) { return (owner->*handler)(args...); }));
        else
            return answers.Subscribe(owner, Wrap(std::move(handler)));
    }

    bool HasSubscribers() const { return answers.HasSubscribers(); }

    /// The last live handler's answer, or the fallback when none ran.
    Result Ask(Result fallback, const Args&... args) const
    {
        if (!answers.HasSubscribers())
            return fallback;
        std::optional<Result> answer;
        answers(args..., &answer);
        return answer ? std::move(*answer) : std::move(fallback);
    }

private:
    template <class Handler>
    static auto Wrap(Handler handler)
    {
        return [handler = std::move(handler)](const Args&... args, std::optional<Result>* answer) mutable {
            *answer = handler(args...);
        };
    }

    Event<Args..., std::optional<Result>*> answers;
};

} // namespace Ovix
