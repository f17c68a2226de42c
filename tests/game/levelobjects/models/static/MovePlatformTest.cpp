#include "../heromisc/InteractionFixture.h"

#include "game/levelobjects/models/portals/DoorModelEx.h"
#include "game/levelobjects/models/static/mechanisms/MovePlatformModels.h"
#include "host/content/TextAsset.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"

#include <memory>
#include <string>
#include <vector>

namespace MovePlatformTests {

using namespace InteractionTests;
using Models::Static::MovePlatformModel;
using Nodus::Direction2;

constexpr const char* IdleMachine = R"({"Storage": [], "Layers": []})";

class MovePlatformTest : public InteractionTest {
protected:
    // Over the room's step, clear of the hero.
    MovePlatformModel& Platform(float x) {
        auto& platform = Place<MovePlatformModel>("static/MovePlatformModel", "Platform", x, 3.0f);
        platform.StateMachine = machine.get();
        platform.mLabel = "Platform";
        return platform;
    }

    std::unique_ptr<Host::TextAsset> machine = std::make_unique<Host::TextAsset>(IdleMachine);
};

// A steering signal holds the platform still for two of its updates, even in the way it went; a guide's turn
// also says so on its port, a signal does not.
TEST_F(MovePlatformTest, ATurnHoldsThePlatformForTwoUpdates) {
    Load();
    auto& platform = Platform(12.0f);
    Start();
    Listen(platform.ChangeOfDirectionPort, "Changed");
    platform.TurnOn();
    Tick(4);
    std::vector<float> xs;
    platform.OnHighRightPort();
    for (int i = 0; i < 4; ++i) {
        Tick();
        xs.push_back(platform.Position().X);
    }
    // The first step still carries the request made before the signal; the next two do not move it.
    EXPECT_GT(xs[0], 12.0f);
    EXPECT_FLOAT_EQ(xs[1], xs[0]);
    EXPECT_FLOAT_EQ(xs[2], xs[1]);
    EXPECT_GT(xs[3], xs[2]);
    EXPECT_EQ(Ports(), std::vector<std::string>{});
    platform.SetDirection(Direction2::Left);
    Tick();
    EXPECT_EQ(Ports(), std::vector<std::string>{"Changed"});
    EXPECT_EQ(platform.SkipFrames(), 2);
}

// Pressed against the room's right wall, the platform reports the hit from the right every step.
TEST_F(MovePlatformTest, APlatformAgainstAWallReportsTheHitEveryStep) {
    Load();
    auto& platform = Platform(21.5f);
    Start();
    Listen(platform.HitFromRightPort, "Right");
    Listen(platform.HitFromLeftPort, "Left");
    platform.TurnOn();
    Tick(120);
    Ports();
    Tick(10);
    EXPECT_EQ(Ports(), std::vector<std::string>(10, "Right"));
}

// A labelled object on top starts the contact within the deeper strip and ends it only beyond the shallow one;
// without labels to watch, nothing is reported.
TEST_F(MovePlatformTest, ALabelledObjectOnTopStartsAndEndsTheContactWithHysteresis) {
    Load();
    auto& platform = Platform(12.0f);
    platform.mLabels = {"Crate"};
    auto& other = Platform(16.0f);
    auto& crateOwner = Place<Models::Portals::DoorModelEx>("interactive/DoorModelEx", "Crate", 12.0f, 40.0f);
    crateOwner.mLabel = "Crate";
    Start();
    Listen(platform.StartOfContactPort, "Start");
    Listen(platform.EndOfContactPort, "End");
    Listen(other.StartOfContactPort, "Other.Start");
    const float top = platform.Body()->GlobalBounds.MaxY;
    Nodus::Physics::PxBody* crate = level->PxScene()->CreateBody(
        {-0.2f, 0.0f, 0.2f, 0.2f}, {12.0f, top + 0.09f}, {}, Nodus::Physics::PxLayer::Body, &crateOwner);
    struct Height {
        float above;
        std::vector<std::string> heard;
    };
    // Within 0.09375 to start, beyond 1/64 to end.
    const std::vector<Height> heights = {{0.09f, {"Start"}}, {0.014f, {}},        {0.03f, {"End"}},
                                         {0.1f, {}},         {0.08f, {"Start"}}, {0.01f, {}}};
    for (const Height& height : heights) {
        crate->SetPosition({12.0f, top + height.above});
        crate->Update();
        Tick();
        EXPECT_EQ(Ports(), height.heard) << height.above;
    }
    // The other platform watches no labels.
    crate->SetPosition({16.0f, other.Body()->GlobalBounds.MaxY + 0.01f});
    crate->Update();
    Tick(2);
    EXPECT_EQ(Ports(), std::vector<std::string>{"End"});
}

// With the content's machine the platform waits its set-off delay, so the rider can land, then travels at its
// speed without being told to.
TEST_F(MovePlatformTest, TheContentMachineSetsThePlatformOffAfterItsDelay) {
    Load();
    auto& platform = Place<MovePlatformModel>("static/MovePlatformModel", "Platform", 12.0f, 3.0f);
    ASSERT_NE(platform.StateMachine, nullptr);
    Start();
    Tick(60);
    EXPECT_FALSE(platform.Moving());
    EXPECT_FLOAT_EQ(platform.Position().X, 12.0f);
    Tick(40);
    ASSERT_TRUE(platform.Moving());
    const float before = platform.Position().X;
    EXPECT_GT(before, 12.0f);
    Tick(64);
    EXPECT_NEAR(platform.Position().X - before, platform.GetMoveSpeed(), 1e-3f);
    EXPECT_FLOAT_EQ(platform.Position().Y, 3.0f);
}

} // namespace MovePlatformTests
