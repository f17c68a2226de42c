#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace Host::detail {

// One function run on a worker thread. The worker writes only the result and the error; the main thread
// alone reads and clears the waiter, so a waiter that went away is simply never resumed.
struct WorkerJob {
    virtual ~WorkerJob() = default;
    virtual void Run() = 0;

    std::coroutine_handle<> waiter;
    std::exception_ptr error;
};

template <class R, class Fn> struct WorkerJobOf final : WorkerJob {
    explicit WorkerJobOf(Fn f) : fn(std::move(f)) {}
    void Run() override {
        try {
            if constexpr (std::is_void_v<R>)
                fn();
            else
                result.emplace(fn());
        } catch (...) {
            error = std::current_exception();
        }
    }

    Fn fn;
    std::optional<std::conditional_t<std::is_void_v<R>, bool, R>> result;
};

void SubmitWorkerJob(std::shared_ptr<WorkerJob> job);

template <class R, class Fn> class WorkerAwaiter {
public:
    explicit WorkerAwaiter(Fn fn) : mJob(std::make_shared<WorkerJobOf<R, Fn>>(std::move(fn))) {}
    ~WorkerAwaiter() {
        if (mJob) mJob->waiter = {};
    }
    WorkerAwaiter(const WorkerAwaiter&) = delete;
    WorkerAwaiter& operator=(const WorkerAwaiter&) = delete;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> self) {
        mJob->waiter = self;
        SubmitWorkerJob(mJob);
    }
    R await_resume() {
        if (mJob->error) std::rethrow_exception(mJob->error);
        if constexpr (!std::is_void_v<R>) return std::move(*mJob->result);
    }

private:
    std::shared_ptr<WorkerJobOf<R, Fn>> mJob;
};

} // namespace Host::detail
