#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Host {

template <class T = void> class Task;

namespace detail {

// A suspended coroutine parked with the engine's task scheduler until the loop resumes it: on a later frame,
// or once the loop's clock reaches a time. An awaiter parks itself and unparks itself when destroyed first.
struct Parked {
    enum class Kind { NextFrame, Timer };
    std::coroutine_handle<> handle;
    Kind kind = Kind::NextFrame;
    int frame = 0;
    double due = 0.0;
    bool queued = false;
};

void ParkNextFrame(Parked& parked);
void ParkAfter(Parked& parked, int milliseconds);
void Unpark(Parked& parked) noexcept;

class TaskAwaiterBase {
public:
    // The awaited task's frame was destroyed before it finished: the awaiter goes on next frame with an
    // error.
    void Abandon() noexcept {
        mAbandoned = true;
        mParked.handle = mContinuation;
        ParkNextFrame(mParked);
    }

protected:
    TaskAwaiterBase() = default;
    ~TaskAwaiterBase() {
        if (mParked.queued) Unpark(mParked);
    }
    TaskAwaiterBase(const TaskAwaiterBase&) = delete;
    TaskAwaiterBase& operator=(const TaskAwaiterBase&) = delete;

    [[noreturn]] static void ThrowAbandoned() {
        throw std::runtime_error("The awaited task was destroyed before it finished.");
    }

    bool mAbandoned = false;
    std::coroutine_handle<> mContinuation;
    Parked mParked;
};

struct TaskPromiseBase {
    std::coroutine_handle<> continuation;
    TaskAwaiterBase* awaiter = nullptr;
    std::exception_ptr error;

    TaskPromiseBase() = default;
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    ~TaskPromiseBase() {
        if (awaiter) awaiter->Abandon();
    }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P> std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept {
            TaskPromiseBase& p = self.promise();
            p.awaiter = nullptr;
            if (p.continuation) return std::exchange(p.continuation, {});
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };

    // Tasks start at once, as the game's asynchronous routines do, and run until their first real wait.
    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

// What co_await of a task gives: the moved result for a task awaited as an rvalue, else a reference to it.
template <class T, bool Take> struct AwaitResult { using type = std::conditional_t<Take, T, T&>; };
template <bool Take> struct AwaitResult<void, Take> { using type = void; };

template <class T> struct TaskValue {
    std::optional<T> value;
    template <class U = T> void return_value(U&& v) { value.emplace(std::forward<U>(v)); }
};

template <> struct TaskValue<void> {
    void return_void() noexcept {}
};

// What WhenAll needs of a task of any result type.
struct TaskRef {
    std::coroutine_handle<> handle;
    TaskPromiseBase* promise = nullptr;
};

// Waits until a task has finished, without taking its result or its exception.
class CompletionAwaiter : public TaskAwaiterBase {
public:
    explicit CompletionAwaiter(TaskRef task) : mTask(task) {
        if (!mTask.handle) throw std::logic_error("An empty task cannot be awaited.");
    }
    ~CompletionAwaiter() { Detach(); }

    bool await_ready() const noexcept { return mTask.handle.done(); }
    void await_suspend(std::coroutine_handle<> self) {
        if (mTask.promise->continuation) throw std::logic_error("The task is already awaited.");
        mTask.promise->continuation = self;
        mTask.promise->awaiter = this;
        mContinuation = self;
    }
    void await_resume() const {
        if (mAbandoned) ThrowAbandoned();
    }

private:
    void Detach() noexcept {
        if (!mAbandoned && !mTask.handle.done() && mTask.promise->awaiter == this) {
            mTask.promise->awaiter = nullptr;
            mTask.promise->continuation = {};
        }
    }
    TaskRef mTask;
};

Task<void> DelayTask(int milliseconds);

struct YieldAwaiter {
    Parked parked;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> self) {
        parked.handle = self;
        ParkNextFrame(parked);
    }
    void await_resume() const noexcept {}
    ~YieldAwaiter() {
        if (parked.queued) Unpark(parked);
    }
};

} // namespace detail

