#pragma once

#include "host/core/Routine.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace Assets::Scripts::Utils {

// A gate between frame-stepped routines of the main thread: one routine at a time passes it and holds it
// until it calls Release. Waiting routines pass one per release, in the order the host asks them.
class RoutineSemo {
public:
    class SemoInstruction : public Host::WaitInstruction {
    public:
        SemoInstruction(RoutineSemo& semo, std::function<void()> onComplete)
            : mSemo(&semo), mOnComplete(std::move(onComplete)) {}

        // Waits while the gate is held; otherwise takes it and stops waiting.
        bool keepWaiting() override;

    private:
        RoutineSemo* mSemo;
        std::function<void()> mOnComplete;
    };

    RoutineSemo() = default;
    RoutineSemo(const RoutineSemo&) = delete;
    RoutineSemo& operator=(const RoutineSemo&) = delete;

    // For a routine to co_await.
    SemoInstruction Wait();
    // A release of an open gate leaves it open.
    void Release();

    std::int32_t Waiters() const { return mWaiters; }

private:
    std::int32_t mWaiters = 0;
};

} // namespace Assets::Scripts::Utils
