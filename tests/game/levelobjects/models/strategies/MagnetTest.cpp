/*
 * Runs a magnet step by step through small levels and checks how it crawls, turns, falls and
 * senses its surroundings. Each scenario lists its surroundings as boxes with a kind; the fixture
 * makes enabled blocks of them, then adds a magnet and takes a handle to its state machine. The
 * tests tick the level and compare the machine's variables with the model and its body. The
 * scenarios of a test share one level, so each one removes its magnet and blocks before the next
 * is built.
 */
#include "support/StrategyFixture.h"

#include "game/levelobjects/models/mobs/IDangerous.h"
#include "game/levelobjects/models/mobs/INpc.h"
#include "game/levelobjects/models/mobs/MagnetModel.h"
#include "game/levelobjects/models/strategies/MagnetStrategy.h"
#include "nodus/base/Object.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <gtest/gtest.h>

#include <vector>

namespace StrategyTests {
namespace {

using Mobs::MagnetModel;
using Nodus::Flip2;
using Nodus::Orientation2;
using Nodus::Rotation2;

// Adds nothing but the interface. NpcBlock gets the same layer and box in the sensing test, so the
// marker type is what separates Danger from Npc there.
class DangerousBlock : public TestBlockModel, public Mobs::IDangerous {};
class NpcBlock : public TestBlockModel, public Mobs::INpc {};

// A further target of a machine, so a test reads its variables.
class Reader : public Nodus::Object {};

enum class Kind { Stone, Metal, Dangerous, Npc };

struct Piece {
    Bounds2f box;
    Kind kind;
};

class MagnetTest : public StrategyTest {
protected:
    MagnetTest()
        : mDefinition(Definition(
              Storage({"Fly", "Move", "Danger", "Npc", "Obstacle", "NonMetalSurface", "IsMoving"},
                      {"MoveSpeed", "PhysicalDamage"}))) {}

    // A magnet 0.5 across, centred on its position, crawling at 1.5.
    MagnetModel& Magnet(const Vector2f& position, const Orientation2& orientation) {
        // The bounds are relative to the position: a start at y 0.25 puts the bottom at 0, right
        // on a floor whose top is 0, and the top at 0.5, where the ceilings of the cases begin.
        auto& magnet = Place<MagnetModel>("Magnet", position, Bounds2f(-0.25f, -0.25f, 0.25f, 0.25f));
        magnet.StateMachine = mDefinition.get();
        magnet.PositionedModel::SetOrientation(orientation);
        return magnet;
    }

    // Called after BringUp, hence the Enable around each block. The returned pointers own nothing;
    // they are the list Clear needs to remove the blocks again. A new Kind needs its own case
    // here, or its piece is silently left out.
    std::vector<Common::Model*> Pieces(const std::vector<Piece>& pieces) {
        std::vector<Common::Model*> made;
        for (const Piece& piece : pieces) {
            switch (piece.kind) {
            case Kind::Stone:
                made.push_back(&Enable(Block("Stone", piece.box)));
                break;
            case Kind::Metal:
                made.push_back(&Enable(Block<MetalBlock>("Metal", piece.box)));
                break;
            case Kind::Dangerous:
                made.push_back(&Enable(Block<DangerousBlock>("Dangerous", piece.box, PxLayer::Npc)));
                break;
            case Kind::Npc:
                made.push_back(&Enable(Block<NpcBlock>("Npc", piece.box, PxLayer::Npc)));
                break;
            }
        }
        return made;
    }

    // Enables the magnet and reads its machine through a handle of the test's own.
    MagnetModel& Live(MagnetModel& magnet) {
        Enable(magnet);
        // Replaces the handle of an earlier scenario. Get works only from here until Clear, which
        // empties mHandle.
        mHandle = level->SmScene()->GetMachine(mReader, magnet);
        mHandle->GetBool("Move").Set(true);
        return magnet;
    }
    bool Get(const char* name) { return mHandle->GetBool(name).Get(); }

    // The list has to include the magnet as well as its blocks. The handle is released first, so
    // it does not outlive the model whose machine it reaches; then each model is disabled before
    // the level destroys its object.
    void Clear(std::vector<Common::Model*> models) {
        mHandle.reset();
        for (Common::Model* model : models) {
            model->OnManagedDisable();
            level->DestroyObject(&model->sceneObject());
        }
    }

