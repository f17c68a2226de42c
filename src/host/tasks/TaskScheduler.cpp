/*
 * Resumes suspended coroutines from the loop and runs jobs on worker threads. Awaiters lend
 * pointers to Parked records they own; Pump moves the due ones from mParked to mReady and resumes
 * them. Jobs travel through mJobs to a worker and back through mDone, both guarded by mMutex, and
 * Pump resumes their waiters on its own thread. The parked lists and mInFlight have no lock and
 * belong to the main thread.
 */
#include "host/tasks/TaskScheduler.h"

#include "host/core/Engine.h"
#include "host/platform/Logger.h"
#include "host/time/Time.h"

#include <algorithm>

namespace Host {

namespace detail {

void ParkNextFrame(Parked& parked) {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return;
    parked.kind = Parked::Kind::NextFrame;
    // Pump wants a frame count above this one, so a task parked in frame 7 goes on in frame 8 at
    // the earliest, even when it parks during Pump.
    parked.frame = engine->time().frameCount();
    engine->tasks().Park(parked);
}

void ParkAfter(Parked& parked, int milliseconds) {
    Engine& engine = Engine::Current();
    parked.kind = Parked::Kind::Timer;
    // A delay of 1500 ms parked at 2.0 s is due at 3.5 s.
    parked.due = engine.time().unscaledTimeAsDouble() + static_cast<double>(milliseconds) / 1000.0;
    engine.tasks().Park(parked);
}

void Unpark(Parked& parked) noexcept {
    if (Engine* engine = Engine::TryCurrent()) engine->tasks().Unpark(parked);
    parked.queued = false;
}

void SubmitWorkerJob(std::shared_ptr<WorkerJob> job) {
    Engine::Current().tasks().Submit(std::move(job));
}

} // namespace detail

TaskScheduler::TaskScheduler(Time& time, Logger& log, int workerThreads)
    : mTime(time), mLog(log), mWorkerCount(std::max(1, workerThreads)) {}

TaskScheduler::~TaskScheduler() {
    Shutdown();
    Clear();
}

void TaskScheduler::Park(detail::Parked& parked) {
    parked.queued = true;
    mParked.push_back(&parked);
}

void TaskScheduler::Unpark(detail::Parked& parked) noexcept {
    if (!parked.queued) return;
    // Entries are nulled, not erased, because Pump may be walking mReady by index while a resumed
    // task destroys another.
    for (auto& p : mParked)
        if (p == &parked) p = nullptr;
    for (auto& p : mReady)
        if (p == &parked) p = nullptr;
    parked.queued = false;
}

std::size_t TaskScheduler::parkedCount() const {
    return static_cast<std::size_t>(std::count_if(mParked.begin(), mParked.end(), [](auto* p) { return p; }));
}

void TaskScheduler::Submit(std::shared_ptr<detail::WorkerJob> job) {
    {
        std::lock_guard lock(mMutex);
        if (mStopping) return;
        mJobs.push_back(std::move(job));
        if (mWorkers.empty()) {
            // Workers log through the engine that submitted to them, which joins them before it goes.
            Engine* owner = Engine::TryCurrent();
            for (int i = 0; i < mWorkerCount; ++i)
                mWorkers.emplace_back([this, owner] {
                    Engine::SetCurrentOfThread(owner);
                    WorkerMain();
                });
        }
    }
    ++mInFlight;
    mWake.notify_one();
}

void TaskScheduler::WorkerMain() {
    for (;;) {
        std::shared_ptr<detail::WorkerJob> job;
        {
            std::unique_lock lock(mMutex);
            mWake.wait(lock, [this] { return mStopping || !mJobs.empty(); });
            if (mStopping) return;
            job = std::move(mJobs.front());
            mJobs.pop_front();
        }
        // Runs without the lock, so other workers can take jobs and the main thread can submit
        // meanwhile.
        job->Run();
        {
            std::lock_guard lock(mMutex);
            mDone.push_back(std::move(job));
        }
        mJobRun.notify_all();
    }
}

bool TaskScheduler::WaitForWorkerJobs(std::chrono::milliseconds limit) {
    std::unique_lock lock(mMutex);
    // mInFlight changes on the main thread only, which is the one waiting here.
    return mJobRun.wait_for(lock, limit, [this] { return mDone.size() >= mInFlight; });
}

void TaskScheduler::Pump() {
    std::vector<std::shared_ptr<detail::WorkerJob>> finished;
    // Only jobs in flight land in mDone, and mInFlight changes on this thread only: without any, a frame
    // takes no lock.
    if (mInFlight != 0) {
        std::lock_guard lock(mMutex);
        // Taking the list out lets waiters resume with the mutex free; a resumed task may submit
        // another job, which locks it again.
        finished.swap(mDone);
    }
    for (const auto& job : finished) {
        --mInFlight;
        // The waiter is cleared before resuming, since that may destroy its awaiter; it is null
        // when the awaiter has already gone.
        if (std::coroutine_handle<> waiter = std::exchange(job->waiter, {})) waiter.resume();
    }

    const int frame = mTime.frameCount();
    const double now = mTime.unscaledTimeAsDouble();
    // Due records are collected before any is resumed, because a resumed task may park again and
    // grow mParked during the walk.
    for (auto& p : mParked) {
        if (!p) continue;
        const bool due = p->kind == detail::Parked::Kind::NextFrame ? p->frame < frame : p->due <= now;
        if (due) {
            mReady.push_back(p);
            p = nullptr;
        }
    }
    std::erase(mParked, nullptr);
    // Resuming one task may destroy another that is also ready; it then unparks itself from mReady.
    for (std::size_t i = 0; i < mReady.size(); ++i) {
        detail::Parked* p = std::exchange(mReady[i], nullptr);
        if (!p) continue;
        // Cleared first, so the awaiter's destructor finds nothing to unpark; the record may no
        // longer exist once resume returns.
        p->queued = false;
        p->handle.resume();
    }
    mReady.clear();

    for (std::size_t i = 0; i < mDetached.size();) {
        if (!mDetached[i]->done()) {
            ++i;
            continue;
        }
        if (std::exception_ptr error = mDetached[i]->error()) mLog.LogException(error);
        mDetached.erase(mDetached.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void TaskScheduler::Shutdown() {
    {
        std::lock_guard lock(mMutex);
        // Set under the lock, so a worker about to wait cannot miss the wake-up. A job already
        // running is still finished before its thread joins.
        mStopping = true;
        mJobs.clear();
    }
    mWake.notify_all();
    for (auto& worker : mWorkers) worker.join();
    mWorkers.clear();
    // Destroying a detached task may destroy others' awaiters, which touch the list; take it out first.
    auto detached = std::move(mDetached);
    mDetached.clear();
    detached.clear();
}

void TaskScheduler::Clear() {
    // Awaiters that outlive this call then see they are not queued and leave the scheduler alone
    // when destroyed.
    for (auto* p : mParked)
        if (p) p->queued = false;
    for (auto* p : mReady)
        if (p) p->queued = false;
    mParked.clear();
    mReady.clear();
    std::lock_guard lock(mMutex);
    mDone.clear();
}

} // namespace Host
