#pragma once

#include "host/tasks/Task.h"
#include "host/tasks/WorkerJob.h"

#include <type_traits>
#include <utility>

namespace Host {

// Runs fn on one of the engine's worker threads; the returned task finishes on the main thread, in the loop's
// frame after fn has returned, with fn's result or exception. fn must not touch scene state; capture by
// value.
template <class Fn> auto RunOnWorker(Fn fn) -> Task<std::invoke_result_t<Fn&>> {
    using R = std::invoke_result_t<Fn&>;
    if constexpr (std::is_void_v<R>)
        co_await detail::WorkerAwaiter<R, Fn>(std::move(fn));
    else
        co_return co_await detail::WorkerAwaiter<R, Fn>(std::move(fn));
}

} // namespace Host
