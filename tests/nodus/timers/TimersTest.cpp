/*
 * Checks timers against a clock that moves only when a test moves it, so elapsed times can be
 * compared exactly. The fixture installs the clock before a test builds its timer, because a timer
 * takes its start reading when constructed. SmallTimer measures total and last interval, Timer
 * adds a tick and an update count per second, and StepTimer is handed its times as arguments.
 */
#include "nodus/timers/ManualClock.h"
#include "nodus/timers/SmallTimer.h"
#include "nodus/timers/StepTimer.h"
#include "nodus/timers/Timer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Nodus::Timers;

namespace {

// The timers run on a clock the test moves; it is not at zero, so a timer
// that forgot its start reading would show it.
class TimersTest : public ::testing::Test {
protected:
    void SetUp() override {
        mClock.AdvanceSeconds(100.0);
        SetClock(mClock);
    }
    // Runs before mClock is destroyed, so the timers' shared clock is never left referring to a
    // dead object.
    void TearDown() override { ResetClock(); }

    ManualClock mClock;
};

TEST_F(TimersTest, SmallTimerMeasuresFromStartAndBetweenUpdates) {
    SmallTimer timer;
    mClock.AdvanceSeconds(0.25);
    EXPECT_EQ(timer.Update(), 0.25);
    EXPECT_EQ(timer.FullTime, 0.25);
    EXPECT_EQ(timer.DeltaTime, 0.25);

    mClock.AdvanceSeconds(0.5);
    EXPECT_EQ(timer.Update(), 0.5);
    EXPECT_EQ(timer.FullTime, 0.75);

    EXPECT_EQ(timer.Update(), 0.0);
    EXPECT_EQ(timer.FullTime, 0.75);

    // These three seconds passed before Start, which takes a new start reading, so they count in
    // neither field.
    mClock.AdvanceSeconds(3.0);
    timer.Start();
    EXPECT_EQ(timer.FullTime, 0.0);
    EXPECT_EQ(timer.DeltaTime, 0.0);
    mClock.AdvanceSeconds(1.0);
    EXPECT_EQ(timer.Update(), 1.0);
    EXPECT_EQ(timer.FullTime, 1.0);
}

TEST_F(TimersTest, TimerTicksOncePerSecondWithTheUpdatesOfThatSecond) {
    int ticks = 0;
    std::vector<int> fpsAtTicks;
    Timer timer;
    timer.OnTick.Add([&] {
        ++ticks;
        // FPS is set before the handlers run and includes the update that ticks: frame 64 reaches
        // 1.0 s and reads 64.
        fpsAtTicks.push_back(timer.FPS);
    });
    for (int frame = 1; frame <= 3 * 64; ++frame) {
        mClock.AdvanceTicks(ManualClock::kFrequency / 64);
        timer.Update();
        if (frame < 64) {
            EXPECT_EQ(timer.FPS, 0) << frame;
        }
    }
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(fpsAtTicks, (std::vector<int>{64, 64, 64}));
}

TEST_F(TimersTest, TimerTicksOnceForAJumpOverSeconds) {
    int ticks = 0;
    Timer timer([&] { ++ticks; });
    // Two whole seconds pass in one update, yet it ticks once. Next, 2.75 stays in second 2 and
    // 3.25 enters second 3, so that tick reports two updates.
    mClock.AdvanceSeconds(2.5);
    timer.Update();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(timer.FPS, 1);

    mClock.AdvanceSeconds(0.25);
    timer.Update();
    EXPECT_EQ(ticks, 1);
    mClock.AdvanceSeconds(0.5);
    timer.Update();
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(timer.FPS, 2);

    mClock.AdvanceSeconds(10.0);
    timer.Update();
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(timer.FPS, 1);
}

TEST_F(TimersTest, TimerStartClearsTheCount) {
    int ticks = 0;
    Timer timer([&] { ++ticks; });
    mClock.AdvanceSeconds(0.5);
    timer.Update();
    mClock.AdvanceSeconds(0.75);
    timer.Update();
    ASSERT_EQ(timer.FPS, 2);

    mClock.AdvanceSeconds(0.5);
    timer.Update(); // counted, then lost by the restart
    timer.Start();
    EXPECT_EQ(timer.FPS, 0);
    mClock.AdvanceSeconds(1.0);
    timer.Update();
    EXPECT_EQ(timer.FPS, 1);
    EXPECT_EQ(ticks, 2);
}

TEST_F(TimersTest, TimerThroughItsBaseNeitherCountsNorTicks) {
    int ticks = 0;
    Timer timer([&] { ++ticks; });
    SmallTimer& base = timer;
    mClock.AdvanceSeconds(2.0);
    // The call through the base moves FullTime but skips Timer's counting, so the later tick at
    // 3.0 reports two updates, not three.
    base.Update();
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(timer.FullTime, 2.0);

    mClock.AdvanceSeconds(0.5);
    timer.Update(); // 2.0 to 2.5: same second
    EXPECT_EQ(ticks, 0);
    mClock.AdvanceSeconds(0.5);
    timer.Update();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(timer.FPS, 2);
}

TEST_F(TimersTest, RemovedTickHandlerIsNotCalled) {
    int ticks = 0;
    Timer timer;
    Nodus::Subscription tick = timer.OnTick.Subscribe([&] { ++ticks; });
    mClock.AdvanceSeconds(1.0);
    timer.Update();
    tick.Reset();
    mClock.AdvanceSeconds(1.0);
    timer.Update();
    EXPECT_EQ(ticks, 1);
}

TEST_F(TimersTest, StepTimerRaisesOnceWhenTheStepChanges) {
    struct Move {
        bool clear;
        double time;
        int raisedSoFar;
    };
    // With a step of 0.5, 0.9 is in step 1 and 2.1 in step 4: one raise despite the skipped steps.
    // Clear moves to step 10 silently, and going back to 4.9, step 9, raises too.
    const std::vector<Move> moves = {
        {false, 0.4, 0}, {false, 0.6, 1}, {false, 0.9, 1}, {false, 2.1, 2}, {true, 5.0, 2},
        {false, 5.2, 2}, {false, 4.9, 3}, {false, 4.6, 3}, {false, 4.4, 4}, {false, 4.5, 5},
    };
    int raised = 0;
    StepTimer timer(0.5, [&] { ++raised; });
    EXPECT_EQ(timer.Step(), 0.5);
    for (const auto& m : moves) {
        if (m.clear)
            timer.Clear(m.time);
        else
            timer.Update(m.time);
        EXPECT_EQ(raised, m.raisedSoFar) << (m.clear ? "clear " : "update ") << m.time;
    }
}

} // namespace
