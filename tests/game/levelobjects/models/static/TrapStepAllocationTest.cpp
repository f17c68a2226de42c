/*
 * Runs spikes, a launch pad, a turning ledge, a belt and a fan through the same cycle twice in one
 * level, and demands that the second run adds nothing to the allocation count. The first run is
 * the warm-up. The two helper classes receive the hits and the pushes and count them without
 * allocating. Their counts, the crate's position and the end states of ledge and pad show that the
 * mechanisms really worked, so a zero is not just that of an idle level.
 */
#include "support/StrategyFixture.h"

#include "AllocCounter.h"

#include "game/levelobjects/models/common/ICreateSurfacePressure.h"
#include "game/levelobjects/models/static/mechanisms/FanModel.h"
#include "game/levelobjects/models/static/mechanisms/JumperModel.h"
#include "game/levelobjects/models/static/mechanisms/TransporterModel.h"
#include "game/levelobjects/models/static/mechanisms/TurnLedgeModel.h"
#include "game/levelobjects/models/static/traps/SpikesModel.h"
#include "game/levelobjects/models/strategies/ISpeedControl.h"
#include "nodus/physics/PxScene.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace TrapStepAllocationTests {
namespace {

namespace Static = Assets::Scripts::LevelObjects::Models::Static;
namespace Common = Assets::Scripts::LevelObjects::Models::Common;
using Nodus::Bounds2f;
using Nodus::Vector2f;
using Nodus::Physics::PxBody;
using Nodus::Physics::PxLayer;

// A file that cannot be opened is not reported here: nothing is streamed and the result is an
// empty string.
std::string ContentMachine(const std::string& name) {
    std::ifstream file(std::string(COGMIRE_SOURCE_DIR) + "/content/machines/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Pressing the spikes from inside them, and taking their stab with room for every hit made up front.
class Standing : public Common::Primary<Common::PhysicalModel>,
                 public virtual Common::IPhysicalDamageTaker,
                 public virtual Common::ICreateSurfacePressure {
public:
    Standing() { Hits.reserve(64); }
    std::vector<Common::DamageSourceInfo> Hits;
    void TakeDamage(const Common::DamageSourceInfo& info) override {
        // Hits beyond the reserved room are dropped, because a growing vector would add its own
        // allocation to the measured cycle. The count stops rising once the room is full, so the
        // first cycle must leave some free for the check that hits still arrive in the second.
        if (Hits.size() < Hits.capacity()) Hits.push_back(info);
    }

protected:
    PxLayer Layer() const override { return PxLayer::Npc; }
};

class Blown : public Nodus::Object, public Assets::Scripts::LevelObjects::Models::Strategies::ISpeedControl {
public:
    Vector2f Speed() const override { return {}; }
    void AddSpeedOneFrame(const Vector2f&) override {}
    void AddSpeed(const Vector2f&) override { ++Pushes; }
    int Pushes = 0;
};

using TrapStepAllocationTest = StrategyTests::StrategyTest;

// Spikes stabbing what stands on them, a launch pad running its column out and back, a ledge swinging away
// and back, a belt carrying a crate and a fan blowing: once each has run through its cycle, the next cycle
// allocates nothing.
TEST_F(TrapStepAllocationTest, WarmMechanismsStepWithoutAllocating) {
    const auto spikesMachine = Definition(ContentMachine("spikes.json"));
    const auto jumperMachine = Definition(ContentMachine("jumper.json"));
    const auto ledgeMachine = Definition(ContentMachine("turnledge.json"));
    Block("Floor", Bounds2f(-30.0f, -1.0f, 30.0f, 0.0f));
    auto& spikes = Place<Static::SpikesModel>("Spikes", {0.0f, 0.5f}, Bounds2f(-0.5f, -0.5f, 0.5f, 0.5f));
    spikes.StateMachine = spikesMachine.get();
    auto& standing = Place<Standing>("Standing", {0.0f, 0.8f}, Bounds2f(-0.2f, -0.3f, 0.2f, 0.3f));
    auto& pad = Place<Static::JumperModel>("Pad", {4.0f, 0.5f}, Bounds2f(-0.5f, -0.5f, 0.5f, 0.5f));
    pad.StateMachine = jumperMachine.get();
    auto& ledge = Place<Static::TurnLedgeModel>("Ledge", {8.0f, 4.0f}, Bounds2f(-1.0f, -0.5f, 1.0f, 0.5f));
    ledge.StateMachine = ledgeMachine.get();
    // The belt reaches from -18 to -6 and the crate starts at -17, which leaves 11 units ahead of
    // it for the two cycles.
    auto& belt = Place<Static::TransporterModel>("Belt", {-12.0f, 0.5f}, Bounds2f(-6.0f, -0.5f, 6.0f, 0.5f));
    belt.mDirection = 1.0f;
    auto& crate = Place<StrategyTests::Crate>("Crate", {-17.0f, 1.0f}, Bounds2f(-0.3f, 0.0f, 0.3f, 0.5f));
    auto& fan = Place<Static::FanModel>("Fan", {14.0f, 3.0f}, Bounds2f(-0.5f, -0.5f, 0.5f, 0.5f));
    BringUp();
    Blown blown;
    PxBody* blownBody = level->PxScene()->CreateBody(Bounds2f(-0.2f, -0.2f, 0.2f, 0.2f), Vector2f(16.0f, 3.0f), {},
                                                     PxLayer::Npc, &blown);
    blownBody->Update();
    // A cycle is 320 steps: 80 with the ports high, then 240 with them low. The long second part
    // lets the pad and the ledge come back, so the next cycle starts from the same state. The fan
    // is updated by hand, in the first part alone.
    const auto cycle = [&] {
        pad.OnHighStartPort();
        ledge.OnHighOpenPort();
        for (int i = 0; i < 80; ++i) {
            Tick();
            fan.ManagedUpdate();
        }
        pad.OnLowStartPort();
        ledge.OnLowOpenPort();
        Tick(240);
    };
    cycle();
    const std::size_t hits = standing.Hits.size();
    const float crateX = crate.Position().X;
    // Read last, so that nothing but the cycle lies between the two counts.
    const std::uint64_t before = Bench::AllocationCount();
    cycle();
    EXPECT_EQ(Bench::AllocationCount() - before, 0u);
    EXPECT_GT(standing.Hits.size(), hits);
    EXPECT_GT(crate.Position().X, crateX);
    EXPECT_GT(blown.Pushes, 0);
    EXPECT_EQ(ledge.State(), Static::TurnLedgeState::Closed);
    EXPECT_NEAR(pad.Length(), 0.0f, 1e-4f);
    // The body was created with a pointer to the local blown, so it has to go first. The checks
    // above are EXPECTs, so a failed one still gets here.
    level->PxScene()->DestroyBody(blownBody);
}

} // namespace
} // namespace TrapStepAllocationTests
