/*
 * Exercises an event that calls its handlers in the order they were added and drops one when its
 * subscription is reset. A raise works on the handlers present when it starts, so additions and
 * removals made by a handler show from the next raise on, including a nested one. An exception
 * from a handler leaves the raise and cuts it short, but the event stays usable.
 */
#include "nodus/base/Event.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using Nodus::Event;
using Nodus::Subscription;

TEST(Event, RaisesInAddOrderAndRemovesByItsSubscription) {
    Event<int> ev;
    std::vector<std::string> calls;
    // Formatted, not "a" + text: gcc 12 at -O3 sees a false overlap (-Wrestrict) in a text put first.
    ev.Add([&](int v) { calls.push_back(fmt::format("a{}", v)); });
    Subscription b = ev.Subscribe([&](int v) { calls.push_back(fmt::format("b{}", v)); });
    ev.Add([&](int v) { calls.push_back(fmt::format("c{}", v)); });
    ev.Raise(1);
    EXPECT_TRUE(b);
    b.Reset();
    EXPECT_FALSE(b);
    // Resetting a spent subscription does nothing; the c handler must still run in the second
    // raise.
    b.Reset();
    ev.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2"}));
    EXPECT_EQ(ev.Count(), 2u);
}

TEST(Event, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
    Event<> ev;
    std::vector<std::string> calls;
    Subscription second;
    Subscription added;
    const Subscription first = ev.Subscribe([&] {
        calls.push_back("first");
        // The guard makes the handler subscribe just once, however often it runs.
        if (!added) {
            added = ev.Subscribe([&] { calls.push_back("added"); });
            second.Reset();
        }
    });
    second = ev.Subscribe([&] { calls.push_back("second"); });
    ev.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    ev.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(Event, ManyAddsFromInsideAHandlerDoNotDisturbTheRunningOne) {
    Event<> ev;
    int runs = 0;
    std::string captured(64, 'x'); // large capture, so the handler owns heap state
    ev.Add([&, captured] {
        // So many additions are likely to move the handler storage while this handler runs. Its
        // captured string must survive: runs becomes 1 if the string is intact and 100 if not.
        for (int i = 0; i < 100; ++i) ev.Add([] {});
        runs += captured.size() == 64 ? 1 : 100;
    });
    ev.Raise();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ev.Count(), 101u);
}

TEST(Event, NestedRaiseSeesTheStateAtItsOwnStart) {
    Event<int> ev;
    std::vector<int> calls;
    Subscription self;
    self = ev.Subscribe([&](int depth) {
        calls.push_back(depth);
        if (depth == 0) {
            self.Reset();
            ev.Raise(1); // starts after the removal: must not call this handler again
        }
    });
    ev.Add([&](int depth) { calls.push_back(10 + depth); });
    ev.Raise(0);
    // The outer raise logs 0, the nested one reaches only the second handler and logs 11, then the
    // outer one goes on and logs 10.
    EXPECT_EQ(calls, (std::vector<int>{0, 11, 10}));
}

TEST(Event, AThrowingHandlerLeavesTheEventUsable) {
    Event<> ev;
    int after = 0;
    Subscription bad = ev.Subscribe([] { throw std::runtime_error("boom"); });
    ev.Add([&] { ++after; });
    EXPECT_THROW(ev.Raise(), std::runtime_error);
    // The handler after the throwing one was not reached.
    EXPECT_EQ(after, 0);
    bad.Reset();
    ev.Raise();
    EXPECT_EQ(after, 1);
    EXPECT_EQ(ev.Count(), 1u);
}
