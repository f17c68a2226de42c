/*
 * Feeds port signals by hand to a signal trace that follows a level, then checks the lines it
 * writes through the run's sections and the counts it prints at the end. One test measures heap
 * allocations per signal, the other the wording, the order and the sharing of counts.
 */
#include "support/LevelFixture.h"

#include "AllocCounter.h"

#include "game/devtools/RunSections.h"
#include "game/devtools/SignalTrace.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>

namespace DevToolsTests {
namespace {

using GameplayTests::LevelTest;
using GameplayTests::TraceModel;
namespace Common = Assets::Scripts::LevelObjects::Models::Common;

// Swallows all output and reports it as written, so the stream stays good and no growing text
// buffer adds allocations to the measured ones.
class Discard final : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

class SignalTraceTest : public LevelTest {};

// A port's path is made once: the trace's lines and counts of later signals allocate nothing.
TEST_F(SignalTraceTest, LinesAndCountsAllocateNothingPerSignal) {
    // At 25 characters the label outgrows the inline buffer of the common std::string
    // implementations, so a path built anew for a signal would show up as an allocation.
    TraceModel& lever = AddTrace("LongEnoughLabelForTheHeap");
    Common::OutPort& pulled = AddOutPort(lever, "PulledFarEnoughToAllocate");
    Common::InPort& heard = AddInPort(lever, "Heard");
    BringUp();
    for (const bool lines : {true, false}) {
        Discard discard;
        std::ostream out(&discard);
        Assets::Scripts::DevTools::RunSections sections(out);
        sections.Begin(*level, 0.0, true);
        Assets::Scripts::DevTools::SignalTrace trace(sections, lines);
        trace.Follow(level);
        // The first signal of each port goes before the measured scope, since that is when its
        // path is made.
        trace.OnHighCall(pulled, Common::PortArgument{std::int32_t{5}});
        trace.OnHighCall(heard, {});
        const Bench::AllocationScope signals;
        for (int i = 0; i < 100; ++i) {
            trace.OnHighCall(pulled, Common::PortArgument{std::int32_t{i}});
            trace.OnHighCall(pulled, {});
            trace.OnHighCall(heard, {});
        }
        EXPECT_EQ(signals.Count(), 0u) << (lines ? "with lines" : "counts only");
        std::ostringstream counts;
        trace.PrintCounts(counts);
        // One signal before the scope and two in each of 100 rounds make 201. The in-port's
        // signals add no line here.
        EXPECT_EQ(counts.str(), "signal LongEnoughLabelForTheHeap.PulledFarEnoughToAllocate x201\n");
    }
}

// The lines read as before: the path, then the argument after a space when there is one; ports that share
// a path share a count, in the order they first fired.
TEST_F(SignalTraceTest, LinesAndCountsNameThePortsOwners) {
    TraceModel& lever = AddTrace("Lever");
    Common::OutPort& pulled = AddOutPort(lever, "Pulled");
    TraceModel& twin = AddTrace("Lever");
    Common::OutPort& twinPulled = AddOutPort(twin, "Pulled");
    TraceModel& door = AddTrace("");
    Common::OutPort& opened = AddOutPort(door, "Opened");
    BringUp();
    std::ostringstream lines;
    Assets::Scripts::DevTools::RunSections sections(lines);
    sections.Begin(*level, 0.0, true);
    // Drops the section heading, so that only the trace's lines are compared.
    lines.str("");
    Assets::Scripts::DevTools::SignalTrace trace(sections);
    trace.Follow(level);
    trace.OnHighCall(opened, Common::PortArgument{std::string("wide")});
    trace.OnHighCall(pulled, Common::PortArgument{std::int32_t{-3}});
    trace.OnHighCall(twinPulled, {});
    // An empty string prints like no argument: the line ends at the path, without a trailing
    // space.
    trace.OnHighCall(opened, Common::PortArgument{std::string()});
    // Without a label, the owner goes by its object name.
    const std::string unlabelled = door.GetObjectName();
    EXPECT_EQ(lines.str(), "step 0: " + unlabelled + ".Opened wide\nstep 0: Lever.Pulled -3\nstep 0: Lever.Pulled\n" +
                               "step 0: " + unlabelled + ".Opened\n");
    std::ostringstream counts;
    trace.PrintCounts(counts);
    // Opened fired first and so leads; the two Lever ports fired once each and share the count of
    // 2.
    EXPECT_EQ(counts.str(), "signal " + unlabelled + ".Opened x2\nsignal Lever.Pulled x2\n");
}

} // namespace
} // namespace DevToolsTests
