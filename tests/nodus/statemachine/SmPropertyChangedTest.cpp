/*
 * Checks the process-wide answer to whether some property-changed event has a handler, by
 * attaching handlers and letting them go in different ways. Each test has to end with no handler
 * left, since the state is shared with whatever runs next.
 */
#include "nodus/statemachine/SmObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>

namespace SmPropertyChangedTests {

using Nodus::Subscription;
using Nodus::StateMachine::SmObject;
using Nodus::StateMachine::SmPropertyChangedEvent;

// The step skips its notices while no handler is attached anywhere, so the count of the process must
// come back to none however the handlers go.
TEST(SmPropertyChanged, AnyAttachedFollowsEveryWayAHandlerGoes) {
    const auto none = [](SmObject&, std::string_view) {};
    const struct {
        const char* Name;
        // Takes the pointer by reference so that a case can destroy the event itself.
        std::function<void(std::unique_ptr<SmPropertyChangedEvent>&, Subscription&)> LetGo;
    } cases[] = {
        {"reset", [](auto&, Subscription& held) { held.Reset(); }},
        {"cleared", [](std::unique_ptr<SmPropertyChangedEvent>& ev, Subscription&) { ev->Clear(); }},
        {"event destroyed", [](std::unique_ptr<SmPropertyChangedEvent>& ev, Subscription&) { ev.reset(); }},
        {"reset after a clear",
         [](std::unique_ptr<SmPropertyChangedEvent>& ev, Subscription& held) {
             ev->Clear();
             held.Reset();
         }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        // A handler left over from an earlier row would make the checks below meaningless, so the
        // test stops here.
        ASSERT_FALSE(SmPropertyChangedEvent::AnyAttached());
        auto ev = std::make_unique<SmPropertyChangedEvent>();
        EXPECT_FALSE(SmPropertyChangedEvent::AnyAttached()) << "an event alone attaches nothing";
        Subscription held = ev->Subscribe(none);
        // No Subscription is kept for this handler, so resetting held does not remove it; it goes
        // with Clear or with the event.
        ev->Add(none);
        EXPECT_TRUE(SmPropertyChangedEvent::AnyAttached());
        row.LetGo(ev, held);
        // Removes what the case left attached; the event is already null in the "event destroyed"
        // row.
        if (ev) {
            ev->Clear();
            ev.reset();
        }
        // In most rows the handler is gone by now, so this reset must neither touch a destroyed
        // event nor count the handler off a second time.
        held.Reset();
        EXPECT_FALSE(SmPropertyChangedEvent::AnyAttached());
    }
}

// Handlers attached run 2, 1, 2, 1, 0 through the test, with the last one held by each event in
// turn.
TEST(SmPropertyChanged, TheCountIsSharedByEveryEventOfTheProcess) {
    const auto none = [](SmObject&, std::string_view) {};
    SmPropertyChangedEvent first;
    SmPropertyChangedEvent second;
    Subscription a = first.Subscribe(none);
    Subscription b = second.Subscribe(none);
    a.Reset();
    EXPECT_TRUE(SmPropertyChangedEvent::AnyAttached()) << "the second event still has its handler";
    a = first.Subscribe(none);
    b.Reset();
    EXPECT_TRUE(SmPropertyChangedEvent::AnyAttached());
    a.Reset();
    EXPECT_FALSE(SmPropertyChangedEvent::AnyAttached());
}

} // namespace SmPropertyChangedTests
