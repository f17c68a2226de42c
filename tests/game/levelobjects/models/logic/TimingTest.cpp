#include "LogicFixture.h"

#include "AllocCounter.h"
#include "game/levelobjects/models/logic/gates/OrModel.h"
#include "game/levelobjects/models/logic/timing/CounterModel.h"
#include "game/levelobjects/models/logic/timing/DelayModel.h"
#include "game/levelobjects/models/logic/timing/GeneratorModel.h"
#include "game/levelobjects/models/logic/timing/NodeModel.h"
#include "game/levelobjects/models/logic/timing/SynchronizerModel.h"
#include "nodus/base/Param.h"

namespace LogicTests {
namespace {

using Strings = std::vector<std::string>;

TEST_F(LogicTest, CounterModelCountsAgainstItsQuantity) {
    Block<Logic::CounterModel>("Count").SetQuantity(2);
    Block<Logic::CounterModel>("None").SetQuantity(0);
    BringUp();
    Play({
        {{{"Count", "In"}}, {"Count.Success 1"}},
        {{{"Count", "In"}}, {"Count.Success 2"}},
        {{{"Count", "In"}}, {"Count.Failure 3"}},
        {{{"Count", "Reset"}, {"Count", "In"}}, {"Count.Success 1"}},
        {{{"Count", "Set", Nodus::Param(5)}, {"Count", "In"}}, {"Count.Failure 6"}},
        // Only an Int Param sets the count.
        {{{"Count", "Set", Nodus::Param(1.0f)}, {"Count", "Set", 0}, {"Count", "In"}}, {"Count.Failure 7"}},
        {{{"None", "In"}, {"None", "In"}}, {"None.Failure 1", "None.Failure 2"}},
    });
}

TEST_F(LogicTest, NodeModelReemitsAWholeNumberOfStepsAfterTheLastInput) {
    Block<Logic::NodeModel>("Node").SetQuantity(3);
    Block<Logic::NodeModel>("Now").SetQuantity(0);
    // Wired behind the zero-step node: its Out joins the pass under way, so the chain settles in one step.
    auto& after = Block<Logic::CounterModel>("After");
    PortOf(after, "In").SetLabel("Now.Out");
    BringUp();
    TickTo(9);
    SendNow({"Node", "In"});
    TickTo(14);
    EXPECT_EQ(SeenWithSteps(), Strings{"13 Node.Out"});

    TickTo(19);
    SendNow({"Node", "In"});
    TickTo(21);
    SendNow({"Node", "In"});
    TickTo(30);
    EXPECT_EQ(SeenWithSteps(), Strings{"25 Node.Out"});

    SendNow({"Now", "In"});
    Tick();
    EXPECT_EQ(SeenWithSteps(), (Strings{"31 Now.Out", "31 After.Success 1"}));
}

TEST_F(LogicTest, DelayModelSignalsOnceItsTimeHasRunDown) {
    auto& delay = Block<Logic::DelayModel>("Delay");
    delay.SetDelay(0.5f);
    BringUp();
    TickTo(99);
    SendNow({"Delay", "Start"});
    TickTo(140);
    EXPECT_EQ(SeenWithSteps(), Strings{"132 Delay.Signal"});
    EXPECT_EQ(delay.CurrentTime(), 0.5f);

    // An integer argument runs that many seconds once; the next Start waits the full delay again.
    SendNow({"Delay", "Start", 2});
    TickTo(300);
    SendNow({"Delay", "Start"});
    TickTo(340);
    EXPECT_EQ(SeenWithSteps(), (Strings{"269 Delay.Signal", "333 Delay.Signal"}));

    // Stop keeps the remaining time for the next Start.
    TickTo(399);
    SendNow({"Delay", "Start"});
    TickTo(409);
    SendNow({"Delay", "Stop"});
    TickTo(449);
    SendNow({"Delay", "Start"});
    TickTo(500);
    EXPECT_EQ(SeenWithSteps(), Strings{"472 Delay.Signal"});
}

TEST_F(LogicTest, DelayModelResetStopsItUnlessItStartedInTheSameStep) {
    Block<Logic::DelayModel>("Late").SetDelay(0.5f);
    Block<Logic::DelayModel>("Same").SetDelay(0.5f);
    BringUp();
    TickTo(9);
    SendNow({"Late", "Start"});
    SendNow({"Same", "Start"});
    TickTo(19);
    SendNow({"Late", "Reset"});
    SendNow({"Same", "Restart"});
    SendNow({"Same", "Reset"});
    TickTo(100);
    EXPECT_EQ(SeenWithSteps(), Strings{"52 Same.Signal"});
}

// The CancelIn reaches the block before the Signal it raised in its per-step call: that Signal is dropped,
// CancelOut fires at once and the delay rests with its full time.
TEST_F(LogicTest, DelayModelCancelInDropsTheSignalOfItsOwnStep) {
    auto& delay = Block<Logic::DelayModel>("Delay");
    delay.SetDelay(0.5f);
    BringUp();
    TickTo(99);
    SendNow({"Delay", "Start"});
    TickTo(131);
    SendNow({"Delay", "CancelIn"});
    TickTo(200);
    EXPECT_EQ(SeenWithSteps(), Strings{"132 Delay.CancelOut"});
    EXPECT_EQ(delay.CurrentTime(), 0.5f);
}

TEST_F(LogicTest, GeneratorModelCarriesTheRemainderOfEachPeriod) {
    Block<Logic::GeneratorModel>("Tenth").SetInterval(0.1f);
    Block<Logic::GeneratorModel>("Fast").SetInterval(1.0f / 32.0f);
    BringUp();
    TickTo(9);
    SendNow({"Tenth", "Start"});
    TickTo(36);
    SendNow({"Tenth", "Stop"});
    TickTo(49);
    SendNow({"Fast", "Start"});
    TickTo(56);
    SendNow({"Fast", "Stop"});
    TickTo(80);
    EXPECT_EQ(SeenWithSteps(), (Strings{"11 Tenth.Signal", "17 Tenth.Signal", "23 Tenth.Signal", "30 Tenth.Signal",
                                        "36 Tenth.Signal", "51 Fast.Signal", "52 Fast.Signal", "54 Fast.Signal",
                                        "56 Fast.Signal"}));

    // Start after Stop goes on with the time left at the Stop (the stop came after the step's own count).
    SendNow({"Tenth", "Start"});
    TickTo(100);
    EXPECT_EQ(SeenWithSteps(), (Strings{"87 Tenth.Signal", "93 Tenth.Signal", "99 Tenth.Signal"}));

    // Reset in the step of a Start keeps it running from a fresh period; in a later step it stops it.
    SendNow({"Tenth", "Reset"});
    TickTo(120);
    SendNow({"Fast", "Start"});
    SendNow({"Fast", "Reset"});
    Tick(3);
    EXPECT_EQ(SeenWithSteps(), (Strings{"122 Fast.Signal", "123 Fast.Signal"}));
}

TEST_F(LogicTest, SynchronizerModelLetsOneStartThroughPerInterval) {
    Block<Logic::SynchronizerModel>("Sync").SetInterval(1.0f);
    Block<Logic::SynchronizerModel>("Blocked").SetInterval(1.0f);
    BringUp();
    TickTo(9);
    SendNow({"Sync", "Start"});
    SendNow({"Blocked", "Reset"});
    TickTo(39);
    SendNow({"Sync", "Start"});
    SendNow({"Blocked", "Start"});
    TickTo(79);
    SendNow({"Sync", "Start"});
    TickTo(90);
    EXPECT_EQ(SeenWithSteps(), (Strings{"10 Sync.Signal", "80 Sync.Signal"}));
}

// Timers running, restarting, counting and passing arguments on: once warm, a step allocates nothing.
TEST_F(LogicTest, ARunningCircuitAllocatesNothingPerStep) {
    Block<Logic::GeneratorModel>("Clock").SetInterval(1.0f / 16.0f);
    auto& delay = Block<Logic::DelayModel>("Delay");
    delay.SetDelay(1.0f / 32.0f);
    PortOf(delay, "Restart").SetLabel("Clock.Signal");
    auto& counter = Block<Logic::CounterModel>("Count");
    counter.SetQuantity(1000000);
    PortOf(counter, "In").SetLabel("Delay.Signal");
    auto& node = Block<Logic::NodeModel>("Node");
    PortOf(node, "In").SetLabel("Count.Success");
    auto& sync = Block<Logic::SynchronizerModel>("Sync");
    sync.SetInterval(0.05f);
    PortOf(sync, "Start").SetLabel("Clock.Signal");
    auto& any = Block<Logic::OrModel>("Or");
    PortOf(any, "In0").SetLabel("Sync.Signal");
    PortOf(any, "In1").SetLabel("Node.Out");
    auto& echo = Block<Logic::CounterModel>("Echo");
    echo.SetQuantity(1000000);
    PortOf(echo, "In").SetLabel("Or.Out");
    PortOf(echo, "Set").SetLabel("Count.Success");
    BringUp(false);
    std::int32_t echoes = 0;
    Common::PortListener counting(Common::PortListener::High([&echoes] { ++echoes; }));
    PortOf<Common::OutPort>(echo, "Success").AddPort(&counting);
    SendNow({"Clock", "Start"});
    SendNow({"Delay", "Start"});
    Tick(256);
    const std::int32_t warm = echoes;
    const Bench::AllocationScope allocations;
    Tick(512);
    EXPECT_EQ(allocations.Count(), 0u);
    // Something ran all along: the echo counter keeps being reached.
    EXPECT_GT(warm, 10);
    EXPECT_GT(echoes - warm, 100);
}

} // namespace
} // namespace LogicTests
