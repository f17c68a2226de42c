/*
 * Plays the same round of hazards and takers three times and counts the allocations made during
 * the third. The first two rounds let the models build whatever they need on first use, so the
 * last one must find it all in place. Hits are counted over the same round, so steps that deal no
 * damage cannot pass for steps that deal it without allocating.
 */
#include "HazardFixture.h"

#include "AllocCounter.h"
#include "game/levelobjects/models/static/hazards/AcidModel.h"
#include "game/levelobjects/models/static/hazards/ArmatureModel.h"
#include "game/levelobjects/models/static/hazards/BurnerModel.h"
#include "game/levelobjects/models/static/hazards/ChopperModel.h"
#include "game/levelobjects/models/static/hazards/DamagedWiresModel.h"
#include "game/levelobjects/models/static/hazards/RadiationSteamModel.h"
#include "game/levelobjects/models/static/hazards/RadiationSubstanceModel.h"

#include <cstdint>

namespace HazardTests {
namespace {

namespace Static = Assets::Scripts::LevelObjects::Models::Static;

// Takers walk into every hazard and out again, the chopper starts and stops: once each path has run, running
// them all again allocates nothing.
TEST_F(HazardTest, AWarmHazardStepAllocatesNothing) {
    const Nodus::Bounds2f unit(-1.0f, -1.0f, 1.0f, 1.0f);
    AddAt<Static::AcidModel>("Acid", {0.0f, 0.0f}, unit);
    AddAt<Static::ArmatureModel>("Armature", {10.0f, 0.0f}, unit);
    AddAt<Static::BurnerModel>("Burner", {20.0f, 0.0f}, unit).IsWork = true;
    auto& chopper = AddAt<Static::ChopperModel>("Chopper", {30.0f, 0.0f}, unit);
    AddAt<Static::DamagedWiresModel>("Wires", {40.0f, 0.0f}, unit).IsWork = true;
    AddAt<Static::RadiationSteamModel>("Steam", {50.0f, 0.0f}, unit);
    AddAt<Static::RadiationSubstanceModel>("Substance", {60.0f, 0.0f}, unit);
    auto& acid = AddVictim<Common::IAcidDamageTaker>("AcidVictim", {0.0f, 5.0f});
    auto& physical = AddVictim<Common::IPhysicalDamageTaker>("PhysicalVictim", {10.0f, 5.0f});
    auto& fire = AddVictim<Common::IFireDamageTaker>("FireVictim", {20.0f, 5.0f});
    auto& cut = AddVictim<Common::IPhysicalDamageTaker>("CutVictim", {30.0f, 5.0f});
    auto& electrical = AddVictim<Common::IElectricalDamageTaker>("ElectricalVictim", {40.0f, 5.0f});
    auto& steam = AddVictim<Common::IRadiationSteamDamageTaker>("SteamVictim", {50.0f, 5.0f});
    auto& substance = AddVictim<Common::IRadiationSubstanceDamageTaker>("SubstanceVictim", {60.0f, 5.0f});
    BringUp();
    const auto play = [&] {
        chopper.OnHighStartPort();
        // The acid trigger covers only -1 to -0.5 of the box's height, so this victim stands at
        // -0.75, spanning -0.85 to -0.65, and not at the centre like most others.
        acid.MoveTo({0.0f, -0.75f});
        physical.MoveTo({10.0f, 0.0f});
        fire.MoveTo({20.0f, 0.0f});
        // The way out below leaves this victim where it is: stopping the chopper ends its hits.
        // The second round is thus the first to start with it in place, as the measured one does.
        cut.MoveTo({30.0f, 0.975f});
        electrical.MoveTo({40.0f, 0.0f});
        steam.MoveTo({50.0f, 0.0f});
        substance.MoveTo({60.0f, 0.0f});
        Tick(20);
        chopper.OnHighStopPort();
        acid.MoveTo({0.0f, 5.0f});
        physical.MoveTo({10.0f, 5.0f});
        fire.MoveTo({20.0f, 5.0f});
        electrical.MoveTo({40.0f, 5.0f});
        steam.MoveTo({50.0f, 5.0f});
        substance.MoveTo({60.0f, 5.0f});
        Tick(5);
    };
    play();
    play();
    const std::size_t hitsBefore = acid.Hits.size() + cut.Hits.size() + substance.Hits.size();
    const std::uint64_t before = Bench::AllocationCount();
    play();
    EXPECT_EQ(Bench::AllocationCount() - before, 0u);
    // Each of these three is hit in the 20 steps inside and in none of the 5 after: 3 * 20 = 60.
    EXPECT_EQ(acid.Hits.size() + cut.Hits.size() + substance.Hits.size(), hitsBefore + 60u);
    EXPECT_EQ(physical.Hits.size(), fire.Hits.size());
    EXPECT_EQ(electrical.Hits.size(), steam.Hits.size());
}

} // namespace
} // namespace HazardTests
