#include "../heromisc/InteractionFixture.h"

#include "AllocCounter.h"

#include "game/levelobjects/models/static/observers/ObserverModels.h"
#include "game/levelobjects/models/static/tubes/TubeModels.h"

#include <cstdint>

namespace InteractionTests {
namespace {

using WatcherStepAllocationTest = InteractionTest;

// Both observers sweeping over the hero through whole swings, detecting and losing it, and a tube pair
// carrying it off: once each has run, running them again allocates nothing in the level's steps.
TEST_F(WatcherStepAllocationTest, WarmObserversAndTubesStepWithoutAllocating) {
    Load();
    auto& front = Place<Models::Static::ObserverFrontModel>("static/ObserverFrontModel", "Front", 5.3f, 1.5f);
    auto& side = Place<Models::Static::ObserverSideModel>("static/ObserverSideModel", "Side", 6.0f, 3.3f);
    auto& in = Place<Models::Static::TubeModel>("static/TubeModel", "In", 12.0f, 6.0f);
    auto& out = Place<Models::Static::TubeModel>("static/TubeModel", "Out", 18.0f, 8.0f);
    Start();
    ASSERT_EQ(in.GetNext(), &out);
    int starts = 0;
    Common::PortListener heard(Common::PortListener::HighLabel([&](const Common::PortArgument&) { ++starts; }));
    front.StartOfContactPort->AddPort(&heard);
    side.StartOfContactPort->AddPort(&heard);
    const auto cycle = [&] {
        hero->SetPosition({6.0f, 1.5f});
        hero->UpdatePosition();
        Tick(126);
        // Onto the entry strip of the tube, which sends it up to its partner.
        hero->SetPosition({11.6f, 6.0f});
        hero->UpdatePosition();
        Tick(3);
    };
    cycle();
    const int warmStarts = starts;
    const std::uint64_t before = Bench::AllocationCount();
    cycle();
    EXPECT_EQ(Bench::AllocationCount() - before, 0u);
    EXPECT_GE(warmStarts, 2);
    EXPECT_GE(starts - warmStarts, 2);
    EXPECT_GT(hero->Position().X, 17.0f);
}

} // namespace
} // namespace InteractionTests
