/*
 * Gives timers a replaceable source of time. The installed clock is a pointer per thread, so
 * SetClock changes it for the calling thread only, and a Stopwatch keeps the clock it found when
 * made even if another is installed later.
 */
#include "nodus/timers/Clock.h"

#include <chrono>

namespace Nodus::Timers {

namespace {

class SteadyClock final : public IClock {
public:
    std::int64_t GetTimestamp() const override {
        auto now = std::chrono::steady_clock::now().time_since_epoch();
        // Ticks are nanoseconds, which GetFrequency must match.
        return std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    }
    std::int64_t GetFrequency() const override { return 1'000'000'000; }
};

IClock& Steady() {
    static SteadyClock steady;
    return steady;
}

IClock*& Installed() {
    thread_local IClock* clock = &Steady();
    return clock;
}

} // namespace

IClock& Clock() {
    return *Installed();
}

void SetClock(IClock& clock) {
    Installed() = &clock;
}

void ResetClock() {
    Installed() = &Steady();
}

Stopwatch::Stopwatch() : mClock(&Clock()) {
    Restart();
}

void Stopwatch::Restart() {
    mStartTicks = mClock->GetTimestamp();
}

double Stopwatch::ElapsedSeconds() const {
    return static_cast<double>(mClock->GetTimestamp() - mStartTicks) /
           static_cast<double>(mClock->GetFrequency());
}

} // namespace Nodus::Timers
