/*
 * Checks that running expressions, stepping a scene and disposing a machine take no heap memory
 * once things are set up. Each test does its building and warming first, reads
 * Bench::AllocationCount, performs the measured work and compares the count again. A counter
 * changed by the expressions themselves is checked too, which proves that the steps really ran.
 */
#include "ExpressionHarness.h"

#include "AllocCounter.h"

#include "nodus/base/Object.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "support/SmTestMethods.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

TEST(Running, AllocatesNothing) {
    ExpressionHarness::Cells cells;
    cells.Float("speed", 0.5f);
    cells.Float("DeltaTime", 0.015625f);
    cells.Int("count", 0);
    cells.Int("hp", 3);
    cells.Bool("onGround", true);
    cells.Bool("jump", false);
    // The order lets both branches of the conditional run. count reaches 3 in the third step and
    // jump then turns true, so Fire() is called in the first three steps and Idle() from the
    // fourth on.
    const char* texts[] = {
        "speed = (mpone)(speed + 2.0 * DeltaTime)", "count++",  "hp = hp - (int)(speed * 1.5) % 2",
        "onGround && !jump ? Fire() : Idle()",      "onGround", "jump = count >= 3 || speed < -0.5",
    };
    const std::uint64_t atStart = Bench::AllocationCount();
    // The programs are built before the measured loop, since parsing and binding do allocate.
    std::vector<std::unique_ptr<ExpressionHarness::BoundProgram>> programs;
    for (const char* text : texts)
        programs.push_back(std::make_unique<ExpressionHarness::BoundProgram>(text, cells));

    // Building the programs has to raise the count; with a counter that never moves, the zero
    // expected below would prove nothing.
    const std::uint64_t before = Bench::AllocationCount();
    ASSERT_GT(before, atStart) << "the counter sees no allocations at all";
    for (int step = 0; step < 100; ++step) {
        for (const auto& program : programs) program->Run();
    }
    EXPECT_EQ(Bench::AllocationCount() - before, 0u);
    EXPECT_EQ(cells.Get<ExpressionHarness::IntCell>("count").Get(), 100);
}

} // namespace

namespace {

// Steps counts the calls that the machine's expressions make back into the object.
class Walker final : public Nodus::Object {
public:
    void Step() { ++Steps; }
    int Steps = 0;
};

// Ties the name Step used in expressions to the member function; both scene tests install it on
// their own scene.
const TestSupport::SmTestMethods kWalker = TestSupport::SmTestMethods().Class<Walker>({{"Step", &Walker::Step}});

// The scene's step over machines that change state, run unions and call
// back into their objects allocates nothing once every path has run.
TEST(Running, AMachineSceneStepAllocatesNothing) {
    // N grows in each update through Any. T moves A to B once it passes 0.1, and B returns to A
    // when N is divisible by 3, so the machine keeps cycling. The union switches with odd N, but
    // its call needs N > 1000 and N ends at 300, so Step() is reached through entering A.
    const char* definition =
        R"J({"Storage": [{"Name": "T", "StartingValue": 0.0}, {"Name": "N", "StartingValue": 0}],
        "Layers": [{"Name": "L", "States": {"Any": {"OnUpdate": {"Code": [{"Expression": "N++"}]}},
            "A": {"OnEnter": {"Code": [{"Expression": "Step()"}]}, "OnUpdate": {"Code": [{"Expression": "T += DeltaTime"}]}},
            "B": {"OnEnter": {"Code": [{"Expression": "T = 0.0"}]}}},
          "Transitions": [{"WhereFrom": "Any", "WhereTo": "A", "Condition": {"Code": [{"Expression": "true"}]}},
            {"WhereFrom": "A", "WhereTo": "B", "Condition": {"Code": [{"Expression": "T > 0.1"}]}},
            {"WhereFrom": "B", "WhereTo": "A", "Condition": {"Code": [{"Expression": "N % 3 == 0"}]}}],
          "Unions": {"Odd": {"Condition": {"Code": [{"Expression": "N % 2 == 1"}]},
            "OnEnter": {"Code": [{"Expression": "N > 1000 ? Step()"}]}}}}]})J";
    Nodus::StateMachine::SmScene scene;
    kWalker.InstallOn(scene);
    std::vector<std::unique_ptr<Walker>> walkers;
    std::vector<std::unique_ptr<Nodus::StateMachine::ISmMachine>> handles;
    for (int i = 0; i < 20; ++i) {
        // The machine is given a reference to the Walker. Growing the vector moves the owning
        // pointers and not the objects, so that reference stays valid.
        walkers.push_back(std::make_unique<Walker>());
        // Formatted, not "W" + text: gcc 12 at -O3 sees a false overlap (-Wrestrict) in a text put first.
        handles.push_back(scene.CreateMachine(*walkers.back(), fmt::format("W{}", i), definition));
    }
    // Warm-up, long enough for the states and the union to have been entered before counting
    // starts.
    for (int step = 0; step < 100; ++step) scene.Update(true);

    const int before = walkers.front()->Steps;
    const std::uint64_t allocations = Bench::AllocationCount();
    for (int step = 0; step < 200; ++step) scene.Update(true);
    EXPECT_EQ(Bench::AllocationCount() - allocations, 0u);
    // Shows that A was entered again within the measured steps, so the callback path is part of
    // the zero.
    EXPECT_GT(walkers.front()->Steps, before);
    // 100 warm-up and 200 measured steps, one increment each.
    EXPECT_EQ(handles.front()->GetInt("N").Get(), 300);
    // Done while the scene and the walkers still exist, as both are declared before the handles.
    for (auto& handle : handles) handle->Dispose();
}

// A machine going in the middle of a step gives its values back without allocating, once the scene is warm.
TEST(Running, DisposingAMachineAllocatesNothing) {
    // Go starts false and nothing sets it, so the machine stays in A and N simply counts the
    // updates.
    const char* definition =
        R"J({"Storage": [{"Name": "T", "StartingValue": 0.0}, {"Name": "N", "StartingValue": 0},
          {"Name": "Go", "StartingValue": false}],
        "Layers": [{"Name": "L", "States": {"A": {"OnUpdate": {"Code": [{"Expression": "T += DeltaTime"}, {"Expression": "N++"}]}},
            "B": {"OnEnter": {"Code": [{"Expression": "Step()"}]}}},
          "Transitions": [{"WhereFrom": "Any", "WhereTo": "A", "Condition": {"Code": [{"Expression": "true"}]}},
            {"WhereFrom": "A", "WhereTo": "B", "Condition": {"Code": [{"Expression": "Go && T > 0.5 && N % 2 == 0"}]}}]}]})J";
    Nodus::StateMachine::SmScene scene;
    kWalker.InstallOn(scene);
    Walker walker;
    // The first machine gone warms the scene's own lists.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const std::unique_ptr<Nodus::StateMachine::ISmMachine> handle = scene.CreateMachine(walker, "W", definition);
        for (int step = 0; step < 10; ++step) scene.Update(true);
        EXPECT_EQ(handle->GetInt("N").Get(), 10);
        const std::uint64_t allocations = Bench::AllocationCount();
        handle->Dispose();
        // Taken right after Dispose, so allocations made by later assertions cannot enter the
        // figure.
        const std::uint64_t taken = Bench::AllocationCount() - allocations;
        // Round 0 may allocate while the scene's lists grow; just the second disposal has to be
        // free of allocations.
        if (round == 1) {
            EXPECT_EQ(taken, 0u);
        }
    }
}

} // namespace
