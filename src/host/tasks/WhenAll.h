#pragma once

#include "host/tasks/Task.h"

#include <array>
#include <exception>
#include <vector>

namespace Host {

// Finishes when every task has finished; then rethrows the exception of the first faulted task in argument
// order, if any. The tasks are taken by reference and must outlive the returned task.
template <class... Ts> Task<void> WhenAll(Task<Ts>&... tasks) {
    const std::array<detail::TaskRef, sizeof...(Ts)> refs{tasks.ref()...};
    for (const detail::TaskRef& r : refs) co_await detail::CompletionAwaiter(r);
    for (const detail::TaskRef& r : refs)
        if (r.promise->error) std::rethrow_exception(r.promise->error);
}

// The results in the order of the tasks.
template <class T> Task<std::vector<T>> WhenAll(std::vector<Task<T>>& tasks) {
    for (Task<T>& t : tasks) co_await detail::CompletionAwaiter(t.ref());
    std::vector<T> results;
    results.reserve(tasks.size());
    for (Task<T>& t : tasks) results.push_back(t.Result());
    co_return results;
}

inline Task<void> WhenAll(std::vector<Task<void>>& tasks) {
    for (Task<void>& t : tasks) co_await detail::CompletionAwaiter(t.ref());
    for (Task<void>& t : tasks) t.Result();
}

} // namespace Host
