/*
 * Exercises the order in which an Event calls its handlers and how Subscription objects decide how
 * long those handlers last. A test subscribes lambdas or methods of a Listener, raises the event
 * by calling it and then looks at what was recorded. A handler ends with its Subscription, so each
 * test holds the returned object in a variable or container for as long as it wants the calls.
 * Several tests end, add or raise from inside a handler, while the event is still going through
 * its list.
 */
#include "tests/engine/core/CoreTest.h"

#include "engine/core/Event.h"

#include <gmock/gmock.h>

#include <memory>
#include <optional>

namespace CoreTests
{
namespace
{

using Engine::Event;
using Engine::Ref;
using Engine::Subscription;
using testing::ElementsAre;

using Events = CoreTest;

class Listener : public Probe
{
public:
    void Heard(int value) { heard.push_back(value); }
    void Poked() { ++pokes; }

    std::vector<int> heard;
    int pokes = 0;
};

TEST_F(Events, CallTheirSubscribersInOrderUntilTheirSubscriptionsEnd)
{
    Event<int, const std::string&> said;
    std::vector<std::string> calls;
    Subscription first =
        said.Subscribe([&](int n, const std::string& text) { calls.push_back("a" + text + std::to_string(n)); });
    // A handler may leave out the arguments of the event. The optional lets the test destroy this
    // Subscription early with reset(), while the first one is stopped by End().
    std::optional<Subscription> second = said.Subscribe([&] { calls.push_back("b"); });
    EXPECT_TRUE(said.HasSubscribers());

    said(1, "x");
    second.reset();
    said(2, "y");
    first.End();
    said(3, "z");

    EXPECT_THAT(calls, ElementsAre("ax1", "b", "ay2"));
    EXPECT_FALSE(said.HasSubscribers());
}

TEST_F(Events, CallMethodsOfTheirOwnersWithOrWithoutTheArguments)
{
    Event<int> rang;
    Listener listener;
    Subscription heard = rang.Subscribe(&listener, &Listener::Heard);
    Subscription poked = rang.Subscribe(&listener, &Listener::Poked);

    rang(4);
    rang(5);

    EXPECT_THAT(listener.heard, ElementsAre(4, 5));
    EXPECT_EQ(listener.pokes, 2);
}

TEST_F(Events, SkipHandlersThatAnEarlierHandlerEndedOrWhoseOwnerItDestroyed)
{
    Event<> rang;
    auto doomed = std::make_unique<Listener>();
    Listener survivor;
    Subscription ended;
    // Must be subscribed before the two handlers it stops, since handlers run in order of
    // subscription. It runs in both raises, so the second time it ends a Subscription that has
    // already ended and resets an empty pointer.
    Subscription destroyer = rang.Subscribe([&] {
        ended.End();
        doomed.reset();
    });
    ended = rang.Subscribe(&survivor, &Listener::Poked);
    Subscription owned = rang.Subscribe(doomed.get(), &Listener::Poked);
    Subscription last = rang.Subscribe(&survivor, [&] { survivor.heard.push_back(1); });

    rang();
    rang();

    EXPECT_EQ(survivor.pokes, 0);
    // Called once in each raise: skipping the two stopped handlers doesn't cut the raise short for
    // those after them.
    EXPECT_THAT(survivor.heard, ElementsAre(1, 1));
}

TEST_F(Events, CallAHandlerAddedDuringARaiseFromTheNextRaiseOn)
{
    Event<> rang;
    std::vector<Subscription> added;
    int lateCalls = 0;
    // The vector keeps the new Subscription alive; dropped as a temporary, it would end the new
    // handler at once.
    Subscription adder = rang.Subscribe([&] { added.push_back(rang.Subscribe([&] { ++lateCalls; })); });

    rang();
    EXPECT_EQ(lateCalls, 0);
    rang();
    EXPECT_EQ(lateCalls, 1) << "the first added handler, and not the one added in this raise";
}

TEST_F(Events, RaisedFromAHandlerReachTheSameSubscribers)
{
    Event<int> counted;
    std::vector<int> seen;
    Subscription recurse = counted.Subscribe([&](int n) {
        seen.push_back(n);
        if (n > 0)
            counted(n - 1);
    });

    // The nested raises run to their end inside the outer call: 2 raises 1, which raises 0, where
    // the recursion stops.
    counted(2);

    EXPECT_THAT(seen, ElementsAre(2, 1, 0));
}

TEST_F(Events, LogAnAbsentRefThatAHandlerUsesAndGoOnToTheNext)
{
    Event<> rang;
    Listener culprit;
    Ref<Listener> absent;
    int later = 0;
    Subscription failing = rang.Subscribe(&culprit, [&] { absent->Poked(); });
    Subscription next = rang.Subscribe([&] { ++later; });

    rang();

    EXPECT_EQ(later, 1);
    // The listener given as owner at Subscribe is what lets the logged error name the class at
    // fault.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Listener")));
}

TEST_F(Events, StartWithoutSubscribersWhenCopied)
{
    Event<> original;
    int calls = 0;
    Subscription subscription = original.Subscribe([&] { ++calls; });
    Event<> copy = original;

    copy();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(copy.HasSubscribers());
}

TEST_F(Events, EndAllTheSubscriptionsOfAGroupTogether)
{
    Event<> rang;
    int calls = 0;
    Engine::Subscriptions group;
    group += rang.Subscribe([&] { ++calls; });
    group += rang.Subscribe([&] { ++calls; });

    rang();
    group.Clear();
    rang();

    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(group.IsEmpty());
}

TEST_F(Events, MovedSubscriptionsEndWithTheirNewHolder)
{
    Event<> rang;
    int calls = 0;
    Subscription holder;
    {
        Subscription first = rang.Subscribe([&] { ++calls; });
        holder = std::move(first);
    }
    rang();
    // Assigning over a held Subscription ends the old one, so the counting handler hears the first
    // raise and not the second.
    holder = rang.Subscribe([] {});
    rang();

    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace CoreTests
