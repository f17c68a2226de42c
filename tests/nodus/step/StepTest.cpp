#include "nodus/step/Step.h"

#include "nodus/memory/MemoryUnpacking.h"
#include "nodus/step/IStepObserver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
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
    };
    for (const Case& c : cases) {
        Step driver([&](bool work) { steps += work ? "W" : "h"; });
        steps.clear();
        MemoryUnpacking unpacking(std::vector<std::uint8_t>(c.packet));
        driver.Receive(unpacking);
        for (int i = 0; i < 6; ++i) driver.Update();
        EXPECT_EQ(steps, c.steps) << static_cast<int>(c.packet[1]);
        EXPECT_EQ(driver.Time(), c.time) << static_cast<int>(c.packet[1]);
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
    step.SetObserver(&link);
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
    step.SetObserver(nullptr);
    Ticks(1);
    EXPECT_EQ(steps, "[.W.W.-W.W.h.h+]W");
}

} // namespace
} // namespace Nodus
