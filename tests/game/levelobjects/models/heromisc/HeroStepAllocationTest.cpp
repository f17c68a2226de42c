#include "support/HeroFixture.h"

#include "AllocCounter.h"

#include <cstdint>

namespace HeroTests {
namespace {

struct Phase {
    InputAction actions;
    int steps;
};
const Phase kPhases[] = {
    {InputAction::MoveRight, 60},
    {InputAction::MoveRight | InputAction::Jump, 300},
    {InputAction::MoveRight | InputAction::Shot, 2},
    {InputAction::MoveLeft | InputAction::Use, 2},
    {InputAction::MoveLeft, 400},
    {InputAction::MoveLeft | InputAction::Crouch, 200},
    {InputAction::None, 50},
    {InputAction::MoveRight, 200},
};

// Every path of the room, a step at a time; with frames, the hero's per-frame work (its view) after each step.
class HeroAllocationTest : public HeroTest {
protected:
    void Play(bool frames) {
        for (const Phase& phase : kPhases) {
            Hold(phase.actions);
            for (int i = 0; i < phase.steps; ++i) {
                Tick();
                if (frames) level->ManagedUpdate();
            }
        }
        Hold(InputAction::None);
    }
};

// The hero walks into the step, jumps onto it and along it, walks back off it, crawls under the low ceiling
// and out again, shooting and using on the way: once every path has run, running them all again allocates
// nothing.
TEST_F(HeroAllocationTest, AWarmHeroStepAllocatesNothing) {
    Up();
    hero->InputPart->JumpBtnMode = HeroMisc::BtnPressMode::Click;
    Play(false);
    int jumps = 0;
    int sitDowns = 0;
    hero->OnJump.Add([&] { ++jumps; });
    hero->OnSitDownStateChanged.Add([&] { ++sitDowns; });
    hero->SetPosition(Nodus::Vector2f(6.0f, 1.5f));
    Tick(10);

    const std::uint64_t before = Bench::AllocationCount();
    Play(false);
    EXPECT_EQ(Bench::AllocationCount() - before, 0u);
    EXPECT_GT(jumps, 1);
    EXPECT_EQ(sitDowns, 2);
    EXPECT_TRUE(Exceptions().empty());
}

// The view's frame too: the figure's parameters, its sounds, its shadow's ray.
TEST_F(HeroAllocationTest, AWarmHeroFrameAllocatesNothing) {
    Up();
    hero->InputPart->JumpBtnMode = HeroMisc::BtnPressMode::Click;
    Play(true);
    hero->SetPosition(Nodus::Vector2f(6.0f, 1.5f));
    Tick(10);
    level->ManagedUpdate();

    const std::uint64_t before = Bench::AllocationCount();
    Play(true);
    EXPECT_EQ(Bench::AllocationCount() - before, 0u);
    EXPECT_TRUE(Exceptions().empty());
}

} // namespace
} // namespace HeroTests
