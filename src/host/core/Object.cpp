#include "host/core/Object.h"

#include <atomic>

namespace Host {
namespace {

std::uint64_t NextInstanceId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

Object::Object() : mInstanceId(NextInstanceId()), mLife(std::make_shared<const LifeToken>()) {}

Object::~Object() = default;

} // namespace Host