    std::unique_ptr<Host::TextAsset> mDefinition;
    Reader mReader;
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mHandle;
};

// Just a box, despite the name: the kind given with it decides the material, and two cases use it
// as stone.
const Bounds2f MetalFloor(-4.0f, -1.0f, 4.0f, 0.0f);

// The magnet climbs metal walls ahead (a quarter turn toward them), wraps around metal edges, walks upright
// on any floor, drops off non-metal ceilings and edges, and stops at non-metal obstacles.
TEST_F(MagnetTest, ClimbsAndWrapsOnMetalAndDropsElsewhere) {
    struct Case {
        const char* name;
        std::vector<Piece> pieces;
        Vector2f start;
        Orientation2 orientation;
        // A wall at x 1 is 0.75 from the magnet's front, about 32 steps at 1.5/64 each. That
        // leaves some 48 of 80 steps to climb about 1.1, well below the wall's top at 4.
        int steps;
        // Expected after the last step. At Angle90 the magnet's bottom faces right, as on a wall
        // to its right; at Angle270 it faces left, as on a wall to its left or on the right side
        // of a block it has crawled around.
        Rotation2 sticking;
        // Changes of the sticking orientation on the way.
        int turns;
        // Compared after the last step, whereas obstacle counts if it was set after any step.
        bool fly;
        bool obstacle;
        // Signs of the move along X and Y: -1, 0 (within 0.01) or 1.
        int dx;
        int dy;
    };
    const Orientation2 upright = Orientation2::Default;
    const Orientation2 mirrored(Rotation2::Angle0, Flip2::Yes);
    const Orientation2 hanging(Rotation2::Angle180, Flip2::No);
    const Case cases[] = {
        {"up a metal wall ahead",
         {{MetalFloor, Kind::Metal}, {Bounds2f(1.0f, 0.0f, 2.0f, 4.0f), Kind::Metal}},
         {0.0f, 0.25f},
         upright,
         80,
         Rotation2::Angle90,
         1,
         false,
         false,
         1,
         1},
        {"up a metal wall ahead, mirrored",
         {{MetalFloor, Kind::Metal}, {Bounds2f(-2.0f, 0.0f, -1.0f, 4.0f), Kind::Metal}},
         {0.0f, 0.25f},
         mirrored,
         80,
         Rotation2::Angle270,
         1,
         false,
         false,
         -1,
         1},
        {"around a metal edge",
         {{Bounds2f(-4.0f, -2.0f, 0.5f, 0.0f), Kind::Metal}},
         {0.0f, 0.25f},
         upright,
         60,
         Rotation2::Angle270,
         1,
         false,
         false,
         1,
         -1},
        {"off a stone edge",
         {{Bounds2f(-4.0f, -2.0f, 0.5f, 0.0f), Kind::Stone}},
         {0.0f, 0.25f},
         upright,
         60,
         Rotation2::Angle0,
         0,
         true,
         false,
         1,
         -1},
        {"along a stone floor",
         {{MetalFloor, Kind::Stone}},
         {0.0f, 0.25f},
         upright,
         60,
         Rotation2::Angle0,
         0,
         false,
         false,
         1,
         0},
        // One step of crawl (mirrored by the half turn) before the drop.
        {"under a stone ceiling",
         {{Bounds2f(-4.0f, 0.5f, 4.0f, 1.5f), Kind::Stone}},
         {0.0f, 0.25f},
         hanging,
         10,
         Rotation2::Angle0,
         1,
         true,
         false,
         -1,
         -1},
        {"under a metal ceiling",
         {{Bounds2f(-4.0f, 0.5f, 4.0f, 1.5f), Kind::Metal}},
         {0.0f, 0.25f},
         hanging,
         60,
         Rotation2::Angle180,
         0,
         false,
         false,
         -1,
         0},
        {"against a stone wall",
         {{MetalFloor, Kind::Metal}, {Bounds2f(1.0f, 0.0f, 2.0f, 4.0f), Kind::Stone}},
         {0.0f, 0.25f},
         upright,
         80,
         Rotation2::Angle0,
         0,
         false,
         true,
         1,
         0},
        {"against stone under metal",
         {{MetalFloor, Kind::Metal},
          {Bounds2f(1.0f, 0.0f, 2.0f, 0.25f), Kind::Stone},
          {Bounds2f(1.0f, 0.25f, 2.0f, 4.0f), Kind::Metal}},
         {0.0f, 0.25f},
         upright,
         80,
         Rotation2::Angle90,
         1,
         false,
         false,
         1,
         1},
        {"falling",
         {{MetalFloor, Kind::Stone}},
         {0.0f, 4.0f},
         upright,
         20,
         Rotation2::Angle0,
         0,
         true,
         false,
         0,
         -1},
    };
    BringUp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Common::Model*> made = Pieces(c.pieces);
        MagnetModel& magnet = Live(Magnet(c.start, c.orientation));
        made.push_back(&magnet);
        bool everObstacle = false;
        int turns = 0;
        Rotation2 sticking = magnet.StickingOrientation();
        for (int step = 0; step < c.steps; ++step) {
            Tick();
            everObstacle = everObstacle || Get("Obstacle");
            // Compared with the previous step, so a turn there and back counts as two, though the
            // final orientation would not show it.
            if (magnet.StickingOrientation() != sticking) ++turns;
            sticking = magnet.StickingOrientation();
        }
        EXPECT_EQ(magnet.StickingOrientation(), c.sticking);
        EXPECT_EQ(turns, c.turns);
        EXPECT_EQ(magnet.IsFlying(), c.fly);
        EXPECT_EQ(Get("Fly"), c.fly);
        EXPECT_EQ(everObstacle, c.obstacle);
        // Only the sticking orientation turns: the body keeps the one it started with, even when
        // the magnet ends up on a wall.
        EXPECT_EQ(magnet.Body()->Orientation(), c.orientation);
        const Vector2f moved = magnet.Position() - c.start;
        // One step of crawl is 1.5/64, about 0.023 and so above the 0.01 limit: the single step
        // under the stone ceiling still counts as a move to the left.
        const auto sign = [](float value) { return value > 0.01f ? 1 : (value < -0.01f ? -1 : 0); };
        EXPECT_EQ(sign(moved.X), c.dx) << moved.X;
        EXPECT_EQ(sign(moved.Y), c.dy) << moved.Y;
        Clear(made);
    }
}

// Crawling from metal onto stone reports the non-metal surface in the one step the bottom stops being only
// metal; the danger probe reports hazards and characters ahead, and a reversed crawl goes the other way.
TEST_F(MagnetTest, SensesSurfacesAndWhatLiesAhead) {
    BringUp();
    {
        std::vector<Common::Model*> made = Pieces({{Bounds2f(-4.0f, -1.0f, 1.0f, 0.0f), Kind::Metal},
                                                   {Bounds2f(1.0f, -1.0f, 4.0f, 0.0f), Kind::Stone}});
        MagnetModel& magnet = Live(Magnet(Vector2f(0.0f, 0.25f), Orientation2::Default));
        made.push_back(&magnet);
        std::vector<int> reported;
        for (int step = 1; step <= 100; ++step) {
            Tick();
            if (Get("NonMetalSurface")) reported.push_back(step);
        }
        // Ends the test unless there is exactly one report, since front() on an empty vector is
        // undefined.
        ASSERT_EQ(reported.size(), 1u);
        // 0.75 to go at 1.5 per second: the front edge passes the seam in the 34th step's physics.
        EXPECT_EQ(reported.front(), 34);
        // 100 steps cover at most about 2.34, so passing 2 shows that the crawl went on over the
        // stone.
        EXPECT_GT(magnet.Position().X, 2.0f);
        EXPECT_FALSE(magnet.IsFlying());
        Clear(made);
    }
    for (const Kind kind : {Kind::Dangerous, Kind::Npc}) {
        SCOPED_TRACE(kind == Kind::Dangerous ? "a hazard" : "a character");
        std::vector<Common::Model*> made =
            Pieces({{MetalFloor, Kind::Metal}, {Bounds2f(0.3f, 0.0f, 0.8f, 0.5f), kind}});
        MagnetModel& magnet = Live(Magnet(Vector2f(0.0f, 0.25f), Orientation2::Default));
        made.push_back(&magnet);
        // The block begins 0.05 ahead of the magnet's front (0.3 against 0.25) and two steps cover
        // at most 0.047, so it is sensed before contact.
        Tick(2);
        EXPECT_EQ(Get("Danger"), kind == Kind::Dangerous);
        EXPECT_EQ(Get("Npc"), kind == Kind::Npc);
        // Ten steps back cover up to 0.23, more than the 0.047 at most gained before, so X ends
        // below 0.
        magnet.ChangeDirectionOnEnter();
        EXPECT_EQ(magnet.MovingDirection(), Flip2::Yes);
        Tick(10);
        EXPECT_FALSE(Get("Danger"));
        EXPECT_FALSE(Get("Npc"));
        EXPECT_LT(magnet.Position().X, 0.0f);
        Clear(made);
    }
}

} // namespace
} // namespace StrategyTests
