/*
 * Checks that Task::Wait counts its delay in whole milliseconds, dropping the fraction, and
 * completes as the loop runs frames. Invalid delays are reported through the returned task, not
 * thrown by the call itself.
 */
#include "game/utils/Task.h"

#include "support/HostFixture.h"
#include "nodus/base/Exceptions.h"

#include <limits>
#include <stdexcept>

namespace Assets::Scripts::Utils {
namespace {

class TaskWaitTest : public HostTests::HostTest {};

TEST_F(TaskWaitTest, CompletesOnceTheDelayHasPassed) {
    engine.loop().SetFrameLength(0.01f);
    Host::Task<void> wait = Task::Wait(0.0555f);
    int frames = 0;
    // The cap makes a wait that never completes fail the test instead of hanging it.
    while (!wait.IsCompleted() && frames < 100) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    // 55 whole milliseconds of 10 ms frames: done in the sixth frame, not before.
    EXPECT_EQ(frames, 6);
}

TEST_F(TaskWaitTest, DelaysBelowAMillisecondCompleteAtOnce) {
    // -0.0009 is cut to zero milliseconds and so counts as no delay, whereas the -0.001 of the
    // next test is a whole negative millisecond and fails.
    for (const float delay : {0.0f, 0.0009f, -0.0009f}) {
        Host::Task<void> wait = Task::Wait(delay);
        EXPECT_TRUE(wait.IsCompletedSuccessfully()) << delay;
    }
}

TEST_F(TaskWaitTest, NegativeAndNanDelaysFailThroughTheTask) {
    Host::Task<void> negative = Task::Wait(-0.001f);
    ASSERT_TRUE(negative.IsFaulted());
    EXPECT_THROW(negative.Result(), std::out_of_range);

    Host::Task<void> nan = Task::Wait(std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(nan.IsFaulted());
    EXPECT_THROW(nan.Result(), Nodus::ArgumentOutOfRangeException);
}

} // namespace
} // namespace Assets::Scripts::Utils
