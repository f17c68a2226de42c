/*
 * Builds small worlds by hand, runs single simulation steps on them and checks where the bodies
 * end up, which sides they report as hit and what speed they report. Each case gets a fresh
 * PxWorld: bodies are placed first, speeds are requested next, and w.Step() then applies them. A
 * step multiplies speed by 1/64 and caps a request at 8 per axis, so a full-speed move is 0.125,
 * the distance behind many expected positions. Hits() strings read right, top, left, bottom, with
 * a dash for a side that was not hit.
 */
#include "PxTestSupport.h"

#include "nodus/physics/FilterType.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace PxTest {
namespace {

// Requests accumulate on the body and the cap of 8 per axis is applied once, to their sum.
// OppositeRequests pins that order down: -9 + 2 = -7 moves the body by -7/64, while capping each
// request first would give -8 + 2 = -6.
TEST(PxStep, RequestsAddUpBeforeTheClamp) {
    struct Case {
        std::string name;
        std::vector<Vector2f> requests;
        Vector2f moved;
        Vector2f speed;
    };
    const std::vector<Case> cases{
        {"EachAxisClamped", {{10.0f, -20.0f}}, {0.125f, -0.125f}, {8.0f, -8.0f}},
        {"SumThenClamp", {{5.0f, 0.0f}, {5.0f, 0.0f}}, {0.125f, 0.0f}, {8.0f, 0.0f}},
        {"OppositeRequests", {{-9.0f, 0.0f}, {2.0f, 0.0f}}, {-7.0f / 64.0f, 0.0f}, {-7.0f, 0.0f}},
        {"BelowTheLimit", {{3.0f, 1.0f}}, {3.0f / 64.0f, 1.0f / 64.0f}, {3.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PxWorld w;
        PxBody* body = w.Solid(Bounds2f(0.0f, 0.0f, 1.0f, 1.0f), PxLayer::Hero);
        for (const Vector2f& request : c.requests) body->AddGlobalSpeed(request);
        w.Step();
        ExpectVector(body->Position(), c.moved.X, c.moved.Y, 1e-6f);
        ExpectVector(body->GlobalSpeed, c.speed.X, c.speed.Y);
        // The step uses up the request, so a body that should keep moving has to be asked again
        // before the next step.
        ExpectVector(body->UserGlobalSpeed, 0.0f, 0.0f, 0.0f);
        EXPECT_EQ(Hits(body), "----");
    }
}

// The fall asks for 0.125 but the floor is only 0.05 below. The box is set flush on it, and the
// reported speed comes from the distance really covered: 0.05 * 64 = 3.2 downwards instead of 8.
TEST(PxStep, LandsFlushOnAFloorWithTheShortenedFall) {
    PxWorld w;
    w.Floor(-1, 2);
    PxBody* body = w.Solid(Bounds2f(0.0f, 0.05f, 1.0f, 1.05f), PxLayer::Hero);
    body->AddGlobalSpeed(Vector2f(0.0f, -8.0f));
    w.Step();
    EXPECT_FLOAT_EQ(body->GlobalBounds.MinY, 0.0f);
    ExpectVector(body->GlobalSpeed, 0.0f, -3.2f);
    EXPECT_EQ(Hits(body), "---B");

    // Standing on it, gravity moves nothing and keeps the floor flag.
    body->AddGlobalSpeed(Vector2f(0.0f, -8.0f));
    w.Step();
    EXPECT_FLOAT_EQ(body->GlobalBounds.MinY, 0.0f);
    ExpectVector(body->GlobalSpeed, 0.0f, 0.0f);
    EXPECT_EQ(Hits(body), "---B");
}

// The move aims for (0.125, -0.125), with the wall 0.05 away and the floor already touching. The
// wall can only be cleared along X and the floor cells along Y, so both axes are corrected in one
// step: X keeps 0.05, reported as 0.05 * 64 = 3.2, and Y keeps nothing.
TEST(PxStep, WalkingIntoAWallOverTwoFloorCellsCorrectsBothAxes) {
    PxWorld w;
    w.Floor(0, 2);
    w.Solid(Bounds2f(2.0f, 0.0f, 3.0f, 1.0f), PxLayer::Walls);
    PxBody* body = w.Solid(Bounds2f(0.95f, 0.0f, 1.95f, 1.0f), PxLayer::Hero);
    body->AddGlobalSpeed(Vector2f(8.0f, -8.0f));
    w.Step();
    EXPECT_NEAR(body->GlobalBounds.MaxX, 2.0f, 1e-5f);
    EXPECT_NEAR(body->GlobalBounds.MinY, 0.0f, 1e-6f);
    EXPECT_EQ(Hits(body), "R--B");
    ExpectVector(body->GlobalSpeed, 3.2f, 0.0f);
}

// At the target the box's upper right corner is at (1.125, 1.125), so a wall's offset is that
// point minus the wall's corner. A single blocker is cleared along its smaller offset, or along X
// when they are equal, and the other axis keeps its full 0.125.
TEST(PxStep, DiagonalOffsetsCorrectOneAxis) {
    struct Case {
        std::string name;
        // Lower-left corners of unit walls; moving (0.125, 0.125), each gives the offset noted.
        std::vector<Vector2f> blockers;
        Vector2f position;
        std::string hits;
    };
    // In the tied case one wall favours Y and the other X. The largest offsets are 0.05 in X and
    // 0.04 in Y, so Y is corrected: 0.125 - 0.04 = 0.085. The box's top is then at 1.085, which
    // clears both walls.
    const std::vector<Case> cases{
        {"SmallerY", {{1.075f, 1.095f}}, {0.125f, 0.095f}, "-T--"},      // (0.05, 0.03)
        {"EqualPrefersX", {{1.085f, 1.085f}}, {0.085f, 0.125f}, "R---"}, // (0.04, 0.04)
        // (0.05, 0.03) and (0.02, 0.04): the counts tie, so X with the larger maximum gives way.
        {"TiedCountsYieldTheLargerAxis", {{1.075f, 1.095f}, {1.105f, 1.085f}}, {0.125f, 0.085f}, "-T--"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PxWorld w;
        for (const Vector2f& corner : c.blockers)
            w.Solid(Bounds2f(corner.X, corner.Y, corner.X + 1.0f, corner.Y + 1.0f), PxLayer::Walls);
        PxBody* body = w.Solid(Bounds2f(0.0f, 0.0f, 1.0f, 1.0f), PxLayer::Hero);
        body->AddGlobalSpeed(Vector2f(8.0f, 8.0f));
        w.Step();
        ExpectVector(body->Position(), c.position.X, c.position.Y, 1e-5f);
        EXPECT_EQ(Hits(body), c.hits);
    }
}

// The gap is 0.1 and the move 0.125, so the boxes would overlap by 0.025. A mover of higher rank
// keeps its 0.125 and shoves the other to 1.125; otherwise it stops at 0.1. A pushed body flags
// the side it was pushed from, while the body that pushes flags nothing.
TEST(PxStep, RankDecidesBetweenPushingAndBeingStopped) {
    struct Case {
        std::string name;
        PxLayer mover;
        PxLayer other;
        float otherSpeed;
        float moverX;
        float otherX;
        std::string moverHits;
        std::string otherHits;
    };
    // Adding Hero to Npc is enough to outrank plain Npc, but adding Effects to Hero does not lift
    // it past Npc. When two equal movers meet, the first takes the whole gap of 0.1 and the
    // second, finding it closed, stays at 1.1; both report a hit.
    const std::vector<Case> cases{
        {"HigherPushes", PxLayer::Cargo, PxLayer::Hero, 0.0f, 0.125f, 1.125f, "----", "--L-"},
        {"EqualBlocks", PxLayer::Hero, PxLayer::Hero, 0.0f, 0.1f, 1.1f, "R---", "----"},
        {"LowerIsStopped", PxLayer::Hero, PxLayer::Cargo, 0.0f, 0.1f, 1.1f, "R---", "----"},
        {"SeveralBitsOutrank", PxLayer::Hero | PxLayer::Npc, PxLayer::Npc, 0.0f, 0.125f, 1.125f, "----",
         "--L-"},
        {"LowBitsDoNotAddUp", PxLayer::Hero | PxLayer::Effects, PxLayer::Npc, 0.0f, 0.1f, 1.1f, "R---",
         "----"},
        {"EqualMoversStopEachOther", PxLayer::Hero, PxLayer::Hero, -8.0f, 0.1f, 1.1f, "R---", "--L-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PxWorld w;
        PxBody* mover = w.Solid(Bounds2f(0.0f, 0.0f, 1.0f, 1.0f), c.mover);
        PxBody* other = w.Solid(Bounds2f(1.1f, 0.0f, 2.1f, 1.0f), c.other);
        mover->AddGlobalSpeed(Vector2f(8.0f, 0.0f));
        // Even a zero request marks a body for the step, so a body meant to be at rest gets no
        // request at all.
        if (c.otherSpeed != 0.0f) other->AddGlobalSpeed(Vector2f(c.otherSpeed, 0.0f));
        w.Step();
        EXPECT_NEAR(mover->Position().X, c.moverX, 1e-5f);
        EXPECT_NEAR(other->Position().X, c.otherX, 1e-5f);
        EXPECT_EQ(Hits(mover), c.moverHits);
        EXPECT_EQ(Hits(other), c.otherHits);
    }
}

// Cargo outranks Hero, so a hero moving on its own would be stopped by it. The push hands on the
// rank of the body that started it, and the lift's rank is enough to move both.
TEST(PxStep, PushChainCarriesTheFirstMoversRank) {
    PxWorld w;
    PxBody* lift = w.Solid(Bounds2f(0.0f, 0.0f, 1.0f, 1.0f), PxLayer::Elevators);
    PxBody* hero = w.Solid(Bounds2f(0.0f, 1.0f, 1.0f, 2.0f), PxLayer::Hero);
    PxBody* cargo = w.Solid(Bounds2f(0.0f, 2.0f, 1.0f, 3.0f), PxLayer::Cargo);
    lift->AddGlobalSpeed(Vector2f(0.0f, 8.0f));
    w.Step();
    // The hero alone could not move the cargo; carried by the lift it lifts it.
    EXPECT_FLOAT_EQ(lift->Position().Y, 0.125f);
    EXPECT_FLOAT_EQ(hero->Position().Y, 1.125f);
    EXPECT_FLOAT_EQ(cargo->Position().Y, 2.125f);
    EXPECT_EQ(Hits(lift), "----");
    EXPECT_EQ(Hits(hero), "---B");
    EXPECT_EQ(Hits(cargo), "---B");
    // The cargo asked for no speed; what it reports is its displacement, 0.125 * 64 = 8.
    ExpectVector(cargo->GlobalSpeed, 0.0f, 8.0f);
}

// The lift outranks the cargo and first tries to push it, but the wall above leaves the cargo no
// room. Looking again, the lift finds the cargo still in its way and has to treat it as a blocker,
// so neither moves. Without that second look the lift would end up 0.125 inside the cargo.
TEST(PxStep, HeldBackBodyBlocksTheMoverOnTheSecondLook) {
    PxWorld w;
    PxBody* lift = w.Solid(Bounds2f(0.0f, 0.0f, 1.0f, 1.0f), PxLayer::Elevators);
    PxBody* cargo = w.Solid(Bounds2f(0.0f, 1.0f, 1.0f, 2.0f), PxLayer::Cargo);
    w.Solid(Bounds2f(0.0f, 2.0f, 1.0f, 3.0f), PxLayer::Walls);
    lift->AddGlobalSpeed(Vector2f(0.0f, 8.0f));
    w.Step();
    EXPECT_FLOAT_EQ(lift->Position().Y, 0.0f);
    EXPECT_FLOAT_EQ(cargo->Position().Y, 1.0f);
    EXPECT_EQ(Hits(lift), "-T--");
    // The cargo is flagged on both sides: at the top by the wall and at the bottom by the lift
    // pressing on it.
    EXPECT_EQ(Hits(cargo), "-T-B");
    // The squeezed cargo is the crush chain above the lift; the wall ends it.
    EXPECT_EQ(Ids(lift->Scene()->HitCast(lift, nullptr, Direction2::Top)),
              std::vector<std::int32_t>{cargo->Id});
}

// A filter decides first whether a pair collides at all, whichever of the two is the compensator,
// and rank matters only for pairs it lets through. So 0.125 with the other body still at 1.1 means
// the mover went through, 0.1 means it was stopped, and 1.125 for the other body means it was
// pushed.
TEST(PxStep, CompensatorsCollideOnlyWithWhatTheirFilterAccepts) {
    struct Case {
        std::string name;
        // Makes the mover at (0, 0, 1, 1) and the other body at (1.1, 0, 2.1, 1).
        std::function<std::pair<PxBody*, PxBody*>(PxWorld&)> build;
        float moverX;
        float otherX;
    };
    // These are static so that they outlive each world whose bodies point to them.
    static FilterType<Crate> cratesOnly;
    static Crate crate("crate");
    static Lamp lamp("lamp");
    const Bounds2f moverBox(0.0f, 0.0f, 1.0f, 1.0f);
    const Bounds2f otherBox(1.1f, 0.0f, 2.1f, 1.0f);
    const std::vector<Case> cases{
        {"RejectedMoverPassesThrough",
         [&](PxWorld& w) {
             // The braces evaluate their elements from left to right, so the mover is created
             // before the other body.
             return std::pair{w.Solid(moverBox, PxLayer::Hero, &lamp),
                              w.Compensator(otherBox, PxLayer::Walls, &cratesOnly)};
         },
         0.125f, 1.1f},
        {"AcceptedMoverIsStopped",
         [&](PxWorld& w) {
             return std::pair{w.Solid(moverBox, PxLayer::Hero, &crate),
                              w.Compensator(otherBox, PxLayer::Walls, &cratesOnly)};
         },
         0.1f, 1.1f},
        {"AcceptedMoverPushesLowerRank",
         [&](PxWorld& w) {
             return std::pair{w.Solid(moverBox, PxLayer::Hero, &crate),
                              w.Compensator(otherBox, PxLayer::Effects, &cratesOnly)};
         },
         0.125f, 1.125f},
        {"CompensatorWithoutFilterPassesThrough",
         [&](PxWorld& w) {
             // A compensator with a null filter accepts nobody, so even Walls, which would stop a
             // solid hero, do not hold it.
             return std::pair{w.Compensator(moverBox, PxLayer::Hero, nullptr),
                              w.Solid(otherBox, PxLayer::Walls, &crate)};
         },
         0.125f, 1.1f},
        {"MovingCompensatorStopsAtWhatItAccepts",
         [&](PxWorld& w) {
             return std::pair{w.Compensator(moverBox, PxLayer::Hero, &cratesOnly),
                              w.Solid(otherBox, PxLayer::Walls, &crate)};
         },
         0.1f, 1.1f},
        {"MovingCompensatorPassesWhatItRejects",
         [&](PxWorld& w) {
             return std::pair{w.Compensator(moverBox, PxLayer::Hero, &cratesOnly),
                              w.Solid(otherBox, PxLayer::Walls, &lamp)};
         },
         0.125f, 1.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PxWorld w;
        auto [mover, other] = c.build(w);
        mover->AddGlobalSpeed(Vector2f(8.0f, 0.0f));
        w.Step();
        EXPECT_NEAR(mover->Position().X, c.moverX, 1e-5f);
        EXPECT_NEAR(other->Position().X, c.otherX, 1e-5f);
    }
}

// Shared edges must not count as hits, or a body standing on the floor could not slide and one
// beside a wall could not rise. The last case sinks the box 0.00005 into the floor, which is still
// treated as touching: it is neither lifted out nor flagged.
TEST(PxStep, TouchingIsNoContact) {
    struct Case {
        std::string name;
        Bounds2f body;
        Vector2f speed;
        Vector2f position;
    };
    const std::vector<Case> cases{
        {"SlidesAlongTheFloor", {0.0f, 0.0f, 1.0f, 1.0f}, {8.0f, 0.0f}, {0.125f, 0.0f}},
        {"RisesAlongTheWall", {2.0f, 0.0f, 3.0f, 1.0f}, {0.0f, 8.0f}, {2.0f, 0.125f}},
        {"OverlapBelowTolerance", {0.0f, -0.00005f, 1.0f, 0.99995f}, {8.0f, 0.0f}, {0.125f, -0.00005f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PxWorld w;
        w.Floor(-1, 5);
        w.Solid(Bounds2f(3.0f, 0.0f, 4.0f, 3.0f), PxLayer::Walls);
        PxBody* body = w.Solid(c.body, PxLayer::Hero);
        body->AddGlobalSpeed(c.speed);
        w.Step();
        // The tolerance of 1e-6 is finer than the 0.00005 overlap, so lifting the box out of the
        // floor would fail here.
        ExpectVector(body->Position(), c.position.X, c.position.Y, 1e-6f);
        EXPECT_EQ(Hits(body), "----");
    }
}

// A body that already overlaps a higher rank is not held by it and may leave in either direction.
// A lower rank is pushed clear of the hero's final box: with the hero's right edge at 1.125, the
// other body goes from 0.5 to 1.125. That is 0.625 in one step, so a push is not bound by the
// 0.125 limit on requests.
TEST(PxStep, OverlapsFromBeforeTheMove) {
    struct Case {
        std::string name;
        PxLayer other;
        float speed;
        float heroX;
        float otherX;
    };
    // The hero at (0, 0, 1, 1) overlaps the other body at (0.5, 0, 1.5, 1) by half its width.
    const std::vector<Case> cases{
        {"InsideHigherRankMovesOn", PxLayer::Walls, 8.0f, 0.125f, 0.5f},
        {"InsideHigherRankMovesBack", PxLayer::Walls, -8.0f, -0.125f, 0.5f},
        {"LowerRankPushedOutOfTheSweep", PxLayer::Effects, 8.0f, 0.125f, 1.125f},
        {"LowerRankPushedOutWithoutAMove", PxLayer::Effects, 0.0f, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PxWorld w;
        PxBody* other = w.Solid(Bounds2f(0.5f, 0.0f, 1.5f, 1.0f), c.other);
        PxBody* hero = w.Solid(Bounds2f(0.0f, 0.0f, 1.0f, 1.0f), PxLayer::Hero);
        // A request of zero still matters here: it makes the hero take part in the step, which is
        // what pushes the other body out to 1.0.
        hero->AddGlobalSpeed(Vector2f(c.speed, 0.0f));
        w.Step();
        EXPECT_NEAR(hero->Position().X, c.heroX, 1e-6f);
        EXPECT_NEAR(other->Position().X, c.otherX, 1e-6f);
        EXPECT_EQ(Hits(hero), "----");
    }
}

// The lift moves 0.125 and takes the first box to 1.125, whose right edge at 2.125 then pushes the
// second from 1.5 to 2.125. The two boxes overlap from the start, so if the second could push back
// on the first, the chain would turn on itself.
TEST(PxStep, PushedBodiesThatOverlapEachOtherDoNotPushBack) {
    PxWorld w;
    PxBody* lift = w.Solid(Bounds2f(0.0f, 0.0f, 1.0f, 1.0f), PxLayer::Elevators);
    PxBody* first = w.Solid(Bounds2f(1.0f, 0.0f, 2.0f, 1.0f), PxLayer::Cargo);
    PxBody* second = w.Solid(Bounds2f(1.5f, 0.0f, 2.5f, 1.0f), PxLayer::Cargo);
    lift->AddGlobalSpeed(Vector2f(8.0f, 0.0f));
    w.Step();
    // The second box meets the first, which is still being pushed, as a blocker it moves away from.
    EXPECT_FLOAT_EQ(lift->Position().X, 0.125f);
    EXPECT_FLOAT_EQ(first->Position().X, 1.125f);
    EXPECT_FLOAT_EQ(second->Position().X, 2.125f);
    EXPECT_EQ(Hits(first), "--L-");
    EXPECT_EQ(Hits(second), "--L-");

    // Nothing stays marked: the next push goes through the chain again.
    lift->AddGlobalSpeed(Vector2f(8.0f, 0.0f));
    w.Step();
    EXPECT_FLOAT_EQ(lift->Position().X, 0.25f);
    EXPECT_FLOAT_EQ(first->Position().X, 1.25f);
}

// Update(false) is a held step: it must leave positions, pending requests and cast results as they
// were and report no contacts. The request then takes effect in the next working step.
TEST(PxStep, HeldStepMovesNothingAndKeepsResults) {
    PxWorld w;
    PxBody* body = w.Solid(Bounds2f(0.0f, 0.0f, 1.0f, 1.0f), PxLayer::Hero);
    w.Trigger(Bounds2f(0.0f, 0.0f, 2.0f, 1.0f));
    body->AddGlobalSpeed(Vector2f(8.0f, 0.0f));
    // This is a reference to a list that the next working step empties, as checked below, so
    // results needed for longer have to be copied.
    const PxScene::BodyList& found = w.scene.AreaCast(Bounds2f(0.0f, 0.0f, 1.0f, 1.0f), nullptr);
    ASSERT_EQ(found.size(), 2u);

    w.scene.Update(false);
    EXPECT_EQ(body->Position().X, 0.0f);
    ExpectVector(body->UserGlobalSpeed, 8.0f, 0.0f, 0.0f);
    EXPECT_EQ(found.size(), 2u);
    EXPECT_TRUE(w.contacts.empty());

    w.Step();
    EXPECT_FLOAT_EQ(body->Position().X, 0.125f);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(w.contacts.size(), 2u);
}

TEST(PxStep, OnlyMarkedBodiesTakePart) {
    struct Case {
        std::string name;
        // Applied once before the first step; the two flags below are what the body must show
        // right after it.
        std::function<void(PxBody*)> mark;
        bool listed;
        bool changes;
    };
    // A request of zero marks the body just as a real one does. Set() is the exception: it writes
    // box, position and orientation directly and leaves the body unmarked.
    const std::vector<Case> cases{
        {"Unmarked", [](PxBody*) {}, false, false},
        {"SpeedRequest", [](PxBody* b) { b->AddGlobalSpeed(Vector2f::Zero); }, true, true},
        {"LocalSpeedRequest", [](PxBody* b) { b->AddLocalSpeed(Vector2f(1.0f, 0.0f)); }, true, true},
        {"Update", [](PxBody* b) { b->Update(); }, true, true},
        {"Position", [](PxBody* b) { b->SetPosition(Vector2f(0.5f, 0.0f)); }, true, true},
        {"Layer", [](PxBody* b) { b->SetLayer(PxLayer::Cargo | PxLayer::Body); }, true, true},
        {"Transparent", [](PxBody* b) { b->SetTransparent(PxTransparent::Top); }, true, true},
        {"DirectSet", [](PxBody* b) { b->Set(b->LocalBounds(), b->Position(), b->Orientation()); }, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PxWorld w;
        PxBody* body = w.Solid(Bounds2f(0.0f, 0.0f, 1.0f, 1.0f), PxLayer::Hero);
        c.mark(body);
        EXPECT_EQ(body->InUpdateList(), c.listed);
        EXPECT_EQ(body->Changes, c.changes);
        w.Step();
        // It leaves at the first step that finds it unchanged.
        EXPECT_EQ(body->InUpdateList(), c.listed);
        // The first step clears the change flag but keeps the body listed; only the second step,
        // finding no new change, drops it.
        EXPECT_FALSE(body->Changes);
        w.Step();
        EXPECT_FALSE(body->InUpdateList());
    }
}

} // namespace
} // namespace PxTest
