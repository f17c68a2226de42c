#include "ExpressionHarness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

// Counts the heap allocations of this test program, so a test can show that
// running compiled lists allocates nothing.
namespace {
std::atomic<std::uint64_t> gAllocations{0};

void* Allocate(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

TEST(Running, AllocatesNothing) {
    ExpressionHarness::Cells cells;
    cells.Float("speed", 0.5f);
    cells.Float("DeltaTime", 0.015625f);
    cells.Int("count", 0);
    cells.Int("hp", 3);
    cells.Bool("onGround", true);
    cells.Bool("jump", false);
    const char* texts[] = {
        "speed = (mpone)(speed + 2.0 * DeltaTime)", "count++",  "hp = hp - (int)(speed * 1.5) % 2",
        "onGround && !jump ? Fire() : Idle()",      "onGround", "jump = count >= 3 || speed < -0.5",
    };
    const std::uint64_t atStart = gAllocations.load();
    std::vector<std::unique_ptr<ExpressionHarness::BoundProgram>> programs;
    for (const char* text : texts)
        programs.push_back(std::make_unique<ExpressionHarness::BoundProgram>(text, cells));

    const std::uint64_t before = gAllocations.load();
    ASSERT_GT(before, atStart) << "the counter sees no allocations at all";
    for (int step = 0; step < 100; ++step) {
        for (const auto& program : programs) program->Run();
    }
    EXPECT_EQ(gAllocations.load() - before, 0u);
    EXPECT_EQ(cells.Get<ExpressionHarness::IntCell>("count").Get(), 100);
}

} // namespace
