#include "support/StartupFixture.h"

#include "game/levelobjects/models/heromisc/HeroInputController.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "nodus/statemachine/storage/SmValueCells.h"
#include "host/render/Camera.h"

#include "AllocCounter.h"

namespace StartupTests {
namespace PresentationAllocationTests {
namespace {

// What the hero's machine keeps while the hero walks, or moves in depth into a door.
void SetMoving(Assets::Scripts::LevelObjects::Models::HeroMisc::HeroModel& hero, bool moving, bool depthMoving) {
    hero.MovingPrm->Set(moving);
    hero.ObstaclePrm->Set(false);
    hero.DepthMovingPrm->Set(depthMoving);
}


// Once Level01 runs, its frames (the camera following the walking hero, the music fading in, the cameras
// drawing the level's renderers) allocate nothing.
TEST_F(LevelStartupTest, TheFramesOfARunningLevelsPresentationAllocateNothing) {
    LoadLevel();
    level->ManualAwake();
    ASSERT_NE(level->Hero(), nullptr);
    SetMoving(*level->Hero(), true, false);
    RunFrames(30);
    ASSERT_FALSE(music->Operations().empty());
    const int drawn = cameras->Camera->renderCount();

    Bench::AllocationScope allocations;
    RunFrames(30);

    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(cameras->Camera->renderCount(), drawn + 30);
}

} // namespace
} // namespace PresentationAllocationTests
} // namespace StartupTests