// A coroutine task of the main thread. It starts at once and runs until it awaits something unfinished;
// what it awaits continues it on the main thread: another task when that one ends, Delay, Yield and worker
// jobs from the loop's frame. Its result or exception is kept until the Task is destroyed, and co_await hands
// it to the awaiter (rethrowing the exception). Destroying an unfinished Task destroys its frame, which
// cancels what it waits for; an awaiter of a destroyed task receives runtime_error. One awaiter at a time.
template <class T> class Task {
public:
    struct promise_type : detail::TaskPromiseBase, detail::TaskValue<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : mHandle(std::exchange(other.mHandle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            mHandle = std::exchange(other.mHandle, {});
        }
        return *this;
    }
    ~Task() { Reset(); }

    bool valid() const { return static_cast<bool>(mHandle); }
    bool IsCompleted() const { return mHandle && mHandle.done(); }
    bool IsFaulted() const { return IsCompleted() && mHandle.promise().error; }
    bool IsCompletedSuccessfully() const { return IsCompleted() && !mHandle.promise().error; }
    std::exception_ptr exception() const { return IsCompleted() ? mHandle.promise().error : nullptr; }

    // The result of a finished task (its exception rethrown); logic_error while it runs.
    decltype(auto) Result() {
        if (!IsCompleted()) throw std::logic_error("The task has not finished.");
        if (mHandle.promise().error) std::rethrow_exception(mHandle.promise().error);
        if constexpr (!std::is_void_v<T>) return (*mHandle.promise().value);
    }

    // Timed delay in milliseconds of the loop's (unscaled) clock; 0 finishes at once, a negative delay fails
    // with out_of_range carried by the task.
    static Task<void> Delay(int milliseconds) requires std::is_void_v<T> {
        return detail::DelayTask(milliseconds);
    }
    // Gives control back to the loop; the awaiter goes on in a later frame.
    static detail::YieldAwaiter Yield() requires std::is_void_v<T> { return {}; }

    template <bool Take> class Awaiter : public detail::TaskAwaiterBase {
    public:
        explicit Awaiter(Handle handle) : mTask(handle) {}
        ~Awaiter() {
            if (!mAbandoned && mTask && !mTask.done() && mTask.promise().awaiter == this) {
                mTask.promise().awaiter = nullptr;
                mTask.promise().continuation = {};
            }
        }

        bool await_ready() const noexcept { return !mTask || mTask.done(); }
        void await_suspend(std::coroutine_handle<> self) {
            promise_type& p = mTask.promise();
            if (p.continuation) throw std::logic_error("The task is already awaited.");
            p.continuation = self;
            p.awaiter = this;
            mContinuation = self;
        }
        typename detail::AwaitResult<T, Take>::type await_resume() {
            if (mAbandoned) ThrowAbandoned();
            if (!mTask) throw std::logic_error("An empty task cannot be awaited.");
            promise_type& p = mTask.promise();
            if (p.error) std::rethrow_exception(p.error);
            if constexpr (std::is_void_v<T>)
                return;
            else if constexpr (Take)
                return std::move(*p.value);
            else
                return *p.value;
        }

    private:
        Handle mTask;
    };

    Awaiter<false> operator co_await() & { return Awaiter<false>(mHandle); }
    Awaiter<true> operator co_await() && { return Awaiter<true>(mHandle); }

    detail::TaskRef ref() const { return {mHandle, mHandle ? &mHandle.promise() : nullptr}; }

private:
    explicit Task(Handle handle) : mHandle(handle) {}
    void Reset() {
        if (mHandle) std::exchange(mHandle, {}).destroy();
    }

    Handle mHandle;
};

namespace detail {

struct DelayAwaiter {
    int milliseconds;
    Parked parked;
    bool await_ready() const noexcept { return milliseconds <= 0; }
    void await_suspend(std::coroutine_handle<> self) {
        parked.handle = self;
        ParkAfter(parked, milliseconds);
    }
    void await_resume() const noexcept {}
    ~DelayAwaiter() {
        if (parked.queued) Unpark(parked);
    }
};

inline Task<void> DelayTask(int milliseconds) {
    if (milliseconds < 0) throw std::out_of_range("A delay cannot be negative.");
    co_await DelayAwaiter{milliseconds, {}};
}

} // namespace detail

} // namespace Host
