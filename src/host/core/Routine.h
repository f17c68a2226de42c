#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Host {

// A wait object a routine can co_await: asked once when awaited and then once per frame until it stops
// waiting.
class WaitInstruction {
public:
    virtual ~WaitInstruction() = default;
    virtual bool keepWaiting() = 0;
};

// What a routine can co_await besides a WaitInstruction, another Routine (run nested to its end) and a
// RoutineHandle (waits until that routine has ended).
struct NextFrame {};
// Until the next fixed tick has run: the first frame after it.
struct NextFixedTick {};
// Until the frame is finished: after its renders and its debug interface pass.
struct EndOfFrame {};
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsUnscaled {
    float seconds;
};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

// Names one started routine; empty when the start was refused.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

namespace detail {

class RoutineWait {
public:
    virtual ~RoutineWait() = default;
    virtual bool KeepWaiting() = 0;
    // Waits asked only in the scheduler's pass at the end of the frame.
    virtual bool AtEndOfFrame() const { return false; }
};

// Readings of the current engine's clock and scheduler, defined by the scheduler in host/routines.
int RoutineFrame();
double RoutineTime();
double RoutineUnscaledTime();
double RoutineFixedTime();
bool RoutineRunning(std::uint64_t id);
bool RoutineInEndOfFramePass();

class FrameWait final : public RoutineWait {
public:
    FrameWait() : mFrame(RoutineFrame()) {}
    bool KeepWaiting() override { return RoutineFrame() <= mFrame; }

private:
    int mFrame;
};

class EndOfFrameWait final : public RoutineWait {
public:
    EndOfFrameWait() : mFrame(RoutineFrame()), mAskedAtEnd(RoutineInEndOfFramePass()) {}
    bool KeepWaiting() override { return !RoutineInEndOfFramePass() || (mAskedAtEnd && RoutineFrame() <= mFrame); }
    bool AtEndOfFrame() const override { return true; }

private:
    int mFrame;
    bool mAskedAtEnd;
};

class FixedTickWait final : public RoutineWait {
public:
    FixedTickWait() : mFixedTime(RoutineFixedTime()) {}
    bool KeepWaiting() override { return RoutineFixedTime() == mFixedTime; }

private:
    double mFixedTime;
};

class SecondsWait final : public RoutineWait {
public:
    SecondsWait(float seconds, bool unscaled)
        : mUnscaled(unscaled), mUntil(Now(unscaled) + static_cast<double>(seconds)) {}
    bool KeepWaiting() override { return Now(mUnscaled) < mUntil; }

private:
    static double Now(bool unscaled) { return unscaled ? RoutineUnscaledTime() : RoutineTime(); }
    bool mUnscaled;
    double mUntil;
};

class PredicateWait final : public RoutineWait {
public:
    PredicateWait(std::function<bool()> predicate, bool waitWhileTrue)
        : mPredicate(std::move(predicate)), mWaitWhileTrue(waitWhileTrue) {}
    bool KeepWaiting() override { return mPredicate() == mWaitWhileTrue; }

private:
    std::function<bool()> mPredicate;
    bool mWaitWhileTrue;
};

class InstructionWait final : public RoutineWait {
public:
    explicit InstructionWait(WaitInstruction& instruction) : mInstruction(instruction) {}
    bool KeepWaiting() override { return mInstruction.keepWaiting(); }

private:
    WaitInstruction& mInstruction;
};

class HandleWait final : public RoutineWait {
public:
    explicit HandleWait(RoutineHandle handle) : mHandle(handle) {}
    bool KeepWaiting() override { return RoutineRunning(mHandle.id); }

private:
    RoutineHandle mHandle;
};

struct WaitAwaiter {
    std::unique_ptr<RoutineWait>& slot;
    std::unique_ptr<RoutineWait> wait;
    bool askAtOnce;

    bool await_ready() { return askAtOnce && !wait->KeepWaiting(); }
    void await_suspend(std::coroutine_handle<>) { slot = std::move(wait); }
    void await_resume() { slot.reset(); }
};

struct NestedAwaiter;

} // namespace detail

// A frame-stepped routine: a coroutine started on a component (SceneComponent::StartRoutine) that runs its
// first part at once and then continues once per frame, after Update, whenever what it awaits is over.
// Stopping it destroys its frame, nested routines included. An exception ends it; a nested routine's
// exception is rethrown at the parent's co_await.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : mHandle(std::exchange(other.mHandle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            mHandle = std::exchange(other.mHandle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(mHandle); }

private:
    friend class RoutineScheduler;
    friend struct detail::NestedAwaiter;

    explicit Routine(Handle handle) : mHandle(handle) {}
    void Reset() {
        if (mHandle) std::exchange(mHandle, {}).destroy();
    }

    Handle mHandle;
};

namespace detail {

struct NestedAwaiter {
    Routine child;
    Routine::Handle parent;

    bool await_ready() const { return !child.mHandle; }
    bool await_suspend(Routine::Handle self);
    void await_resume();
};

} // namespace detail

struct Routine::promise_type {
    std::unique_ptr<detail::RoutineWait> wait;
    Handle parent;
    Handle child;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    detail::WaitAwaiter await_transform(NextFrame) {
        return {wait, std::make_unique<detail::FrameWait>(), false};
    }
    detail::WaitAwaiter await_transform(EndOfFrame) {
        return {wait, std::make_unique<detail::EndOfFrameWait>(), false};
    }
    detail::WaitAwaiter await_transform(NextFixedTick) {
        return {wait, std::make_unique<detail::FixedTickWait>(), false};
    }
    detail::WaitAwaiter await_transform(WaitForSeconds w) {
        return {wait, std::make_unique<detail::SecondsWait>(w.seconds, false), false};
    }
    detail::WaitAwaiter await_transform(WaitForSecondsUnscaled w) {
        return {wait, std::make_unique<detail::SecondsWait>(w.seconds, true), false};
    }
    detail::WaitAwaiter await_transform(WaitUntil w) {
        return {wait, std::make_unique<detail::PredicateWait>(std::move(w.predicate), false), true};
    }
    detail::WaitAwaiter await_transform(WaitWhile w) {
        return {wait, std::make_unique<detail::PredicateWait>(std::move(w.predicate), true), true};
    }
    // The instruction is the operand of the co_await, so it lives until the wait is over.
    template <class W>
    requires std::derived_from<std::remove_cvref_t<W>, WaitInstruction> detail::WaitAwaiter
    await_transform(W&& instruction) {
        return {wait, std::make_unique<detail::InstructionWait>(instruction), true};
    }
    detail::WaitAwaiter await_transform(RoutineHandle handle) {
        return {wait, std::make_unique<detail::HandleWait>(handle), true};
    }
    detail::NestedAwaiter await_transform(Routine&& nested) {
        return {std::move(nested), Handle::from_promise(*this)};
    }
};

namespace detail {

// The nested routine runs its first part at once; when it ends there, the parent goes on without a frame
// break.
inline bool NestedAwaiter::await_suspend(Routine::Handle self) {
    Routine::Handle c = child.mHandle;
    c.promise().parent = self;
    self.promise().child = c;
    c.resume();
    if (!c.done()) return true;
    self.promise().child = {};
    return false;
}

inline void NestedAwaiter::await_resume() {
    if (!child.mHandle) return;
    parent.promise().child = {};
    if (child.mHandle.promise().error) std::rethrow_exception(child.mHandle.promise().error);
}

} // namespace detail

} // namespace Host
