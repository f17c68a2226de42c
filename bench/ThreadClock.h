#pragma once

#include <ctime>

// The processor time of the calling thread, in nanoseconds: the figures of a
// benchmark that runs its peer in turns stay fair while other processes load
// the machine and take its cores away.
namespace Bench {

inline double ThreadNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

} // namespace Bench
