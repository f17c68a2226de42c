#include "AllocCounter.h"
#include "nodus/base/Event.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace SubscriptionTests {

using Nodus::Event;
using Nodus::Subscription;

// An event with one handler per name, each writing its name to the journal when called.
struct Journal {
    Event<> Ev;
    std::vector<std::string> Calls;

    Subscription Follow(const std::string& name) {
        return Ev.Subscribe([this, name] { Calls.push_back(name); });
    }
    std::vector<std::string> Raise() {
        Calls.clear();
        Ev.Raise();
        return Calls;
    }
};

using Strings = std::vector<std::string>;

TEST(Subscription, AnEmptyOneRemovesNothing) {
    Journal journal;
    const Subscription kept = journal.Follow("kept");
    {
        Subscription empty;
        EXPECT_FALSE(empty);
        empty.Reset();
        Subscription moved(std::move(empty));
        EXPECT_FALSE(moved);
    }
    EXPECT_EQ(journal.Raise(), Strings{"kept"});
    EXPECT_EQ(journal.Ev.Count(), 1u);
}

// Every way a holder lets go removes its handler and no other; the neighbours keep their order.
TEST(Subscription, EveryWayOfLettingGoRemovesJustItsHandler) {
    const struct {
        const char* Name;
        std::function<void(std::optional<Subscription>&, Journal&)> LetGo;
        Strings After;
    } cases[] = {
        {"destroyed", [](std::optional<Subscription>& held, Journal&) { held.reset(); }, {"before", "after"}},
        {"reset", [](std::optional<Subscription>& held, Journal&) { held->Reset(); }, {"before", "after"}},
        {"assigned an empty one",
         [](std::optional<Subscription>& held, Journal&) { *held = Subscription(); },
         {"before", "after"}},
        {"assigned another handler",
         [](std::optional<Subscription>& held, Journal& journal) { *held = journal.Follow("other"); },
         {"before", "after", "other"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        Journal journal;
        const Subscription before = journal.Follow("before");
        std::optional<Subscription> held = journal.Follow("held");
        const Subscription after = journal.Follow("after");
        EXPECT_EQ(journal.Raise(), (Strings{"before", "held", "after"}));
        row.LetGo(held, journal);
        EXPECT_EQ(journal.Raise(), row.After);
        EXPECT_EQ(journal.Ev.Count(), row.After.size());
    }
}

TEST(Subscription, AMoveHandsTheRemovalToTheDestination) {
    Journal journal;
    Subscription source = journal.Follow("a");
    Subscription destination(std::move(source));
    EXPECT_FALSE(source);
    EXPECT_TRUE(destination);
    source.Reset();
    { const Subscription gone(std::move(source)); }
    EXPECT_EQ(journal.Raise(), Strings{"a"});

    // Through a vector that grows and erases: each element still removes its own handler.
    std::vector<Subscription> held;
    for (const char* name : {"b", "c", "d", "e"}) held.push_back(journal.Follow(name));
    held.erase(held.begin() + 1);
    EXPECT_EQ(journal.Raise(), (Strings{"a", "b", "d", "e"}));
    destination = std::move(held.front());
    EXPECT_EQ(journal.Raise(), (Strings{"b", "d", "e"})) << "the assignment removed a first";
    held.clear();
    EXPECT_EQ(journal.Raise(), Strings{"b"});
    Subscription& same = destination;
    destination = std::move(same);
    EXPECT_EQ(journal.Raise(), Strings{"b"}) << "a move onto itself keeps the handler";
    destination.Reset();
    EXPECT_TRUE(journal.Raise().empty());
    EXPECT_TRUE(journal.Ev.Empty());
}

// The event may go first: its subscriptions are left empty, and letting go of them afterwards touches
// nothing.
TEST(Subscription, AnEventThatGoesFirstLeavesItsSubscriptionsEmpty) {
    Journal other;
    const Subscription bystander = other.Follow("bystander");
    Subscription kept;
    Subscription moved;
    Subscription cleared;
    std::vector<Subscription> grown;
    {
        auto journal = std::make_unique<Journal>();
        kept = journal->Follow("kept");
        Subscription source = journal->Follow("moved");
        moved = std::move(source);
        // Growing moves the elements into new places.
        for (int i = 0; i < 9; ++i) grown.push_back(journal->Follow("grown"));
        journal->Raise();
        EXPECT_TRUE(kept);
    }
    EXPECT_FALSE(kept);
    EXPECT_FALSE(moved);
    for (const Subscription& each : grown) EXPECT_FALSE(each);
    grown.clear();
    kept.Reset();
    moved = other.Follow("later");
    EXPECT_EQ(other.Raise(), (Strings{"bystander", "later"}));

    // Clearing the event empties its subscriptions the same way.
    cleared = other.Follow("cleared");
    other.Ev.Clear();
    EXPECT_FALSE(cleared);
    EXPECT_FALSE(moved);
    EXPECT_FALSE(bystander);
    cleared.Reset();
    EXPECT_TRUE(other.Raise().empty());
    const Subscription again = other.Follow("again");
    EXPECT_EQ(other.Raise(), Strings{"again"});
}

// A moved event takes its handlers along, and their subscriptions follow it; one moved onto removes its own.
TEST(Subscription, ItsHandlerMovesWithTheEvent) {
    std::vector<std::string> calls;
    const auto follow = [&calls](Event<>& ev, std::string name) {
        return ev.Subscribe([&calls, name] { calls.push_back(name); });
    };
    Event<> source;
    Subscription a = follow(source, "a");
    Subscription b = follow(source, "b");
    Event<> moved(std::move(source));
    EXPECT_TRUE(source.Empty());
    source.Raise();
    EXPECT_TRUE(calls.empty());
    a.Reset();
    moved.Raise();
    EXPECT_EQ(calls, Strings{"b"});
    EXPECT_EQ(moved.Count(), 1u);

    Event<> target;
    Subscription old = follow(target, "old");
    target = std::move(moved);
    EXPECT_FALSE(old) << "the handlers the target had are gone";
    calls.clear();
    target.Raise();
    EXPECT_EQ(calls, Strings{"b"});
    b.Reset();
    EXPECT_TRUE(target.Empty());
    const Subscription fresh = follow(source, "fresh");
    calls.clear();
    source.Raise();
    EXPECT_EQ(calls, Strings{"fresh"}) << "a moved-from event still works";
}

// A handler may let go of its own subscription or of another's while the event is being raised: the raise
// under way still calls every handler it started with, the next raise none of those let go.
TEST(Subscription, LettingGoDuringARaiseCountsFromTheNextRaise) {
    const struct {
        const char* Name;
        const char* LetGo; // whose subscription the handler "b" destroys
        Strings First;
        Strings Second;
    } cases[] = {
        {"its own", "b", {"a", "b", "c"}, {"a", "c"}},
        {"a later one", "c", {"a", "b", "c"}, {"a", "b"}},
        {"an earlier one", "a", {"a", "b", "c"}, {"b", "c"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        Journal journal;
        std::optional<Subscription> a, b, c;
        const auto pick = [&](const std::string& name) -> std::optional<Subscription>& {
            return name == "a" ? a : name == "b" ? b : c;
        };
        a = journal.Follow("a");
        b = journal.Ev.Subscribe([&, letGo = std::string(row.LetGo)] {
            journal.Calls.push_back("b");
            pick(letGo).reset();
        });
        c = journal.Follow("c");
        EXPECT_EQ(journal.Raise(), row.First);
        EXPECT_EQ(journal.Raise(), row.Second);
        EXPECT_EQ(journal.Ev.Count(), 2u);
    }
}

// A handler's captures may hold a subscription of the same event: it goes when the handler does, while the
// event erases the removed handlers or is itself destroyed.
TEST(Subscription, AHandlerHoldingASubscriptionOfItsOwnEventGoesCleanly) {
    Journal journal;
    auto inner = std::make_shared<Subscription>(journal.Follow("inner"));
    Subscription outer = journal.Ev.Subscribe([&journal, inner] { journal.Calls.push_back("outer"); });
    inner.reset();
    EXPECT_EQ(journal.Raise(), (Strings{"inner", "outer"}));
    outer.Reset();
    EXPECT_TRUE(journal.Raise().empty()) << "the inner one went with the outer handler";
    EXPECT_TRUE(journal.Ev.Empty());

    auto doomed = std::make_unique<Journal>();
    auto held = std::make_shared<Subscription>(doomed->Follow("held"));
    const std::weak_ptr<Subscription> watch = held;
    doomed->Ev.Add([held] {});
    held.reset();
    doomed.reset();
    EXPECT_TRUE(watch.expired()) << "the handler's subscription went with the event";
}

// Also when handlers are let go of during the raises and between them.
TEST(Subscription, RaisingAllocatesNothing) {
    Event<int, const std::string&> ev;
    const std::string text(100, 't');
    int calls = 0;
    std::vector<Subscription> held;
    for (int i = 0; i < 8; ++i)
        held.push_back(
            ev.Subscribe([&calls](int, const std::string& s) { calls += s.size() == 100 ? 1 : 100; }));
    std::size_t next = 0;
    // Lets go of one more of the others at each raise.
    const Subscription dropper = ev.Subscribe([&](int, const std::string&) {
        if (next < held.size()) held[next++].Reset();
    });
    ev.Raise(0, text);
    EXPECT_EQ(calls, 8);

    calls = 0;
    const Bench::AllocationScope raising;
    for (int i = 0; i < 4; ++i) ev.Raise(1, text);
    held.back().Reset();
    for (int i = 0; i < 4; ++i) ev.Raise(2, text);
    EXPECT_EQ(raising.Count(), 0u);
    EXPECT_EQ(calls, 7 + 6 + 5 + 4 + 2 + 1 + 0 + 0);
    EXPECT_EQ(ev.Count(), 1u);
}

} // namespace SubscriptionTests
