#include "support/StrategyFixture.h"

#include "game/devtools/TestWalkerModel.h"
#include "game/levelobjects/models/mobs/IDangerous.h"
#include "game/levelobjects/models/mobs/INpc.h"
#include "game/levelobjects/models/strategies/ManagedObjectBehaviorStrategyFlip.h"
#include "nodus/statemachine/SmException.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace StrategyTests {
namespace {

using Assets::Scripts::DevTools::TestWalkerModel;
using Nodus::Flip2;
using Nodus::Orientation2;
using Nodus::Rotation2;

const std::vector<std::string> WalkerBools{"Move",     "Jump",      "ManualMove", "Fly", "Landed", "TopHit",
                                           "Obstacle", "Emptiness", "Danger",     "Npc", "Pushing"};
const Bounds2f WalkerBox(-0.3f, 0.0f, 0.3f, 0.9f);

class Hazard : public TestBlockModel, public Mobs::IDangerous {};
class Character : public TestBlockModel, public Mobs::INpc {};

// A walker whose machine only stores the variables, so a test drives "Move" and "Jump" itself.
class WalkerTest : public StrategyTest {
protected:
    WalkerTest() : mDefinition(Definition(Storage(WalkerBools, {"MoveSpeed"}))) {}

    TestWalkerModel& Walker(const Vector2f& position, Flip2 flip = Flip2::No) {
        auto& walker = Place<TestWalkerModel>("Walker", position, WalkerBox);
        walker.StateMachine = mDefinition.get();
        walker.Walk = false;
        walker.SetOrientation(Orientation2(Rotation2::Angle0, flip));
        return walker;
    }

    static bool Get(TestWalkerModel& walker, const char* name) {
        return walker.Machine().GetBool(name).Get();
    }
    static void Set(TestWalkerModel& walker, const char* name, bool value) {
        walker.Machine().GetBool(name).Set(value);
    }
    static void Walk(TestWalkerModel& walker, float speed = 2.5f) {
        walker.Machine().GetFloat("MoveSpeed").Set(speed);
        Set(walker, "Move", true);
    }
    static Strategies::ManagedObjectBehaviorStrategyFlip& Controller(TestWalkerModel& walker) {
        return *walker.Strategy();
    }

    std::unique_ptr<Host::TextAsset> mDefinition;
};

// On a flat floor the walker moves at its machine's speed along its X axis and lands once, in its first step.
TEST_F(WalkerTest, WalksAtMoveSpeed) {
    Block("Floor", Bounds2f(-2.0f, -1.0f, 12.0f, 0.0f));
    TestWalkerModel& walker = Walker(Vector2f(0.0f, 0.0f));
    BringUp();
    Walk(walker);
    Tick();
    EXPECT_FALSE(Get(walker, "Fly"));
    EXPECT_TRUE(Get(walker, "Landed"));
    Tick(64);
    EXPECT_FALSE(Get(walker, "Landed"));
    EXPECT_NEAR(walker.Position().X, 2.5f, 1e-4f);
    EXPECT_NEAR(walker.Position().Y, 0.0f, 1e-5f);
    ExpectVector(walker.Body()->GlobalSpeed, 2.5f, 0.0f, 1e-4f);
    ExpectVector(Controller(walker).Speed(), 2.5f, -0.153125f, 1e-6f);
    EXPECT_FALSE(Get(walker, "Obstacle"));
    EXPECT_FALSE(Get(walker, "Pushing"));
    EXPECT_FALSE(Get(walker, "Emptiness"));
}

// A ledge up to 0.21 high is climbed without counting as an obstacle (a 0.2 ledge asks for (0.2 + 1/64) x 64
// upwards, which the physics caps at 8 a step); a higher one, or two bodies ahead, block the walker.
TEST_F(WalkerTest, StepsUpLowLedgesAndIsStoppedByHigherOnes) {
    struct Case {
        const char* name;
        std::vector<Bounds2f> ledge;
        bool climbs;
    };
    const Case cases[] = {
        {"0.2", {Bounds2f(1.0f, 0.0f, 4.0f, 0.2f)}, true},
        {"0.22", {Bounds2f(1.0f, 0.0f, 4.0f, 0.22f)}, false},
        {"0.2 in two bodies", {Bounds2f(1.0f, 0.0f, 4.0f, 0.1f), Bounds2f(1.0f, 0.1f, 4.0f, 0.2f)}, false},
    };
    BringUp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Common::Model*> made;
        made.push_back(&Enable(Block("Floor", Bounds2f(-2.0f, -1.0f, 6.0f, 0.0f))));
        for (const Bounds2f& part : c.ledge) made.push_back(&Enable(Block("Ledge", part)));
        TestWalkerModel& walker = Enable(Walker(Vector2f(0.0f, 0.0f)));
        made.push_back(&walker);
        Walk(walker);

        float highestRequest = 0.0f;
        bool everObstacle = false;
        bool everPushing = false;
        for (int step = 0; step < 64; ++step) {
            Tick();
            highestRequest = std::max(highestRequest, Controller(walker).Speed().Y);
            everObstacle = everObstacle || Get(walker, "Obstacle");
            everPushing = everPushing || Get(walker, "Pushing");
        }
        if (c.climbs) {
            EXPECT_NEAR(highestRequest, 13.8f, 1e-4f);
            EXPECT_NEAR(walker.Position().Y, 0.2f, 1e-4f);
            EXPECT_GT(walker.Position().X, 1.5f);
            EXPECT_FALSE(everObstacle);
            EXPECT_FALSE(everPushing);
        } else {
            EXPECT_NEAR(walker.Position().X, 0.7f, 1e-4f);
            EXPECT_NEAR(walker.Position().Y, 0.0f, 1e-5f);
            EXPECT_TRUE(Get(walker, "Obstacle"));
            EXPECT_TRUE(Get(walker, "Pushing"));
            Set(walker, "Move", false);
            Tick();
            EXPECT_FALSE(Get(walker, "Pushing"));
        }
        for (Common::Model* model : made) {
            model->OnManagedDisable();
            level->DestroyObject(&model->sceneObject());
        }
    }
}

