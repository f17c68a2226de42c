/*
 * Derives both times from a single watch reading per Update, so the DeltaTime values since Start
 * add up to FullTime, rounding aside.
 */
#include "nodus/timers/SmallTimer.h"

namespace Nodus::Timers {

SmallTimer::SmallTimer() {
    Start();
}

void SmallTimer::Start() {
    mWatch.Restart();
    mStart = mWatch.ElapsedSeconds();
    mOldTime = 0.0;
    FullTime = 0.0;
    DeltaTime = 0.0;
}

double SmallTimer::Update() {
    double t = mWatch.ElapsedSeconds() - mStart;
    FullTime = t;
    DeltaTime = t - mOldTime;
    mOldTime = t;
    return DeltaTime;
}

} // namespace Nodus::Timers
