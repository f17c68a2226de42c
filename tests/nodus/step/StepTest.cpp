#include "nodus/step/Step.h"

#include "nodus/memory/MemoryUnpacking.h"
#include "nodus/step/IStepObserver.h"

#include "AllocCounter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Nodus {
namespace {

// Records "W" for a working step and "h" for a held one.
class StepDriver : public ::testing::Test {
protected:
    Step step{[this](bool work) {
        if (work && failNext) {
            failNext = false;
            throw std::runtime_error("step failed");
        }
        steps += work ? "W" : "h";
    }};
    std::string steps;
    bool failNext = false;

    void Ticks(int count) {
        for (int i = 0; i < count; ++i) step.Update();
    }
};

TEST_F(StepDriver, SixtyFourWorkingTicksMakeOneSecond) {
    Ticks(64);
    EXPECT_EQ(step.Time(), 1.0f);
    EXPECT_EQ(step.Frame(), 64);
    EXPECT_EQ(steps, std::string(64, 'W'));
    step.Reset();
    EXPECT_EQ(step.Time(), 0.0f);
    EXPECT_EQ(step.Frame(), 64);
}

// The viewer's packet: the work flag as one byte, then the pending count as a little-endian int32.
TEST_F(StepDriver, ViewerHoldsAndReleasesSteps) {
    struct Case {
        std::vector<std::uint8_t> packet;
        const char* steps;
        float time;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0}, "hhhhhh", 0.0f},
        {{0, 3, 0, 0, 0}, "WWWhhh", 3 * Step::DeltaTime},
        {{1, 5, 0, 0, 0}, "WWWWWW", 6 * Step::DeltaTime},
        {{0, 0x02, 0x01, 0, 0}, "WWWWWW", 6 * Step::DeltaTime},
        // A negative count holds: taken as it is, it would make every tick a working one.
        {{0, 0xff, 0xff, 0xff, 0xff}, "hhhhhh", 0.0f},
        {{0, 0x00, 0x00, 0x00, 0x80}, "hhhhhh", 0.0f},
        // The largest count while the driver works goes past the int range and keeps working.
        {{1, 0xff, 0xff, 0xff, 0x7f}, "WWWWWW", 6 * Step::DeltaTime},
        // Too short for the count: nothing changes, the driver goes on working.
        {{0, 3, 0, 0}, "WWWWWW", 6 * Step::DeltaTime},
        {{0}, "WWWWWW", 6 * Step::DeltaTime},
        {{}, "WWWWWW", 6 * Step::DeltaTime},
    };
    for (const Case& c : cases) {
        Step driver([&](bool work) { steps += work ? "W" : "h"; });
        steps.clear();
        MemoryUnpacking unpacking(std::vector<std::uint8_t>(c.packet));
        driver.Receive(unpacking);
        for (int i = 0; i < 6; ++i) driver.Update();
        EXPECT_EQ(steps, c.steps) << ::testing::PrintToString(c.packet);
        EXPECT_EQ(driver.Time(), c.time) << ::testing::PrintToString(c.packet);
        EXPECT_EQ(driver.Frame(), 6);
    }
}

// A held driver counts frames but not time; Work set back resumes one working step per tick.
TEST_F(StepDriver, HeldTicksCountFramesOnly) {
    Ticks(2);
    step.SetWork(false);
    Ticks(3);
    step.SetWork(true);
    Ticks(1);
    EXPECT_EQ(steps, "WWhhhW");
    EXPECT_EQ(step.Time(), 3 * Step::DeltaTime);
    EXPECT_EQ(step.Frame(), 6);
}

// A failed working step neither advances the clock nor takes its pending step; with Work on, every later
// tick is still one working step.
TEST_F(StepDriver, FailedStepLeavesTheClockBehind) {
    failNext = true;
    EXPECT_THROW(step.Update(), std::runtime_error);
    Ticks(3);
    EXPECT_EQ(steps, "WWW");
    EXPECT_EQ(step.Time(), 3 * Step::DeltaTime);
    EXPECT_EQ(step.Frame(), 4);
}