// A jump leaves at sqrt(2 x 1.125 x 9.8), reporting the jump and then the fall in its first step; with
// "Jump" held under a low ceiling the head is hit, the walker lands and jumps again 32 steps after the
// last start, never sooner; "Landed" is true in exactly one step of each landing.
TEST_F(WalkerTest, JumpsAtTheStartSpeedAndNoMoreOftenThanAllowed) {
    Block("Floor", Bounds2f(-2.0f, -1.0f, 2.0f, 0.0f));
    Block("Ceiling", Bounds2f(-2.0f, 1.2f, 2.0f, 2.0f));
    TestWalkerModel& walker = Walker(Vector2f(0.0f, 0.0f));
    BringUp();
    std::vector<std::string> events;
    Controller(walker).OnJump.Add([&] { events.push_back("jump"); });
    Controller(walker).OnStartFalling.Add([&] { events.push_back("fall"); });
    Controller(walker).OnLanded.Add([&] { events.push_back("land"); });
    Tick(2);
    EXPECT_NEAR(Controller(walker).JumpingStartSpeed(), 4.695743f, 1e-5f);

    Set(walker, "Jump", true);
    Tick();
    EXPECT_EQ(events, (std::vector<std::string>{"jump", "fall"}));
    EXPECT_NEAR(Controller(walker).LocalSpeed().Y, 4.695743f, 1e-5f);
    ExpectVector(Controller(walker).Speed(), 0.0f, 4.695743f, 1e-5f);
    EXPECT_TRUE(Get(walker, "Fly"));
    EXPECT_TRUE(Controller(walker).InJumpingState());

    std::vector<int> jumpSteps{0};
    bool headHit = false;
    bool landedBefore = false;
    int landedSteps = 0;
    for (int step = 1; step <= 100; ++step) {
        const std::size_t jumps = std::count(events.begin(), events.end(), "jump");
        Tick();
        if (std::count(events.begin(), events.end(), "jump") > static_cast<std::ptrdiff_t>(jumps))
            jumpSteps.push_back(step);
        headHit = headHit || Get(walker, "TopHit");
        const bool landed = Get(walker, "Landed");
        EXPECT_FALSE(landed && landedBefore) << "step " << step;
        if (landed) {
            ++landedSteps;
            EXPECT_FALSE(Get(walker, "Fly"));
        }
        landedBefore = landed;
        EXPECT_LE(walker.Position().Y + 0.9f, 1.2f + 1e-4f);
    }
    EXPECT_TRUE(headHit);
    EXPECT_EQ(jumpSteps, (std::vector<int>{0, 32, 64, 96}));
    EXPECT_EQ(landedSteps, 3);
}

