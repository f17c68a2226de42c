/*
 * Turns seconds into a millisecond delay, 0.0015 becoming 1; the check sits inside the coroutine,
 * so its exception reaches the awaiting caller.
 */
#include "game/utils/Task.h"

#include "nodus/base/Exceptions.h"
#include "nodus/base/Math.h"

#include <cmath>

namespace Assets::Scripts::Utils {

Host::Task<void> Task::Wait(float delay) {
    if (std::isnan(delay)) throw Nodus::ArgumentOutOfRangeException("The delay is not a number.");
    co_await Host::Task<void>::Delay(Nodus::Math::TruncateToInt(delay * 1000.0f));
}

} // namespace Assets::Scripts::Utils
