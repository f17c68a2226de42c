/*
 * Checks coroutine tasks against the engine's frame loop: when they start, in which frame they go
 * on, and how results and exceptions reach whoever awaits them. A task runs inside the call up to
 * its first real wait, is then parked with the scheduler, and goes on when a test runs a frame.
 * Worker jobs run on other threads, but their results come back to the main thread in a frame.
 * Small coroutines that take a known number of frames let the tests work out by hand when each
 * step is due.
 */
#include "support/HostFixture.h"

#include "host/tasks/RunOnWorker.h"
#include "host/tasks/Task.h"
#include "host/tasks/TaskScheduler.h"
#include "host/tasks/WhenAll.h"
#include "host/time/Time.h"

#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

namespace HostTests {
namespace {

using Host::Task;

class TaskTest : public HostTest {
protected:
    int Frame() { return engine.time().frameCount(); }
    // Worker threads run in real time while frames are simulated: pump frames, yielding the CPU, with a
    // bound.
    template <class T> bool PumpUntilDone(const Task<T>& task) {
        // Frames have to be run, not just waited for, as a worker's result is delivered in one.
        // Running out of frames gives false, so a stuck job fails the test instead of hanging it.
        return engine.loop().RunUntil(
            [&] {
                std::this_thread::yield();
                return task.IsCompleted();
            },
            1'000'000);
    }
};

Task<int> Immediate(int value) {
    co_return value;
}

// Each yield waits for one frame, so the task finishes in frame number yields, counted from the
// call.
Task<int> AfterYields(int yields, int value) {
    for (int i = 0; i < yields; ++i) co_await Task<>::Yield();
    co_return value;
}

// Both arguments are references kept across waits, so the caller's variables have to outlive the
// task. frame is read anew at each step and tells when that step ran.
Task<int> Sum(std::vector<int>& frames, int& frame) {
    // Awaiting a finished task does not wait for a frame, so the first entry is still frame 0.
    const int a = co_await Immediate(2);
    frames.push_back(frame);
    const int b = co_await AfterYields(2, 3);
    frames.push_back(frame);
    co_return a + b;
}

// The message carries the number of yields, so a test can tell which of several failures it got.
Task<> Fails(int yields) {
    for (int i = 0; i < yields; ++i) co_await Task<>::Yield();
    throw std::runtime_error("failed after " + std::to_string(yields));
}

TEST_F(TaskTest, TasksStartAtOnceAndAreContinuedFrameByFrame) {
    std::vector<int> frames;
    int frame = 0;
    Task<int> sum = Sum(frames, frame);
    // It ran up to its first real wait inside the call.
    EXPECT_EQ(frames, (std::vector<int>{0}));
    EXPECT_FALSE(sum.IsCompleted());
    // Result does not block on an unfinished task; it throws.
    EXPECT_THROW(sum.Result(), std::logic_error);
    // frame is set before the loop runs, so a step continued in the second frame records 2. The
    // third frame shows that nothing more is added.
    for (frame = 1; frame <= 3; ++frame) engine.loop().RunFrame();
    EXPECT_EQ(frames, (std::vector<int>{0, 2}));
    ASSERT_TRUE(sum.IsCompletedSuccessfully());
    EXPECT_EQ(sum.Result(), 5);
    EXPECT_EQ(Immediate(7).Result(), 7);
}

Task<int> DelayThenFrame(int milliseconds) {
    co_await Task<>::Delay(milliseconds);
    co_return Host::Engine::Current().time().frameCount();
}

TEST_F(TaskTest, DelaysCountTheLoopsUnscaledClock) {
    // Scaled time stands still at 0, so the delay can only end if it counts unscaled time.
    engine.time().SetTimeScale(0.0f);
    Task<int> hundred = DelayThenFrame(100);
    Task<int> zero = DelayThenFrame(0);
    // A delay of 0 finishes inside the call, while the frame count is still 0.
    EXPECT_EQ(zero.Result(), 0);
    RunFrames(10);
    // 100 ms of 1/60 s frames has passed in frame 6, paused or not.
    EXPECT_EQ(hundred.Result(), 6);

    // The bad argument is reported through the task, not thrown by the call.
    Task<> negative = Task<>::Delay(-1);
    ASSERT_TRUE(negative.IsFaulted());
    EXPECT_THROW(negative.Result(), std::out_of_range);
}

// Turns the outcome into text, so that a result and an exception can be compared alike. It holds
// the task by reference and does not keep it alive.
Task<std::string> Awaits(Task<int>& task) {
    try {
        co_return std::to_string(co_await task);
    } catch (const std::exception& e) {
        co_return std::string("caught: ") + e.what();
    }
}

TEST_F(TaskTest, AWorkerJobsResultAndExceptionReachTheAwaiterOnTheMainThread) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id workerThread;
    Task<int> job = Host::RunOnWorker([&workerThread] {
        workerThread = std::this_thread::get_id();
        return 42;
    });
    Task<std::string> awaiter = Awaits(job);
    // No frame has run since the job was given out, so it still counts as pending even if its
    // thread has already finished.
    EXPECT_EQ(engine.tasks().pendingWorkerJobs(), 1u);
    ASSERT_TRUE(PumpUntilDone(awaiter));
    EXPECT_EQ(awaiter.Result(), "42");
    EXPECT_NE(workerThread, mainThread);

