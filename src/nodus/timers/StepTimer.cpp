/*
 * Compares the whole number of steps in the old and the new time; with a step of 0.5, going from
 * 0.9 to 2.1 passes several multiples yet raises OnStep once.
 */
#include "nodus/timers/StepTimer.h"

#include "nodus/conversion/ConversionNumbers.h"

#include <utility>

namespace Nodus::Timers {

StepTimer::StepTimer(double step, DelegateOnStep onStep) : mStep(step) {
    if (onStep) OnStep.Add(std::move(onStep));
}

void StepTimer::Update(double timeFull) {
    std::uint64_t before = Conversion::ToUInt64(mTime / mStep);
    std::uint64_t after = Conversion::ToUInt64(timeFull / mStep);
    mTime = timeFull;
    if (before != after) OnStep.Raise();
}

} // namespace Nodus::Timers
