#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Nodus::Network {

// Wakes one waiter per setting: Set while nobody waits keeps the event set for the next Wait, and several
// settings before a Wait wake it once.
class AutoResetEvent {
public:
    void Set() {
        {
            const std::lock_guard lock(mMutex);
            mSet = true;
        }
        mChanged.notify_one();
    }

    void Wait() {
        std::unique_lock lock(mMutex);
        mChanged.wait(lock, [this] { return mSet; });
        mSet = false;
    }

    // False when the time ran out unset.
    template <class Rep, class Period> bool WaitFor(std::chrono::duration<Rep, Period> timeout) {
        std::unique_lock lock(mMutex);
        if (!mChanged.wait_for(lock, timeout, [this] { return mSet; })) return false;
        mSet = false;
        return true;
    }

private:
    std::mutex mMutex;
    std::condition_variable mChanged;
    bool mSet = false;
};

} // namespace Nodus::Network
