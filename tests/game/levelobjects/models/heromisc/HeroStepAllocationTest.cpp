#include "support/HeroFixture.h"

#include "AllocCounter.h"

#include <cstdint>

namespace HeroTests {
namespace {

// The hero walks into the step, jumps onto it and along it, walks back off it, crawls under the low ceiling
// and out again, shooting and using on the way: once every path has run, running them all again allocates
// nothing.
TEST_F(HeroTest, AWarmHeroStepAllocatesNothing) {
    Up();
    hero->InputPart->JumpBtnMode = HeroMisc::BtnPressMode::Click;
    struct Phase {
        InputAction actions;
        int steps;
    };
    const Phase phases[] = {
        {InputAction::MoveRight, 60},
        {InputAction::MoveRight | InputAction::Jump, 300},
        {InputAction::MoveRight | InputAction::Shot, 2},
        {InputAction::MoveLeft | InputAction::Use, 2},
        {InputAction::MoveLeft, 400},
        {InputAction::MoveLeft | InputAction::Crouch, 200},
        {InputAction::None, 50},
        {InputAction::MoveRight, 200},
    };
    const auto play = [&] {
        for (const Phase& phase : phases) {
            Hold(phase.actions);
            Tick(phase.steps);
        }
        Hold(InputAction::None);
    };
    play();
    int jumps = 0;
    int sitDowns = 0;
    hero->OnJump.Add([&] { ++jumps; });
    hero->OnSitDownStateChanged.Add([&] { ++sitDowns; });
    hero->SetPosition(Nodus::Vector2f(6.0f, 1.5f));
    Tick(10);

    const std::uint64_t before = Bench::AllocationCount();
    play();
    EXPECT_EQ(Bench::AllocationCount() - before, 0u);
    EXPECT_GT(jumps, 1);
    EXPECT_EQ(sitDowns, 2);
    EXPECT_TRUE(Exceptions().empty());
}

} // namespace
} // namespace HeroTests