// What a step viewer's link sees: "[" and "]" for the link switched on and off, "." for each tick's service
// point, "-" and "+" for the driver held and let run, between the steps themselves. A viewer's packet
// delivered at the third tick's service point holds the driver after two more working steps.
TEST_F(StepDriver, AnObserverSeesTicksAndEveryHoldAndRelease) {
    struct Link : IStepObserver {
        Step* driver = nullptr;
        std::string* log = nullptr;
        int ticks = 0;
        void OnDebug(bool on) override { *log += on ? "[" : "]"; }
        void OnWorkChanged(bool work) override { *log += work ? "+" : "-"; }
        void OnUpdate() override {
            *log += ".";
            if (++ticks != 3) return;
            MemoryUnpacking packet(std::vector<std::uint8_t>{0, 2, 0, 0, 0});
            driver->Receive(packet);
        }
    } link;
    link.driver = &step;
    link.log = &steps;
    step.AddObserver(link);
    step.SetDebug(true);
    step.SetDebug(true);
    Ticks(6);
    EXPECT_EQ(steps, "[.W.W.-W.W.h.h");
    step.SetWork(false);
    step.SetWork(true);
    step.Dispose();
    step.Dispose();
    EXPECT_EQ(steps, "[.W.W.-W.W.h.h+]");
    EXPECT_FALSE(step.Debug());
    step.RemoveObserver(link);
    Ticks(1);
    EXPECT_EQ(steps, "[.W.W.-W.W.h.h+]W");
}

// Every observer attached sees every tick and change. One taken off at a tick's service point still has that
// tick's call and none after it, not even from a change made later in the same call; the others keep theirs.
TEST_F(StepDriver, AttachedObserversSeeTheSameAndLeaveApart) {
    struct Log : IStepObserver {
        std::string seen;
        std::function<void()> atUpdate;
        void OnDebug(bool on) override { seen += on ? "[" : "]"; }
        void OnWorkChanged(bool work) override { seen += work ? "+" : "-"; }
        void OnUpdate() override {
            seen += ".";
            if (atUpdate) std::exchange(atUpdate, nullptr)();
        }
    };
    Log first;
    Log second;
    EXPECT_TRUE(step.AddObserver(first));
    EXPECT_TRUE(step.AddObserver(second));
    EXPECT_FALSE(step.AddObserver(second));
    step.SetDebug(true);
    Ticks(2);
    step.SetWork(false);
    Ticks(1);
    EXPECT_EQ(first.seen, "[..-.");
    EXPECT_EQ(second.seen, first.seen);

    first.atUpdate = [&] {
        EXPECT_TRUE(step.RemoveObserver(second));
        step.SetWork(true);
    };
    Ticks(2);
    step.Dispose();
    EXPECT_EQ(first.seen, "[..-..+.]");
    EXPECT_EQ(second.seen, "[..-..");
    EXPECT_EQ(steps, "WWhhW");
    EXPECT_FALSE(step.RemoveObserver(second));
    EXPECT_EQ(step.Observers().Count(), 1u);
}

TEST(StepObservers, TicksWithObserversAllocateNothing) {
    struct Counter final : IStepObserver {
        int calls = 0;
        void OnDebug(bool) override { ++calls; }
        void OnWorkChanged(bool) override { ++calls; }
        void OnUpdate() override { ++calls; }
    };
    int working = 0;
    Step driver([&](bool work) { working += work ? 1 : 0; });
    Counter first;
    Counter second;
    driver.AddObserver(first);
    driver.AddObserver(second);
    const Bench::AllocationScope allocations;
    for (int i = 0; i < 64; ++i) driver.Update();
    driver.SetWork(false);
    driver.Update();
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(working, 64);
    EXPECT_EQ(first.calls, 66);
    EXPECT_EQ(second.calls, 66);
}

} // namespace
} // namespace Nodus
