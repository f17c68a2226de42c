/*
 * Closes a second when the whole part of FullTime changes across an Update; that update still
 * counts for the closed second, and a jump over several seconds ticks once.
 */
#include "nodus/timers/Timer.h"

#include "nodus/conversion/ConversionNumbers.h"

#include <utility>

namespace Nodus::Timers {

Timer::Timer() = default;

Timer::Timer(DelegateOnTick onTick) {
    if (onTick) OnTick.Add(std::move(onTick));
}

void Timer::Start() {
    SmallTimer::Start();
    mCounterFPS = 0;
    FPS = 0;
}

void Timer::Update() {
    SmallTimer::Update();
    ++mCounterFPS;
    if (Conversion::ToUInt64(FullTime - DeltaTime) == Conversion::ToUInt64(FullTime)) return;
    FPS = mCounterFPS;
    mCounterFPS = 0;
    OnTick.Raise();
}

} // namespace Nodus::Timers