// After walking off an edge a jump is still allowed until the third displayed frame has been counted; a
// walker that never counts frames (a mob) may jump whenever no jump is rising.
TEST_F(WalkerTest, JumpsAfterLeavingAnEdgeWithinTheGrace) {
    struct Case {
        int frames;
        int airborneSteps;
        bool jumps;
    };
    BringUp();
    for (const Case c : {Case{0, 6, true}, Case{2, 1, true}, Case{3, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.frames << " frames, " << c.airborneSteps << " steps");
        auto& floor = Enable(Block("Floor", Bounds2f(-4.0f, -1.0f, 0.5f, 0.0f)));
        TestWalkerModel& walker = Enable(Walker(Vector2f(0.0f, 0.0f)));
        int jumps = 0;
        int falls = 0;
        Controller(walker).OnJump.Add([&] { ++jumps; });
        Controller(walker).OnStartFalling.Add([&] { ++falls; });
        Walk(walker);
        for (int step = 0; step < 64 && falls == 0; ++step) Tick();
        ASSERT_EQ(falls, 1);
        for (int frame = 0; frame < c.frames; ++frame) Controller(walker).ManagedUpdate();
        Tick(c.airborneSteps);
        Set(walker, "Jump", true);
        Tick();
        EXPECT_EQ(jumps, c.jumps ? 1 : 0);
        EXPECT_EQ(Controller(walker).InJumpingState(), c.jumps);
        for (Common::Model* model :
             {static_cast<Common::Model*>(&walker), static_cast<Common::Model*>(&floor)}) {
            model->OnManagedDisable();
            level->DestroyObject(&model->sceneObject());
        }
    }
}

// A mirrored walker faces world left: it probes the floor ahead, and is blocked, on its left.
TEST_F(WalkerTest, AMirroredWalkerSensesToItsLeft) {
    struct Case {
        const char* name;
        Flip2 flip;
        Bounds2f floor;
        bool emptiness;
    };
    const Case cases[] = {
        {"facing right, gap on the right", Flip2::No, Bounds2f(-4.0f, -1.0f, 0.4f, 0.0f), true},
        {"facing left, gap on the right", Flip2::Yes, Bounds2f(-4.0f, -1.0f, 0.4f, 0.0f), false},
        {"facing left, gap on the left", Flip2::Yes, Bounds2f(-0.4f, -1.0f, 4.0f, 0.0f), true},
        {"facing right, gap on the left", Flip2::No, Bounds2f(-0.4f, -1.0f, 4.0f, 0.0f), false},
    };
    BringUp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& floor = Enable(Block("Floor", c.floor));
        TestWalkerModel& walker = Enable(Walker(Vector2f(0.0f, 0.0f), c.flip));
        Tick(2);
        EXPECT_EQ(Get(walker, "Emptiness"), c.emptiness);
        EXPECT_FALSE(Get(walker, "Fly"));
        for (Common::Model* model :
             {static_cast<Common::Model*>(&walker), static_cast<Common::Model*>(&floor)}) {
            model->OnManagedDisable();
            level->DestroyObject(&model->sceneObject());
        }
    }

    Enable(Block("Floor", Bounds2f(-4.0f, -1.0f, 4.0f, 0.0f)));
    Enable(Block("Wall", Bounds2f(-3.0f, 0.0f, -2.0f, 2.0f)));
    TestWalkerModel& walker = Enable(Walker(Vector2f(0.0f, 0.0f), Flip2::Yes));
    Walk(walker);
    Tick(64);
    EXPECT_NEAR(walker.Position().X, -1.7f, 1e-4f);
    EXPECT_TRUE(Get(walker, "Obstacle"));
    EXPECT_TRUE(Get(walker, "Pushing"));
}