    // The return type is written out because the body only throws and would otherwise be deduced
    // as void.
    Task<int> failing = Host::RunOnWorker([]() -> int { throw std::runtime_error("disk on fire"); });
    std::thread::id continuedOn;
    // A coroutine lambda finds its captures in the closure object, not in its own frame, so the
    // closure is a named local that outlives the task; a temporary one would leave continuedOn
    // dangling.
    auto awaitFailing = [&continuedOn](Task<int>& task) -> Task<std::string> {
        std::string result = co_await Awaits(task);
        continuedOn = std::this_thread::get_id();
        co_return result;
    };
    Task<std::string> failed = awaitFailing(failing);
    ASSERT_TRUE(PumpUntilDone(failed));
    EXPECT_EQ(failed.Result(), "caught: disk on fire");
    EXPECT_EQ(continuedOn, mainThread);
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_EQ(engine.tasks().pendingWorkerJobs(), 0u);
}

TEST_F(TaskTest, WaitingForWorkerJobsLetsNoFramePassWhileAJobRuns) {
    // Holds the job back until the test lets it go, so the first wait below is sure to time out.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // Captured by value, so the job has its own handle on the shared state.
    Task<int> job = Host::RunOnWorker([released] {
        released.wait();
        return 7;
    });
    EXPECT_FALSE(engine.tasks().WaitForWorkerJobs(std::chrono::milliseconds(1)));
    release.set_value();
    ASSERT_TRUE(engine.tasks().WaitForWorkerJobs(std::chrono::seconds(30)));
    const int frame = Frame();
    // The job has run: its result reaches the task in the very next frame.
    RunFrames(1);
    EXPECT_EQ(Frame(), frame + 1);
    ASSERT_TRUE(job.IsCompleted());
    EXPECT_EQ(job.Result(), 7);
    EXPECT_TRUE(engine.tasks().WaitForWorkerJobs(std::chrono::milliseconds(0))) << "nothing left to run";
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskThenRethrowsTheFirstFailure) {
    Task<int> slow = AfterYields(3, 1);
    Task<> failsLate = Fails(2);
    Task<> failsEarly = Fails(1);
    Task<> all = Host::WhenAll(slow, failsLate, failsEarly);
    // Both failures have happened by frame 2, but slow needs a third, and WhenAll waits for it
    // before it reports.
    RunFrames(2);
    EXPECT_FALSE(all.IsCompleted());
    RunFrames(1);
    ASSERT_TRUE(all.IsFaulted());
    try {
        all.Result();
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        // First means first in argument order: failsEarly threw a frame sooner, yet the error of
        // failsLate is the one rethrown.
        EXPECT_STREQ(e.what(), "failed after 2");
    }

    std::vector<Task<int>> tasks;
    tasks.push_back(AfterYields(2, 10));
    tasks.push_back(Immediate(20));
    tasks.push_back(AfterYields(1, 30));
    Task<std::vector<int>> results = Host::WhenAll(tasks);
    RunFrames(2);
    // Results keep the order of the tasks, though they finished as 20, 30, 10.
    EXPECT_EQ(results.Result(), (std::vector<int>{10, 20, 30}));
}

TEST_F(TaskTest, DestroyingATaskCancelsItsWaitsAndFailsItsAwaiter) {
    Task<int> delayed = DelayThenFrame(50);
    Task<int> yielding = AfterYields(5, 1);
    Task<std::string> awaiter = Awaits(yielding);
    // The delay and the yield are parked; awaiter waits for a task, not for a frame, and is not
    // counted.
    EXPECT_EQ(engine.tasks().parkedCount(), 2u);
    // Assigning an empty task destroys the old coroutine in the middle of its wait.
    delayed = Task<int>();
    yielding = Task<int>();
    // Both destroyed waits are gone. The one left is awaiter, which is continued with the error in
    // the next frame and not inside the assignment.
    EXPECT_EQ(engine.tasks().parkedCount(), 1u);
    RunFrames(5);
    EXPECT_EQ(awaiter.Result(), "caught: The awaited task was destroyed before it finished.");
    EXPECT_EQ(engine.tasks().parkedCount(), 0u);
}

TEST_F(TaskTest, ATaskHasOneAwaiterAtATime) {
    Task<int> shared = AfterYields(1, 1);
    Task<std::string> first = Awaits(shared);
    // The second awaiter is refused at once, without a frame, and the first keeps its place.
    Task<std::string> second = Awaits(shared);
    EXPECT_EQ(second.Result(), "caught: The task is already awaited.");
    RunFrames(1);
    EXPECT_EQ(first.Result(), "1");
    // Once finished, it can be awaited again for its result.
    EXPECT_EQ(Awaits(shared).Result(), "1");
}

TEST_F(TaskTest, DetachedTasksRunToTheirEndAndTheirExceptionsAreLogged) {
    // A detached task has no awaiter to take its exception, so the scheduler logs it; the result
    // of the second one is dropped.
    engine.tasks().Detach(Fails(1));
    engine.tasks().Detach(AfterYields(1, 5));
    EXPECT_EQ(engine.tasks().detachedCount(), 2u);
    RunFrames(1);
    EXPECT_EQ(engine.tasks().detachedCount(), 0u);
    ASSERT_EQ(Logs(Host::LogKind::Exception).size(), 1u);
    EXPECT_EQ(Logs(Host::LogKind::Exception)[0].message, "failed after 1");
}

} // namespace
} // namespace HostTests
