#pragma once

#include "host/tasks/Task.h"

namespace Assets::Scripts::Utils {

class Task {
public:
    // Completes after delay seconds of the loop's clock, counted in whole milliseconds (the fraction
    // dropped), so a delay below one millisecond completes at once. A delay of -0.001 s or less, or NaN,
    // is a caller error that the returned task carries.
    static Host::Task<void> Wait(float delay);
};

} // namespace Assets::Scripts::Utils