// Standing, the walker reports a hazard and a character in its danger probe ahead (nothing behind it);
// airborne it reports neither, nor emptiness.
TEST_F(WalkerTest, SensesHazardsAndCharactersAheadOnlyWhileStanding) {
    struct Case {
        const char* name;
        bool hazard;
        bool character;
        float x;
        float height;
        bool danger;
        bool npc;
    };
    const Case cases[] = {
        {"a hazard ahead", true, false, 0.4f, 0.0f, true, false},
        {"a character ahead", false, true, 0.4f, 0.0f, false, true},
        {"a hazard behind", true, false, -0.6f, 0.0f, false, false},
        {"a hazard ahead, in the air", true, false, 0.4f, 3.0f, false, false},
    };
    BringUp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Common::Model*> made;
        made.push_back(&Enable(Block("Floor", Bounds2f(-4.0f, -1.0f, 4.0f, 0.0f))));
        const Bounds2f box(c.x, c.height, c.x + 0.2f, c.height + 0.3f);
        if (c.hazard) made.push_back(&Enable(Block<Hazard>("Hazard", box)));
        if (c.character) made.push_back(&Enable(Block<Character>("Character", box)));
        TestWalkerModel& walker = Enable(Walker(Vector2f(0.0f, c.height)));
        made.push_back(&walker);
        Tick();
        EXPECT_EQ(Get(walker, "Fly"), c.height > 0.0f);
        EXPECT_EQ(Get(walker, "Danger"), c.danger);
        EXPECT_EQ(Get(walker, "Npc"), c.npc);
        if (c.height > 0.0f) {
            EXPECT_FALSE(Get(walker, "Emptiness"));
        }
        for (Common::Model* model : made) {
            model->OnManagedDisable();
            level->DestroyObject(&model->sceneObject());
        }
    }
}

// A jump from a catapult-as-elevator support gets no jump speed: it only drops the lasting upward speed,
// reports the jump and the fall, and the jump state ends in the same step.
TEST_F(WalkerTest, AJumpFromACatapultTypeSupportOnlyLeavesIt) {
    auto& platform = Block<Platform>("Platform", Bounds2f(-2.0f, -1.0f, 2.0f, 0.0f));
    platform.Type = Strategies::BehaviourType::CatapultAsElevator;
    TestWalkerModel& walker = Walker(Vector2f(0.0f, 0.0f));
    BringUp();
    std::vector<std::string> events;
    Controller(walker).OnJump.Add([&] { events.push_back("jump"); });
    Controller(walker).OnStartFalling.Add([&] { events.push_back("fall"); });
    Tick(2);
    ASSERT_FALSE(Get(walker, "Fly"));

    Set(walker, "Jump", true);
    Tick();
    EXPECT_EQ(events, (std::vector<std::string>{"jump", "fall"}));
    EXPECT_FALSE(Controller(walker).InJumpingState());
    EXPECT_NEAR(Controller(walker).LocalSpeed().Y, -0.153125f, 1e-6f);
    EXPECT_TRUE(Get(walker, "Fly"));
}

// Every variable the controller binds must be in the machine; the enable fails at the first one missing with
// the machine's message. A walk by hand counts as moving.
TEST_F(WalkerTest, MissingVariablesFailTheEnable) {
    BringUp();
    for (const std::string missing : {"MoveSpeed", "Obstacle", "Pushing", "Jump", "ManualMove"}) {
        SCOPED_TRACE(missing);
        std::vector<std::string> bools;
        for (const std::string& name : WalkerBools)
            if (name != missing) bools.push_back(name);
        auto definition =
            Definition(Storage(bools, missing == "MoveSpeed" ? std::vector<std::string>{}
                                                             : std::vector<std::string>{"MoveSpeed"}));
        auto& walker = Place<TestWalkerModel>("Walker", Vector2f(0.0f, 0.0f), WalkerBox);
        walker.StateMachine = definition.get();
        walker.Register(level);
        try {
            walker.OnManagedEnable();
            ADD_FAILURE() << "the enable went through";
        } catch (const Nodus::StateMachine::SmException& error) {
            EXPECT_EQ(std::string(error.what()), "parameter not found: " + missing);
        }
        walker.OnManagedDisable();
        level->DestroyObject(&walker.sceneObject());
    }

    TestWalkerModel& walker = Enable(Walker(Vector2f(0.0f, 0.0f)));
    EXPECT_FALSE(Controller(walker).IsMoving());
    Controller(walker).SetManualMove(true);
    EXPECT_TRUE(Controller(walker).IsMoving());
    EXPECT_FALSE(Get(walker, "Move"));
    EXPECT_TRUE(Get(walker, "ManualMove"));
}

} // namespace
} // namespace StrategyTests
