/*
 * Measures heap allocations while devices run in a started level. Each test runs its action once
 * as a warm-up, so that first-time allocations are over, then reads the allocation counter around
 * a repeat and expects no difference. Port listeners count the signals, which proves that the
 * repeat really did its work and didn't pass by standing idle. The actions are fixed sequences of
 * port calls or reported contacts with steps between them.
 */
#include "../heromisc/InteractionFixture.h"
#include "game/core/GameContext.h"

#include "AllocCounter.h"

#include "game/core/progress/ProgressManager.h"
#include "game/levelobjects/models/portals/DoorModelEx.h"
#include "game/levelobjects/models/portals/LevelFlowModels.h"
#include "game/levelobjects/models/static/interactive/ButtonModel.h"
#include "game/levelobjects/models/static/interactive/LeverModel.h"
#include "game/levelobjects/models/static/triggers/TriggerModels.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"

#include <cstdint>
#include <string>

namespace InteractionTests {
namespace {

namespace Interactive = Models::Static::Interactive;

using DeviceStepAllocationTest = InteractionTest;

// A button counting down to its signal, a lever turning and a door's strokes: once each has run, running them
// again allocates nothing in the level's steps.
TEST_F(DeviceStepAllocationTest, WarmDevicesStepWithoutAllocating) {
    Load();
    auto& button = Place<Interactive::ButtonModel>("interactive/ButtonModel", "Button", 12.0f, 6.0f);
    auto& lever = Place<Interactive::LeverModel>("interactive/LeverModel", "Lever", 14.0f, 6.0f);
    auto& door = Place<Models::Portals::DoorModelEx>("interactive/DoorModelEx", "Door", 16.0f, 6.0f);
    Start();
    int signals = 0;
    Common::PortListener heard(
        Common::PortListener::HighLabel([&](const Common::PortArgument&) { ++signals; }));
    button.SignalPort->AddPort(&heard);
    // The 80 steps after each order let the countdown, the lever's turn and the door's stroke
    // finish, so the next cycle starts from rest and repeats the same work.
    const auto cycle = [&] {
        button.OnHighPressPort(std::string("Hero"));
        lever.OnHighPressPort();
        door.OnHighOpenPort();
        Tick(80);
        door.OnHighClosePort();
        Tick(80);
    };
    cycle();
    const std::uint64_t before = Bench::AllocationCount();
    cycle();
    EXPECT_EQ(Bench::AllocationCount() - before, 0u);
    // One signal from each cycle, the warm-up included.
    EXPECT_EQ(signals, 2);
    // Two presses bring the lever back to Off, so both turns must have taken place.
    EXPECT_EQ(lever.State(), Interactive::LeverState::Off);
    EXPECT_EQ(door.State(), Models::Portals::PortalStates::Closed);
}

// A trigger counting a watched body in and out, and the level start's countdown to its light while the hero
// walks out of the entrance: warm, neither allocates in the level's steps.
TEST_F(DeviceStepAllocationTest, TriggersAndTheLevelStartStepWithoutAllocating) {
    // The progress and the entrance door share this id, which is how the level start finds the
    // door the hero comes from. The progress gets it before Load.
    const Nodus::GuidEx entrance("aa000000000000000000000000000001");
    Assets::Scripts::Core::GameContext::Current().Progress().SetNextDoor(entrance);
    Load();
    auto& zone = Place<Models::Static::TriggerModel>("static/TriggerModel", "Zone", 30.0f, 30.0f);
    zone.mExternalLabels = {"Crate"};
    // Serves only as a labelled owner for the body below; its label is what the zone looks for.
    auto& crate = Place<Models::Portals::DoorModelEx>("interactive/DoorModelEx", "Crate", 20.0f, 40.0f);
    crate.mLabel = "Crate";
    auto& door = Place<Models::Portals::DoorModelEx>("interactive/DoorModelEx", "Entrance", 9.0f, 2.0f);
    door.mDoorId = entrance;
    auto& start = Place<Models::Portals::StartLevelModel>("portals/StartLevelModel", "Start", 0.0f, 0.0f);
    Start();
    Nodus::Physics::PxBody* body = level->PxScene()->CreateBody({-0.1f, -0.1f, 0.1f, 0.1f}, crate.Position(),
                                                                {}, Nodus::Physics::PxLayer::Body, &crate);
    int contacts = 0;
    int lights = 0;
    Common::PortListener counted(
        Common::PortListener::HighLabel([&](const Common::PortArgument&) { ++contacts; }));
    Common::PortListener light(
        Common::PortListener::HighLabel([&](const Common::PortArgument&) { ++lights; }));
    zone.StartOfContactPort->AddPort(&counted);
    zone.EndOfContactPort->AddPort(&counted);
    start.LightPort->AddPort(&light);
    // Contacts are reported to the zone by hand, so their number and timing don't depend on the
    // body moving.
    const auto visit = [&] {
        zone.Trigger(zone.Body(), body, Nodus::Physics::PxContact::Begin);
        Tick(2);
        zone.Trigger(zone.Body(), body, Nodus::Physics::PxContact::End);
        Tick(2);
    };
    visit();
    // Starts the countdown to the light before measuring, so the steps of the warm part run while
    // it is under way.
    start.DoorPort->Execute();
    Tick(2);
    const int contactsBefore = contacts;
    const std::uint64_t before = Bench::AllocationCount();
    visit();
    // Splits the count in two: up to here the zone's visit, after it the long run in which the
    // light comes on.
    const std::uint64_t mid = Bench::AllocationCount();
    Tick(70);
    EXPECT_EQ(mid - before, 0u);
    EXPECT_EQ(Bench::AllocationCount() - mid, 0u);
    // One signal for the beginning and one for the end of the measured visit; the warm-up's are
    // subtracted.
    EXPECT_EQ(contacts - contactsBefore, 2);
    EXPECT_EQ(lights, 1);
    EXPECT_FALSE(hero->InputPart->Enable());
    // The progress is reached through a global context, so the entrance is cleared to keep it from
    // later tests.
    Assets::Scripts::Core::GameContext::Current().Progress().SetNextDoor(Nodus::GuidEx::Empty);
}

// A trigger compares the labels of what it meets on every contact: a label too long to be kept inline in
// its text is read in place, not copied, so a warm trigger allocates nothing whatever the label.
TEST_F(DeviceStepAllocationTest, ATriggerReadsLongLabelsWithoutAllocating) {
    Load();
    // At 49 characters this exceeds the inline buffers of the common standard libraries, so any
    // copy would show up in the counter.
    const std::string label = "a crate whose label is too long to be kept inline";
    auto& zone = Place<Models::Static::TriggerModel>("static/TriggerModel", "Zone", 30.0f, 30.0f);
    // The list also holds a label that doesn't match, so the zone has to tell the two apart.
    zone.mExternalLabels = {"Crate", label};
    auto& crate = Place<Models::Portals::DoorModelEx>("interactive/DoorModelEx", "Crate", 20.0f, 40.0f);
    crate.mLabel = label;
    Start();
    Nodus::Physics::PxBody* body = level->PxScene()->CreateBody({-0.1f, -0.1f, 0.1f, 0.1f}, crate.Position(),
                                                                {}, Nodus::Physics::PxLayer::Body, &crate);
    int contacts = 0;
    Common::PortListener counted(
        Common::PortListener::HighLabel([&](const Common::PortArgument&) { ++contacts; }));
    zone.StartOfContactPort->AddPort(&counted);
    zone.EndOfContactPort->AddPort(&counted);
    const auto visit = [&] {
        zone.Trigger(zone.Body(), body, Nodus::Physics::PxContact::Begin);
        // Enter follows Begin for the same body and must not signal again.
        zone.Trigger(zone.Body(), body, Nodus::Physics::PxContact::Enter);
        Tick(1);
        zone.Trigger(zone.Body(), body, Nodus::Physics::PxContact::End);
        Tick(1);
    };
    visit();
    const int contactsBefore = contacts;
    const std::uint64_t before = Bench::AllocationCount();
    // Eight visits of one beginning and one end give the 16 signals below; if Enter signalled too,
    // there would be 24.
    for (int i = 0; i < 8; ++i) visit();
    EXPECT_EQ(Bench::AllocationCount() - before, 0u);
    EXPECT_EQ(contacts - contactsBefore, 16);
}

} // namespace
} // namespace InteractionTests
