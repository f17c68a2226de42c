#include "host/time/Time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace Host {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Paced on the real clock, frames of 20 ms take at least their length each; the clock advances by exactly
// what it is given either way.
TEST(RealClockPacing, PacedFramesKeepStepWithTheRealClock) {
    Time time;
    const auto unpaced = Clock::now();
    for (int i = 0; i < 5; ++i) time.BeginFrame(0.02f);
    EXPECT_LT(Clock::now() - unpaced, 50ms) << "no frame waits while nothing asks for pacing";

    time.PaceOnRealClock(true);
    EXPECT_TRUE(time.pacedOnRealClock());
    const auto paced = Clock::now();
    for (int i = 0; i < 5; ++i) time.BeginFrame(0.02f);
    const auto took = Clock::now() - paced;
    EXPECT_GE(took, 100ms);
    EXPECT_LT(took, 2s);
    EXPECT_DOUBLE_EQ(time.unscaledTimeAsDouble(), 10 * static_cast<double>(0.02f));
    EXPECT_EQ(time.frameCount(), 10);
}

// Each holder counts: pacing ends with the last one, and a release too many is ignored.
TEST(RealClockPacing, PacingLastsWhileAnyHolderAsks) {
    Time time;
    time.PaceOnRealClock(true);
    time.PaceOnRealClock(true);
    time.PaceOnRealClock(false);
    EXPECT_TRUE(time.pacedOnRealClock());
    time.PaceOnRealClock(false);
    EXPECT_FALSE(time.pacedOnRealClock());
    time.PaceOnRealClock(false);
    time.PaceOnRealClock(true);
    EXPECT_TRUE(time.pacedOnRealClock());
}

// A frame that comes far behind the real clock (a long load, say) is not made up for by frames in a rush:
// pacing starts again from it.
TEST(RealClockPacing, AFrameFarBehindStartsThePacingAgain) {
    Time time;
    time.PaceOnRealClock(true);
    std::this_thread::sleep_for(500ms);
    time.BeginFrame(0.02f);
    const auto after = Clock::now();
    time.BeginFrame(0.05f);
    EXPECT_GE(Clock::now() - after, 40ms) << "the frame after it waits its own length again";
}

} // namespace
} // namespace Host
