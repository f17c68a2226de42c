/*
 * Wears girder blocks down by hits and by acid in a stepped level, and checks the placing lock
 * that belongs with them. A break takes a block's body away at once, while the block itself stays
 * in the level until its countdown has run. AddBlock wires a block's two events to one shared log,
 * which the hit test compares; the other tests read the model, the level's events or the
 * allocation counter. Objects are added before BringUp, and Tick then advances the level.
 */
#include "HazardFixture.h"

#include "AllocCounter.h"

#include "game/levelobjects/models/static/ferma/FermaLockModel.h"
#include "game/levelobjects/models/static/ferma/FermaModel.h"
#include "game/levelobjects/models/static/hazards/AcidModel.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace HazardTests {
namespace GirderBlockTests {
namespace {

// A box by its sides, as (minX, minY, maxX, maxY).
std::array<float, 4> Sides(const Nodus::Bounds2f& box) {
    return {box.MinX, box.MinY, box.MaxX, box.MaxY};
}

namespace Static = Assets::Scripts::LevelObjects::Models::Static;
using Static::FermaModel;
using Static::HealthState;

// What the blocks' two events said, in order.
std::vector<std::string>& Log() {
    // One list serves every block, so a test comparing events has to clear it between cases.
    static std::vector<std::string> log;
    return log;
}

class GirderBlockTest : public HazardTest {
protected:
    FermaModel& AddBlock(const std::string& name, const Nodus::Vector2f& at) {
        FermaModel& block = AddAt<FermaModel>(name, at, {-0.5f, -0.5f, 0.5f, 0.5f});
        // Both listeners capture nothing and write through Log, so they hold no reference to
        // AddBlock's locals once it returns.
        block.OnStateChanged.Add([](HealthState state, const DamageSourceInfo& hit) {
            // Indexed by the state's numeric value, so the names have to keep the order of the
            // enum.
            const char* names[] = {"Normal", "Damaged", "Destroying"};
            Log().push_back(std::string("state ") + names[static_cast<int>(state)] + " " +
                            std::to_string(hit.Value).substr(0, 4));
        });
        block.OnTakeDamage.Add(
            [](const DamageSourceInfo& hit) { Log().push_back("hit " + std::to_string(hit.Value).substr(0, 4)); });
        Log().clear();
        return block;
    }
};

// Each limit belongs to the worse state: exactly 0.5 is already Damaged, exactly 0 is already
// Destroying.
TEST(GirderBlockStateTest, HealthMapsOntoTheThreeStates) {
    const struct {
        float health;
        HealthState state;
    } cases[] = {
        {1.0f, HealthState::Normal},     {0.5001f, HealthState::Normal},   {0.5f, HealthState::Damaged},
        {0.01f, HealthState::Damaged},   {0.0f, HealthState::Destroying}, {-3.0f, HealthState::Destroying},
    };
    for (const auto& c : cases) EXPECT_EQ(FermaModel::GetState(c.health), c.state) << c.health;
}

// Traced from a health of 1, the third row goes 0.7, 0.4, then below zero. The first hit leaves
// the block Normal and only the hit is heard, the second crosses 0.5 and the state speaks first,
// and the third breaks the block without a hit event.
TEST_F(GirderBlockTest, HitsRaiseTheStateChangeBeforeTheHitAndABreakingHitOnlyTheStateChange) {
    const struct {
        const char* name;
        std::vector<float> hits;
        std::vector<std::string> events;
    } cases[] = {
        {"one tool hit", {1.0f}, {"state Destroying 1.00"}},
        {"two of 0.3", {0.3f, 0.3f}, {"hit 0.30", "state Damaged 0.30", "hit 0.30"}},
        {"0.3, then 0.3, then 0.5", {0.3f, 0.3f, 0.5f},
         {"hit 0.30", "state Damaged 0.30", "hit 0.30", "state Destroying 0.50"}},
    };
    std::vector<FermaModel*> blocks;
    // Placed 2 apart, the one-unit boxes don't touch, so each case has its block to itself.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        blocks.push_back(&AddBlock("Block" + std::to_string(i), {2.0f * static_cast<float>(i), 0.0f}));
    BringUp();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        Log().clear();
        for (float value : cases[i].hits) blocks[i]->TakeDamage(DamageSourceInfo(DamageType::FermaGun, value, nullptr));
        EXPECT_EQ(Log(), cases[i].events);
        const bool broken = blocks[i]->State() == HealthState::Destroying;
        EXPECT_EQ(blocks[i]->Body() == nullptr, broken);
        EXPECT_EQ(blocks[i]->BodyManualDestroyed(), broken);
    }
}

TEST_F(GirderBlockTest, ABrokenBlockLeavesTheLevel64StepsLaterAndWhatStoodOnItFallsAtOnce) {
    FermaModel& block = AddBlock("Block", {0.0f, 0.0f});
    auto& rider = AddVictim<Common::IPhysicalDamageTaker>("Rider", {0.0f, 0.6f});
    BringUp();
    ASSERT_EQ(block.Body()->Layer(), Nodus::Physics::PxLayer::Walls | Nodus::Physics::PxLayer::Body);
    std::vector<Common::IModel*> gone;
    level->OnObjectDestroy.Add([&](Common::IModel* model) { gone.push_back(model); });
    // The rider is held up by the block: a push down leaves it where it is.
    rider.Body()->AddGlobalSpeed({0.0f, -4.0f});
    Tick();
    EXPECT_FLOAT_EQ(rider.Position().Y, 0.6f);

    block.TakeDamage(DamageSourceInfo(DamageType::FermaGun, 1.0f, nullptr));
    // The same push as before the break, so the missing body of the block is what makes the
    // outcome differ.
    rider.Body()->AddGlobalSpeed({0.0f, -4.0f});
    Tick();
    EXPECT_LT(rider.Position().Y, 0.6f);
    // Together with the step above this makes 64 since the break. The timer has then reached 1.0,
    // yet the block is still in the level; the following step removes it.
    Tick(63);
    EXPECT_TRUE(gone.empty());
    EXPECT_FLOAT_EQ(block.Timer(), 1.0f);
    Tick();
    EXPECT_EQ(gone, std::vector<Common::IModel*>{&block});
}

TEST_F(GirderBlockTest, InAcidABlockIsDamagedAfter64StepsAndBreaksAfter128) {
    AddAt<Static::AcidModel>("Acid", {0.0f, 0.0f}, {-2.0f, -0.5f, 2.0f, 0.5f});
    FermaModel& block = AddBlock("Block", {0.0f, 0.0f});
    BringUp();
    int steps = 0;
    std::vector<int> at;
    std::vector<DamageType> kinds;
    block.OnStateChanged.Add([&](HealthState, const DamageSourceInfo& hit) {
        at.push_back(steps);
        kinds.push_back(hit.DamageType);
    });
    // Stops at the second change; the limit of 200 keeps a block that never breaks from hanging
    // the test.
    while (steps < 200 && at.size() < 2) {
        // Raised before the step, so the listener, which runs inside Tick, records the first step
        // as 1.
        ++steps;
        Tick();
    }
    // Even wear of 1/128 per step fits both numbers: 64 steps take 1 to 0.5, the first Damaged
    // value, and 128 take it to 0.
    EXPECT_EQ(at, (std::vector<int>{64, 128}));
    EXPECT_EQ(kinds, (std::vector<DamageType>{DamageType::Acid, DamageType::Acid}));
}

// Worn down by acid and counting down to its removal, a block allocates nothing per step. The step it breaks
// in is left out: taking a body out of the physics scene is the scene's own work.
TEST_F(GirderBlockTest, AWearingBlockAndABrokenOnesCountdownAllocateNothingPerStep) {
    AddAt<Static::AcidModel>("Acid", {0.0f, 0.0f}, {-2.0f, -0.5f, 2.0f, 0.5f});
    // Added without AddBlock, whose listeners build strings and could allocate inside the measured
    // steps.
    FermaModel& block = AddAt<FermaModel>("Block", {0.0f, 0.0f}, {-0.5f, -0.5f, 0.5f, 0.5f});
    BringUp();
    Tick(10);
    std::uint64_t before = Bench::AllocationCount();
    // With the 10 warming steps this ends at 127, one short of the break, and takes in the change
    // to Damaged at 64.
    Tick(117);
    EXPECT_EQ(Bench::AllocationCount() - before, 0u);
    EXPECT_EQ(block.State(), HealthState::Damaged);
    Tick();
    ASSERT_EQ(block.State(), HealthState::Destroying);
    before = Bench::AllocationCount();
    // Stays short of the 64 steps of the countdown, so the removal isn't measured. The breaking
    // step itself adds nothing to the timer, hence 62/64.
    Tick(62);
    EXPECT_EQ(Bench::AllocationCount() - before, 0u);
    EXPECT_FLOAT_EQ(block.Timer(), 62.0f / 64.0f);
}

TEST_F(GirderBlockTest, TheLockHoldsATriggerOverItsBoxAndAlwaysLocksItsCells) {
    auto& lock = AddAt<Static::FermaLockModel>("Lock", {3.0f, 2.0f}, {-1.0f, -0.5f, 1.0f, 0.5f});
    BringUp();
    ASSERT_NE(lock.Trigger(), nullptr);
    // The local box moved by the position: 3 - 1 = 2 and 2 - 0.5 = 1.5 for the lower corner, 4 and
    // 2.5 for the upper.
    EXPECT_EQ(Sides(lock.Trigger()->GlobalBounds), (std::array<float, 4>{2.0f, 1.5f, 4.0f, 2.5f}));
    EXPECT_TRUE(lock.PlacingLocked());
    EXPECT_EQ(lock.Trigger()->Object, &lock);
}

} // namespace
} // namespace GirderBlockTests
} // namespace HazardTests
