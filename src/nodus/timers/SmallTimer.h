#pragma once

#include "nodus/timers/Clock.h"

namespace Nodus::Timers {

// Stopwatch in seconds of real time, independent of the game's time scale.
class SmallTimer {
public:
    SmallTimer();

    void Start();
    // Takes a reading and returns the seconds since the previous one.
    double Update();

    // Seconds from Start to the latest Update.
    double FullTime = 0.0;
    // Seconds between the two latest updates.
    double DeltaTime = 0.0;

private:
    double mOldTime = 0.0;
    double mStart = 0.0;
    Stopwatch mWatch;
};

} // namespace Nodus::Timers
