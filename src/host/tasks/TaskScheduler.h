#pragma once

#include "host/core/Fwd.h"
#include "host/tasks/Task.h"
#include "host/tasks/WorkerJob.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Host {

// Continues the main thread's tasks from the loop, once per frame (Pump): first the tasks whose worker jobs
// have finished, in the order they finished, then the tasks parked on a later frame or on a delay that is
// due, in the order they parked. Worker threads start with the first job.
class TaskScheduler {
public:
    TaskScheduler(Time& time, Logger& log, int workerThreads);
    ~TaskScheduler();

    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    void Pump();

    // Keeps a task running that nobody awaits; an exception it ends with is logged.
    template <class T> void Detach(Task<T> task) {
        if (!task.valid()) return;
        mDetached.push_back(std::make_unique<Detached<T>>(std::move(task)));
    }

    // Jobs submitted whose results the main thread has not taken yet.
    std::size_t pendingWorkerJobs() const { return mInFlight; }
    // Blocks until every job submitted has run on its worker (its result still waits for Pump), or until the
    // real-time limit passes; false on the limit. A simulated clock calls it between frames, so that no
    // simulated time passes while a worker reads a file.
    bool WaitForWorkerJobs(std::chrono::milliseconds limit);
    std::size_t parkedCount() const;
    std::size_t detachedCount() const { return mDetached.size(); }

    // Joins the workers (jobs not yet started are dropped) and destroys the detached tasks.
    void Shutdown();
    // Forgets every parked task without resuming it.
    void Clear();

    void Park(detail::Parked& parked);
    void Unpark(detail::Parked& parked) noexcept;
    void Submit(std::shared_ptr<detail::WorkerJob> job);

    Time& time() { return mTime; }

private:
    struct DetachedBase {
        virtual ~DetachedBase() = default;
        virtual bool done() const = 0;
        virtual std::exception_ptr error() const = 0;
    };
    template <class T> struct Detached final : DetachedBase {
        explicit Detached(Task<T> t) : task(std::move(t)) {}
        bool done() const override { return task.IsCompleted(); }
        std::exception_ptr error() const override { return task.exception(); }
        Task<T> task;
    };

    void WorkerMain();

    Time& mTime;
    Logger& mLog;
    int mWorkerCount;
    std::vector<detail::Parked*> mParked;
    std::vector<detail::Parked*> mReady;
    std::vector<std::unique_ptr<DetachedBase>> mDetached;
    std::size_t mInFlight = 0;

    std::mutex mMutex;
    std::condition_variable mWake;
    std::condition_variable mJobRun;
    std::deque<std::shared_ptr<detail::WorkerJob>> mJobs;
    std::vector<std::shared_ptr<detail::WorkerJob>> mDone;
    std::vector<std::thread> mWorkers;
    bool mStopping = false;
};

} // namespace Host
