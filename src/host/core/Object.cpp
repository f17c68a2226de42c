#include "host/core/Object.h"

#include "host/core/SmallBlocks.h"

#include <atomic>

namespace Host {
namespace {

std::uint64_t NextInstanceId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

// Objects come and go by the thousand; their tokens come from small blocks.
Object::Object()
    : mInstanceId(NextInstanceId()), mLife(std::allocate_shared<const LifeToken>(SmallBlockAllocator<LifeToken>())) {}

Object::~Object() = default;

} // namespace Host
