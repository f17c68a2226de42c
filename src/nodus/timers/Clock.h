#pragma once

#include <cstdint>

namespace Nodus::Timers {

// A monotonic tick source. The timers read it through Clock(), so a test can
// install a clock it moves by hand.
class IClock {
public:
    virtual ~IClock() = default;
    virtual std::int64_t GetTimestamp() const = 0;
    // Ticks per second.
    virtual std::int64_t GetFrequency() const = 0;
};

// The installed clock: the steady high-resolution clock unless a test set another.
IClock& Clock();
// Installs `clock` (not owned; it must outlive every timer made while it is set).
void SetClock(IClock& clock);
void ResetClock();

// Elapsed time since the last restart, in seconds, on the clock that was
// installed when the stopwatch was made.
class Stopwatch {
public:
    Stopwatch();
    void Restart();
    double ElapsedSeconds() const;

private:
    const IClock* mClock;
    std::int64_t mStartTicks = 0;
};

} // namespace Nodus::Timers
