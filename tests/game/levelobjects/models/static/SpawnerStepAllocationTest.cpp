#include "../heromisc/InteractionFixture.h"

#include "AllocCounter.h"

#include "game/levelobjects/models/mobs/GarbageBriquetteModel.h"
#include "game/levelobjects/models/static/mechanisms/SpawnerModel.h"
#include "nodus/physics/PxBody.h"

#include <cstdint>

namespace SpawnerStepAllocationTests {
namespace {

using namespace InteractionTests;
using Models::Mobs::GarbageBriquetteModel;
using Models::Static::SpawnerModel;

using SpawnerStepAllocationTest = InteractionTest;

// Two crates carried by the content's machine, bodied, dropped and falling through the drop area, which the
// machine searches for girder blocks while it is busy: once a trip has run, the steps of the next trip allocate
// nothing but in the steps that make a crate.
TEST_F(SpawnerStepAllocationTest, AWarmTapeCarriesAndDropsWithoutAllocating) {
    Load();
    // High above the step: a dropped crate falls through the drop area and out of it.
    auto& spawner = Place<SpawnerModel>("static/SpawnerModel", "Spawner", 18.0f, 6.0f);
    Start();
    spawner.WorkStart->Execute();
    int drops = 0;
    Common::PortListener heard(Common::PortListener::HighLabel([&](const Common::PortArgument&) { ++drops; }));
    spawner.ObjectDropPort->AddPort(&heard);
    std::uint64_t allocated = 0;
    // A crate is asked for; the step that makes it is left out of the count.
    const auto trip = [&] {
        for (int crate = 0; crate < 2; ++crate) {
            spawner.StartPort->Execute();
            while (spawner.World()->PendingCreationCount() == 0) Tick();
            Tick();
            const std::uint64_t before = Bench::AllocationCount();
            Tick(60);
            allocated += Bench::AllocationCount() - before;
        }
        // Clear the area of the dropped crates, so that the next trip runs the same way.
        std::vector<GarbageBriquetteModel*> crates;
        level->GetObjects(crates);
        for (GarbageBriquetteModel* crate : crates) spawner.World()->DestroyObject(crate);
        Tick();
    };
    trip();
    trip();
    allocated = 0;
    const int dropsBefore = drops;
    trip();
    EXPECT_EQ(allocated, 0u);
    EXPECT_EQ(drops, dropsBefore + 2);
}

} // namespace
} // namespace SpawnerStepAllocationTests
