#include "ExpressionHarness.h"

#include "AllocCounter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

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
    const std::uint64_t atStart = Bench::AllocationCount();
    std::vector<std::unique_ptr<ExpressionHarness::BoundProgram>> programs;
    for (const char* text : texts)
        programs.push_back(std::make_unique<ExpressionHarness::BoundProgram>(text, cells));

    const std::uint64_t before = Bench::AllocationCount();
    ASSERT_GT(before, atStart) << "the counter sees no allocations at all";
    for (int step = 0; step < 100; ++step) {
        for (const auto& program : programs) program->Run();
    }
    EXPECT_EQ(Bench::AllocationCount() - before, 0u);
    EXPECT_EQ(cells.Get<ExpressionHarness::IntCell>("count").Get(), 100);
}

} // namespace
