#pragma once

#include <cstdint>

// Counts every global heap allocation of the process, so a benchmark can
// report allocations per step of its hot path.
namespace Bench {

std::uint64_t AllocationCount();

// Allocations made between construction and the read.
class AllocationScope {
public:
    AllocationScope() : mStart(AllocationCount()) {}
    std::uint64_t Count() const { return AllocationCount() - mStart; }

private:
    std::uint64_t mStart;
};

} // namespace Bench
