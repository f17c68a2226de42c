#include "../heromisc/InteractionFixture.h"

#include "AllocCounter.h"

#include "game/levelobjects/models/portals/DoorModel.h"
#include "game/levelobjects/models/portals/GateModels.h"
#include "game/levelobjects/models/portals/SideOpeningDoorModels.h"
#include "game/levelobjects/models/static/bricks/BorderModel.h"

#include <cstdint>

namespace PortalStepAllocationTests {
namespace {

using InteractionTests::InteractionTest;
namespace Portals = Assets::Scripts::LevelObjects::Models::Portals;
using Portals::PortalStates;

struct Blocker final : Nodus::Object {};

using PortalStepAllocationTest = InteractionTest;

// Portals build their tasks on port signals inside the level's step: once a portal has run its open, its
// blocked close with the retry and its forced strokes, doing it all again allocates nothing.
TEST_F(PortalStepAllocationTest, WarmPortalsBuildAndStepTheirTasksWithoutAllocating) {
    Load();
    auto& door = Place<Portals::CustomDoorModel>("portals/CustomDoorModel", "Door", 12.0f, 6.0f);
    auto& side = Place<Portals::TunnelDoorModel>("portals/TunnelDoorModel", "Side", 16.0f, 6.0f);
    {
        Host::SceneObject* object = Host::SceneObject::Create("Base", &level->Root->transform());
        object->transform().SetPosition({19.0f, 4.0f, 0.0f});
        auto* rect = object->AddComponent<Assets::Scripts::Utils::BoundsRect>();
        object->AddComponent<Assets::Scripts::LevelObjects::Models::Static::BorderModel>()->Rect = rect;
    }
    auto& gate = Place<Portals::Gate1Model>("portals/Gate1Model", "Gate", 19.0f, 6.0f);
    Start();
    Blocker blocker;
    const auto cycle = [&] {
        for (Portals::PortalModel* portal : {static_cast<Portals::PortalModel*>(&door),
                                              static_cast<Portals::PortalModel*>(&side),
                                              static_cast<Portals::PortalModel*>(&gate)})
            portal->OnHighOpenPort();
        Tick(70);
        door.ForcePlaceSomethingIn(&blocker);
        door.OnHighClosePort();
        side.OnHighClosePort();
        gate.OnHighChangePort();
        Tick(10);
        door.ForceRemoveSomethingIn(nullptr);
        Tick(70);
        side.ForceOpen(nullptr);
        gate.ForceOpen(nullptr);
        Tick(2);
        side.ForceClose(nullptr);
        gate.ForceClose(nullptr);
        Tick(2);
    };
    cycle();
    const std::uint64_t before = Bench::AllocationCount();
    cycle();
    EXPECT_EQ(Bench::AllocationCount() - before, 0u);
    for (Portals::PortalModel* portal : {static_cast<Portals::PortalModel*>(&door),
                                          static_cast<Portals::PortalModel*>(&side),
                                          static_cast<Portals::PortalModel*>(&gate)}) {
        EXPECT_EQ(portal->State(), PortalStates::Closed);
        EXPECT_TRUE(portal->Tasks().empty());
    }
}

} // namespace
} // namespace PortalStepAllocationTests
