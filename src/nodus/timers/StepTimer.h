#pragma once

#include "nodus/base/Event.h"

#include <functional>

namespace Nodus::Timers {

// Raises OnStep once whenever the time given to Update lies in another
// multiple of Step than the previous time, in either direction.
class StepTimer {
public:
    using DelegateOnStep = std::function<void()>;

    // `step` is positive.
    StepTimer(double step, DelegateOnStep onStep);

    // Moves to `timeFull` without raising anything.
    void Clear(double timeFull) { mTime = timeFull; }
    void Update(double timeFull);

    double Step() const { return mStep; }

    Event<> OnStep;

private:
    double mTime = 0.0;
    double mStep;
};

} // namespace Nodus::Timers
