/*
 * Runs the gate blocks in a live level and checks which outputs answer which inputs, in order.
 * Blocks are configured and wired before BringUp, because labels are resolved into port links
 * there. Play then takes rows of signals to send and outputs to expect, written as block, port and
 * argument; blocks keep their state from row to row, so the rows of a table cannot be reordered.
 * Tests that need an exception, a step number or a call count use SendNow and Tick themselves.
 */
#include "LogicFixture.h"

#include "game/core/gameplay/ISignalObserver.h"
#include "game/levelobjects/models/logic/gates/AndModel.h"
#include "game/levelobjects/models/logic/gates/AutoStartModel.h"
#include "game/levelobjects/models/logic/gates/ContinuationModel.h"
#include "game/levelobjects/models/logic/gates/CycleModel.h"
#include "game/levelobjects/models/logic/gates/LabelsComparisonModel.h"
#include "game/levelobjects/models/logic/gates/LoopModel.h"
#include "game/levelobjects/models/logic/gates/OrModel.h"
#include "game/levelobjects/models/logic/gates/RandomModel.h"
#include "game/levelobjects/models/logic/gates/RepeaterModel.h"
#include "game/levelobjects/models/logic/gates/SwitchModel.h"
#include "nodus/base/Param.h"

#include <map>

namespace LogicTests {
namespace {

using Strings = std::vector<std::string>;

// With no signal at all the gate reports Failure once at the start. In0 and In1 pass silently, In2
// completes the set, and any further input while all are set succeeds again. Reset1 breaks the set
// and reports Failure once, the second Reset1 nothing. Inputs 0 and 2 stay set meanwhile, so In1
// alone is enough at the end.
TEST_F(LogicTest, AndModelSucceedsOnEveryArrivalWhileAllAreSetAndFailsWhenThatIsLeft) {
    Block<Logic::AndModel>("And").SetQuantity(3);
    BringUp();
    Play({
        {{}, {"And.Failure"}},
        {{{"And", "In0"}}, {}},
        {{{"And", "In1"}}, {}},
        {{{"And", "In2"}}, {"And.Success"}},
        {{{"And", "In0"}}, {"And.Success"}},
        {{{"And", "Reset1"}}, {"And.Failure"}},
        {{{"And", "Reset1"}}, {}},
        // Ports beyond the quantity are there in the template and do nothing.
        {{{"And", "In5"}, {"And", "Reset5"}}, {}},
        {{{"And", "In1"}}, {"And.Success"}},
    });
}

// The argument travels on unchanged, whether number or text, and an input without one gives a bare
// output. In2 and In7 exist in the template but lie beyond the default quantity of 2, so they stay
// silent.
TEST_F(LogicTest, OrModelPassesTheArgumentOfEveryInputInUse) {
    Block<Logic::OrModel>("Or");
    BringUp();
    Play({
        {{{"Or", "In1", Nodus::Param(2.5f)}}, {"Or.Out 2.5"}},
        {{{"Or", "In0", std::string("text")}, {"Or", "In1"}}, {"Or.Out text", "Or.Out"}},
        {{{"Or", "In2", 7}, {"Or", "In7", 7}}, {}},
    });
}

// Three inputs while off are held as one signal: the first On releases it and the second finds
// nothing. Reset discards a held signal, so the On after it is silent as well. The block left at
// its default state holds nothing back and answers each input.
TEST_F(LogicTest, ContinuationModelKeepsOneSignalWhileOff) {
    auto& off = Block<Logic::ContinuationModel>("Off");
    off.SetInitialState(Logic::State::Off);
    Block<Logic::ContinuationModel>("On");
    BringUp();
    Play({
        {{{"Off", "In"}, {"Off", "In"}, {"Off", "In"}}, {}},
        {{{"Off", "On"}}, {"Off.Out"}},
        {{{"Off", "On"}}, {}},
        {{{"Off", "Off"}, {"Off", "In"}, {"Off", "Reset"}}, {}},
        {{{"Off", "On"}}, {}},
        {{{"On", "In"}, {"On", "In"}}, {"On.Out", "On.Out"}},
    });
}

// Start raises Out itself, but not when the block is already started, so two in a row give one
// output. Inputs that arrive while stopped are lost and not kept for the next Start. CancelIn
// stops the block too: the In after it yields nothing.
TEST_F(LogicTest, CycleModelPassesOnlyWhileStarted) {
    Block<Logic::CycleModel>("Cycle");
    BringUp();
    Play({
        {{{"Cycle", "In"}}, {}},
        {{{"Cycle", "Start"}, {"Cycle", "Start"}}, {"Cycle.Out"}},
        {{{"Cycle", "In"}, {"Cycle", "In"}}, {"Cycle.Out", "Cycle.Out"}},
        {{{"Cycle", "Stop"}, {"Cycle", "In"}}, {}},
        {{{"Cycle", "Start"}}, {"Cycle.Out"}},
        {{{"Cycle", "CancelIn"}, {"Cycle", "In"}}, {"Cycle.CancelOut"}},
    });
}

// A selection raises nothing by itself; it is remembered until the next In or Execute. The switch
// starts at its begin value, hence Out1 first. Redirect5 is beyond its 2 outputs and leaves 0
// selected, just as In7 leaves the repeater at 6, its last valid index with a quantity of 7.
TEST_F(LogicTest, SelectorsRaiseTheSelectedOutputAndIgnoreSelectionsBeyondTheQuantity) {
    auto& selector = Block<Logic::SwitchModel>("Switch");
    selector.SetBeginIntValue(1);
    Block<Logic::RepeaterModel>("Repeater").SetQuantity(7);
    BringUp();
    Play({
        {{{"Switch", "In"}}, {"Switch.Out1"}},
        {{{"Switch", "Redirect0"}, {"Switch", "In"}}, {"Switch.Out0"}},
        {{{"Switch", "Redirect5"}, {"Switch", "In"}}, {"Switch.Out0"}},
        {{{"Repeater", "Execute"}}, {"Repeater.Out0"}},
        {{{"Repeater", "In6"}, {"Repeater", "Execute"}}, {"Repeater.Out6"}},
        {{{"Repeater", "In7"}, {"Repeater", "Execute"}}, {"Repeater.Out6"}},
    });
}

TEST_F(LogicTest, OutputsBeyondTheQuantityCannotBeWired) {
    Block<Logic::SwitchModel>("Switch");
    auto& listener = Block<Logic::CycleModel>("Listener");
    // Names the third output of a switch that has two in use. The label itself is accepted; it
    // fails when BringUp resolves it.
    PortOf(listener, "Start").SetLabel("Switch.Out2");
    auto& wired = Block<Logic::CycleModel>("Wired");
    PortOf(wired, "Start").SetLabel("Switch.Out1");
    BringUp();
    EXPECT_EQ(PortOf(listener, "Start").GetOutPort(), nullptr);
    EXPECT_EQ(PortOf(wired, "Start").GetOutPort(), &PortOf<Common::OutPort>(Labelled("Switch"), "Out1"));
    // The bad link stops neither BringUp nor the good link beside it; it leaves a null port and an
    // exception entry in the log. The entries are searched for the text, so others may be present.
    bool logged = false;
    for (const LogEntry& entry : Logs(Host::LogKind::Exception))
        logged = logged || entry.message.find("Switch.Out2 port not found") != std::string::npos;
    EXPECT_TRUE(logged);
}

// With 3 outputs from begin value 1 the order is 1, 2, 0, 1, 2. The next would be 0, but the
// cancel goes back to the begin value, so Out1 follows.
TEST_F(LogicTest, LoopModelRotatesFromItsBeginValueAndCancelGoesBackToIt) {
    auto& loop = Block<Logic::LoopModel>("Loop");
    loop.SetQuantity(3);
    loop.SetBeginIntValue(1);
    BringUp();
    Play({
        {{{"Loop", "In"}}, {"Loop.Out1"}},
        {{{"Loop", "In"}}, {"Loop.Out2"}},
        {{{"Loop", "In"}}, {"Loop.Out0"}},
        {{{"Loop", "In"}}, {"Loop.Out1"}},
        {{{"Loop", "In"}}, {"Loop.Out2"}},
        {{{"Loop", "CancelIn"}}, {"Loop.CancelOut"}},
        {{{"Loop", "In"}}, {"Loop.Out1"}},
    });
}

// The output an earlier In raised in this pass is dropped; CancelOut reaches its listeners at once, before
// the signals after it in the pass.
TEST_F(LogicTest, ACancelDropsTheBlocksUndeliveredOutputAndFiresCancelOutFirst) {
    auto& loop = Block<Logic::LoopModel>("Loop");
    loop.SetQuantity(2);
    Block<Logic::SwitchModel>("Switch");
    BringUp();
    // In would have raised Out0, but the cancel drops it, and the empty second row shows that it
    // does not arrive late. The last In gives Out0 again and not Out1, so the rotation was put
    // back too.
    Play({
        {{{"Loop", "In"}, {"Loop", "CancelIn"}, {"Switch", "In"}}, {"Loop.CancelOut", "Switch.Out0"}},
        {{}, {}},
        {{{"Loop", "In"}}, {"Loop.Out0"}},
    });
}

TEST_F(LogicTest, LabelsComparisonModelLetsItsLabelsThroughAndRefusesOtherArguments) {
    auto& comparison = Block<Logic::LabelsComparisonModel>("Names");
    // A label must match in full and in case: "door2" and the prefix "Door" are refused without an
    // output or an error.
    comparison.SetExternalLabels({"Door1", "Door2"});
    BringUp();
    Play({
        {{{"Names", "In", std::string("Door2")}}, {"Names.Out"}},
        {{{"Names", "In", std::string("door2")}, {"Names", "In", std::string("Door")}}, {}},
    });
    // No argument, a number and a boolean are errors, unlike a string that does not match. The
    // exception leaves through Tick, so it is caught here, and the level must remain usable for
    // the next argument.
    for (const PortArgument& argument : {PortArgument{}, PortArgument{3}, PortArgument{Nodus::Param(true)}}) {
        SendNow({"Names", "In", argument});
        try {
            Tick();
            ADD_FAILURE() << "no failure";
        } catch (const Nodus::ArgumentException& e) {
            EXPECT_STREQ(e.what(), "The argument is not a string.");
        }
        EXPECT_EQ(Seen(), Strings{});
    }
}

TEST_F(LogicTest, AutoStartSignalsInTheFirstStepOrInTheStepItIsMadeIn) {
    Block<Logic::AutoStartModel>("Start");
    BringUp();
    Tick();
    EXPECT_EQ(SeenWithSteps(), Strings{"1 Start.Signal"});

    // One made during play signals in the step of its making, to a counter wired to it by the test.
    Host::SceneObject* original = engine.resources().LoadTemplate("logic/AutoStartModel");
    ASSERT_NE(original, nullptr);
    // Watches all high calls of the level, because the name of an object created during play is
    // not known beforehand and cannot be listened for by label.
    struct Recorder final : Assets::Scripts::Core::Gameplay::ISignalObserver {
        std::vector<std::string> calls;
        GameplayTests::TestLevel* level = nullptr;
        void OnHighCall(Common::IPort& port, const PortArgument&) override {
            calls.push_back(std::to_string(level->Step()->Frame()) + " " + Common::Port::PathOf(port));
        }
    } recorder;
    recorder.level = level;
    // The world is given the address of a local object, so the observer is taken off again before
    // the test ends.
    level->World().SetSignalObserver(&recorder);
    // One step ran above, so these bring the level to step 4. The object is created between steps,
    // and its signal belongs to step 5.
    Tick(3);
    auto data = std::make_unique<Common::InitializationData>();
    data->SetLevel(level);
    level->CreateObject(original, std::move(data));
    Tick(2);
    level->World().SetSignalObserver(nullptr);
    // Two steps ran since the creation and one call was seen: the new block signals once, and the
    // first block does not signal again.
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0].substr(0, 2), "5 ");
    EXPECT_NE(recorder.calls[0].find("AutoStartModel-"), std::string::npos) << recorder.calls[0];
    EXPECT_NE(recorder.calls[0].find(".Signal"), std::string::npos) << recorder.calls[0];
}

