#include "nodus/containers/ObserverList.h"

#include "AllocCounter.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ObserverListTests {
namespace {

using Nodus::Containers::ObserverList;

// An observer that writes its name into a shared log and may act on the list while it is being told.
struct Named {
    std::string name;
    std::string* log = nullptr;
    std::function<void()> onTold;

    void Told() {
        *log += name;
        if (onTold) {
            const std::function<void()> act = std::exchange(onTold, nullptr);
            act();
        }
    }
};

struct Fixture {
    std::string log;
    Named a{"a", &log, {}};
    Named b{"b", &log, {}};
    Named c{"c", &log, {}};
    Named d{"d", &log, {}};
    ObserverList<Named> list;

    // One notification, its part of the log between bars.
    void Notify() {
        list.Notify([](Named& observer) { observer.Told(); });
        log += "|";
    }
};

TEST(ObserverList, TellsTheListedInTheOrderTheyCame) {
    Fixture f;
    f.Notify();
    EXPECT_TRUE(f.list.Empty());
    EXPECT_TRUE(f.list.Add(f.b));
    EXPECT_TRUE(f.list.Add(f.a));
    EXPECT_FALSE(f.list.Add(f.b));
    EXPECT_EQ(f.list.Count(), 2u);
    f.Notify();
    EXPECT_TRUE(f.list.Remove(f.b));
    EXPECT_FALSE(f.list.Remove(f.b));
    EXPECT_FALSE(f.list.Remove(f.c));
    f.Notify();
    EXPECT_TRUE(f.list.Add(f.b));
    f.Notify();
    EXPECT_EQ(f.log, "|ba|a|ab|");
    EXPECT_TRUE(f.list.Contains(f.a));
    EXPECT_FALSE(f.list.Contains(f.c));
}

// Changes made while a notification runs take effect from the next one, whoever makes them.
TEST(ObserverList, ChangesDuringANotificationCountFromTheNext) {
    struct Case {
        const char* name;
        // What b does when it is first told; a, b and c are listed in that order.
        std::function<void(Fixture&)> act;
        const char* log;
        std::size_t count;
    };
    const std::vector<Case> cases{
        {"RemovesItself", [](Fixture& f) { f.list.Remove(f.b); }, "abc|ac|", 2},
        {"RemovesOneBefore", [](Fixture& f) { f.list.Remove(f.a); }, "abc|bc|", 2},
        {"RemovesOneAfter", [](Fixture& f) { f.list.Remove(f.c); }, "abc|ab|", 2},
        {"RemovesAll",
         [](Fixture& f) {
             f.list.Remove(f.a);
             f.list.Remove(f.b);
             f.list.Remove(f.c);
         },
         "abc||", 0},
        {"RemovesAndAddsItselfAgain",
         [](Fixture& f) {
             f.list.Remove(f.b);
             f.list.Add(f.b);
         },
         "abc|acb|", 3},
        {"AddsOneRemovedBefore",
         [](Fixture& f) {
             f.list.Remove(f.a);
             f.list.Add(f.a);
         },
         "abc|bca|", 3},
        {"AddsAndRemovesANewOne",
         [](Fixture& f) {
             f.list.Add(f.d);
             f.list.Remove(f.d);
         },
         "abc|abc|", 3},
        {"NotifiesInside", [](Fixture& f) { f.Notify(); }, "ababc|c|abc|", 3},
        {"RemovesInsideANestedNotification",
         [](Fixture& f) {
             f.a.onTold = [&f] { f.list.Remove(f.c); };
             f.Notify();
         },
         "ababc|c|ab|", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.list.Add(f.a);
        f.list.Add(f.b);
        f.list.Add(f.c);
        f.b.onTold = [&f, &c] { c.act(f); };
        f.Notify();
        f.a.onTold = nullptr;
        f.Notify();
        EXPECT_EQ(f.log, c.log);
        EXPECT_EQ(f.list.Count(), c.count);
    }
}

// An observer that throws ends the notification; the list keeps what was asked of it during that one.
TEST(ObserverList, AThrowingObserverLeavesTheListWhole) {
    Fixture f;
    f.list.Add(f.a);
    f.list.Add(f.b);
    f.list.Add(f.c);
    f.b.onTold = [&f] {
        f.list.Remove(f.a);
        throw std::runtime_error("observer failed");
    };
    EXPECT_THROW(f.list.Notify([](Named& observer) { observer.Told(); }), std::runtime_error);
    f.Notify();
    EXPECT_EQ(f.log, "abbc|");
    EXPECT_EQ(f.list.Count(), 2u);
    EXPECT_FALSE(f.list.Contains(f.a));
}

TEST(ObserverList, NotifyingAllocatesNothing) {
    Fixture f;
    f.list.Add(f.a);
    f.list.Add(f.b);
    int told = 0;
    const Bench::AllocationScope allocations;
    for (int i = 0; i < 16; ++i) f.list.Notify([&](Named&) { ++told; });
    f.list.Remove(f.a);
    f.list.Notify([&](Named&) { ++told; });
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(told, 33);
}

} // namespace
} // namespace ObserverListTests
