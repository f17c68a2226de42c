#pragma once

#include "host/time/Time.h"
#include "nodus/timers/Clock.h"

#include <cmath>
#include <cstdint>

namespace Assets::Scripts::DevTools {

// The game's timers on the engine's simulated clock, so the times they log follow the frames.
class EngineClock final : public Nodus::Timers::IClock {
public:
    explicit EngineClock(const Host::Time& time) : mTime(time) {}
    std::int64_t GetTimestamp() const override {
        return std::llround(static_cast<double>(mTime.realtimeSinceStartup()) * 1'000'000.0);
    }
    std::int64_t GetFrequency() const override { return 1'000'000; }

private:
    const Host::Time& mTime;
};

} // namespace Assets::Scripts::DevTools