// With the default quantity of 1 the draw can give nothing but 0. Each In produces two signals,
// the drawn output first and then Out with the index as its argument.
TEST_F(LogicTest, RandomModelRaisesTheDrawnOutputAndThenOutWithItsIndex) {
    Block<Logic::RandomModel>("One");
    Block<Logic::RandomModel>("Three").SetQuantity(3);
    BringUp();
    SendNow({"One", "In"});
    Tick();
    EXPECT_EQ(Seen(), (Strings{"One.Out0", "One.Out 0"}));

    std::map<std::string, int> drawn;
    for (int i = 0; i < 60; ++i) {
        SendNow({"Three", "In"});
        Tick();
        const Strings seen = Seen();
        ASSERT_EQ(seen.size(), 2u);
        // Cuts the common prefix off the port name: "Three.Out2" leaves "2", which must be the
        // argument of the second signal.
        const std::string index = seen[0].substr(std::string("Three.Out").size());
        EXPECT_EQ(seen[1], "Three.Out " + index);
        ++drawn[index];
    }
    EXPECT_EQ(drawn.size(), 3u);
    // An even draw gives each index about 20 of the 60, with a spread of about 4, so a limit of 5
    // leaves a wide margin for chance while still catching an output that is hardly ever drawn.
    for (const auto& [index, count] : drawn) EXPECT_GT(count, 5) << index;
}

} // namespace
} // namespace LogicTests

