#include "support/StartupFixture.h"

#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "host/render/Camera.h"

#include "AllocCounter.h"

namespace StartupTests {
namespace {

// Once Level01 runs, its frames (the camera following the walking hero, the music fading in, the cameras
// drawing the level's renderers) allocate nothing.
TEST_F(StartupTest, TheFramesOfARunningLevelsPresentationAllocateNothing) {
    LoadLevel();
    level->ManualAwake();
    ASSERT_NE(level->Hero(), nullptr);
    level->Hero()->SetMoving(true, false);
    RunFrames(30);
    ASSERT_FALSE(music->Operations().empty());
    const int drawn = cameras->Camera->renderCount();

    Bench::AllocationScope allocations;
    RunFrames(30);

    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(cameras->Camera->renderCount(), drawn + 30);
}

} // namespace
} // namespace StartupTests
