/*
 * Plays rounds of a coil striking metal and a pipe pushing what lies on it, and demands that a
 * warm round adds nothing to the allocation count. Both models get minimal state machines, and the
 * test calls the coil's attack methods itself. The hits and pushes counted in the measured round
 * prove that both were at work in it.
 */
#include "HazardFixture.h"

#include "AllocCounter.h"
#include "game/levelobjects/models/mobs/IMetal.h"
#include "game/levelobjects/models/static/turrets/AcidTubeModel.h"
#include "game/levelobjects/models/static/turrets/TeslaModel.h"
#include "game/levelobjects/models/strategies/ISpeedControl.h"
#include "host/content/TextAsset.h"

#include <cstdint>
#include <memory>

namespace TurretStepAllocationTests {
namespace {

using namespace HazardTests;
namespace Static = Assets::Scripts::LevelObjects::Models::Static;

// Both machines have storage values but no layers, so no state of theirs starts the attack.
constexpr const char* PipeMachine =
    R"({"Storage": [{"Name": "Start", "StartingValue": false}], "Layers": []})";
constexpr const char* CoilMachine = R"({"Storage": [{"Name": "PhysicalDamage", "StartingValue": 0.0},
    {"Name": "AttackTime", "StartingValue": 0.5}, {"Name": "ReloadTime", "StartingValue": 0.0},
    {"Name": "Start", "StartingValue": false}], "Layers": []})";

// Lies on the pipe and counts the pushes it gets.
class Pushed : public Common::Primary<Common::PhysicalModel>,
               public virtual Assets::Scripts::LevelObjects::Models::Strategies::ISpeedControl {
public:
    int Pushes = 0;

    Nodus::Vector2f Speed() const override { return {}; }
    // The pipe's pushes are counted as speeds for one frame; lasting ones are ignored.
    void AddSpeedOneFrame(const Nodus::Vector2f&) override { ++Pushes; }
    void AddSpeed(const Nodus::Vector2f&) override {}

protected:
    Nodus::Physics::PxLayer Layer() const override {
        return Nodus::Physics::PxLayer::Body | Nodus::Physics::PxLayer::Npc;
    }
};

class StruckMetal : public Victim<Common::IElectricalDamageTaker>,
                    public virtual Assets::Scripts::LevelObjects::Models::Mobs::IMetal {};

// The coil choosing its strike and shocking the metal beside it in every step, and something sliding off the
// pipe: once warm, a round of both allocates nothing.
TEST_F(HazardTest, AWarmStrikeAndSlideAllocateNothing) {
    const auto pipeMachine = std::make_unique<Host::TextAsset>(PipeMachine);
    const auto coilMachine = std::make_unique<Host::TextAsset>(CoilMachine);
    auto& pipe = AddAt<Static::AcidTubeModel>("Pipe", {0.0f, 0.0f}, {-1.0f, -0.25f, 1.0f, 0.25f});
    pipe.StateMachine = pipeMachine.get();
    // The underside is at 0.28, which is 0.03 above the pipe's top at 0.25.
    auto& pushed = AddAt<Pushed>("Pushed", {0.4f, 0.32f}, {-0.1f, -0.04f, 0.1f, 0.04f});
    auto& coil = AddAt<Static::TeslaModel>("Coil", {10.0f, 0.0f}, {-0.5f, -0.5f, 0.5f, 0.5f});
    coil.StateMachine = coilMachine.get();
    auto& metal = AddAt<StruckMetal>("Metal", {9.0f, 0.2f}, {-0.1f, -0.1f, 0.1f, 0.1f});
    BringUp();
    const auto play = [&] {
        coil.AttackOnEnter();
        for (int i = 0; i < 16; ++i) {
            coil.AttackOnUpdate();
            pushed.Body()->Update();
            Tick();
        }
    };
    // Two rounds of warm-up come before the counters are read.
    play();
    play();
    const std::size_t hitsBefore = metal.Hits.size();
    const int pushesBefore = pushed.Pushes;
    const std::uint64_t before = Bench::AllocationCount();
    play();
    EXPECT_EQ(Bench::AllocationCount() - before, 0u);
    // Exactly one hit and one push for each of the 16 steps, so a step that skipped its work would
    // fail here.
    EXPECT_EQ(metal.Hits.size(), hitsBefore + 16u);
    EXPECT_EQ(pushed.Pushes, pushesBefore + 16);
}

} // namespace
} // namespace TurretStepAllocationTests
