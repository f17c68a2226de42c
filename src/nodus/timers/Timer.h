#pragma once

#include "nodus/base/Event.h"
#include "nodus/timers/SmallTimer.h"

#include <cstdint>
#include <functional>

namespace Nodus::Timers {

// A SmallTimer that counts its updates and ticks once per whole second of
// FullTime with the count of that second in FPS. Start and Update hide the
// SmallTimer ones: through a SmallTimer reference nothing is counted.
class Timer : public SmallTimer {
public:
    using DelegateOnTick = std::function<void()>;

    Timer();
    explicit Timer(DelegateOnTick onTick);

    void Start();
    void Update();

    Event<> OnTick;
    // Updates of the last closed second; 0 until the first tick.
    std::int32_t FPS = 0;

private:
    std::int32_t mCounterFPS = 0;
};

} // namespace Nodus::Timers
