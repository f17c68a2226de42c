#pragma once

#include "nodus/timers/Clock.h"

#include <cmath>
#include <cstdint>

namespace Nodus::Timers {

// A clock that moves only when told to, in microsecond ticks.
class ManualClock final : public IClock {
public:
    static constexpr std::int64_t kFrequency = 1'000'000;

    std::int64_t GetTimestamp() const override { return mTicks; }
    std::int64_t GetFrequency() const override { return kFrequency; }

    void AdvanceTicks(std::int64_t ticks) { mTicks += ticks; }
    void AdvanceSeconds(double seconds) { mTicks += std::llround(seconds * kFrequency); }

private:
    std::int64_t mTicks = 0;
};

} // namespace Nodus::Timers