namespace LogicTests {
namespace {

// An OrModel wired to its own input raises Out forever within one delivery pass. The pass is cut after its
// bound with one error naming the last port called, the rest is dropped, and the next steps run normally.
TEST_F(LogicTest, APassThatKeepsRaisingItselfIsCutOnceAndTheLevelGoesOn) {
    auto& loop = Block<Logic::OrModel>("Or");
    PortOf(loop, "In0").SetLabel("Or.Out");
    auto& after = Block<Logic::CycleModel>("After");
    BringUp(false);
    std::size_t outs = 0;
    std::size_t afterOuts = 0;
    // The ports are given the addresses of these listeners, so both must live as long as signals
    // are being delivered.
    Common::PortListener countOuts(Common::PortListener::High([&] { ++outs; }));
    Common::PortListener countAfter(Common::PortListener::High([&] { ++afterOuts; }));
    PortOf<Common::OutPort>(loop, "Out").AddPort(&countOuts);
    PortOf<Common::OutPort>(after, "Out").AddPort(&countAfter);

    SendNow({"Or", "In1"});
    Tick();
    // The In1 signal and then Out, each high call one of the bound.
    constexpr std::size_t bound = Assets::Scripts::Core::Gameplay::LevelWorld::MaxHighCallsPerPass;
    // In1 takes the first call of the bound of 65536, which leaves 65535 for Out.
    EXPECT_EQ(outs, bound - 1);
    EXPECT_EQ(level->PendingHighCount(), 0u);
    // Each high call made is owed a low call, those of the cut pass included, and the low calls
    // wait for the next step.
    EXPECT_EQ(level->PendingLowCount(), bound);
    // The next step makes the low calls of the cut pass and delivers only its own signals.
    SendNow({"After", "Start"});
    Tick();
    EXPECT_EQ(afterOuts, 1u);
    // The backlog is gone. What waits now comes from this step's two high calls, After.Start and
    // the After.Out it raised.
    EXPECT_EQ(level->PendingLowCount(), 2u);
    Tick(2);
    // The block is still wired to itself, but the signal that kept it going was dropped, so it
    // stays quiet until a new input arrives.
    EXPECT_EQ(outs, bound - 1);

    const std::vector<LogEntry> errors = Logs(Host::LogKind::Error);
    ASSERT_EQ(errors.size(), 1u);
    // The bound is written out in this text, so a change to MaxHighCallsPerPass must be made here
    // as well. The one dropped signal is the Out raised by the last call.
    EXPECT_EQ(errors[0].message, "Port delivery cut after 65536 high calls in one step, the last to Or.Out; 1 "
                                 "signals dropped.");
}

} // namespace
} // namespace LogicTests
