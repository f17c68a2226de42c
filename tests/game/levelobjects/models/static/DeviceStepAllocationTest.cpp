#include "../heromisc/InteractionFixture.h"

#include "AllocCounter.h"

#include "game/levelobjects/models/portals/DoorModelEx.h"
#include "game/levelobjects/models/static/interactive/ButtonModel.h"
#include "game/levelobjects/models/static/interactive/LeverModel.h"

#include <cstdint>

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
    Common::PortListener heard(Common::PortListener::HighLabel([&](const Common::PortArgument&) { ++signals; }));
    button.SignalPort->AddPort(&heard);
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
    EXPECT_EQ(signals, 2);
    EXPECT_EQ(lever.State(), Interactive::LeverState::Off);
    EXPECT_EQ(door.State(), Models::Portals::PortalStates::Closed);
}

} // namespace
} // namespace InteractionTests
