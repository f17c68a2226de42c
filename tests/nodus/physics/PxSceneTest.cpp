/*
 * Checks how a PxScene makes, lists and destroys bodies, and what state it is left in when a step
 * is refused something or cut short by an exception. The tests build a fresh world or scene of
 * their own, so ids start at 1 and counts can be compared exactly. Bodies are placed, a step or a
 * cast is run, and the outcome is read from cell lists, the reference count and the pools'
 * counters. Creation and destruction belong between steps; the scene's own Dispose may come before
 * its last body goes.
 */
#include "PxTestSupport.h"

#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxFilter.h"

#include "AllocCounter.h"

#include <cstdint>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace PxTest {
namespace PxSceneTests {
namespace {

const Bounds2f kUnit(0.0f, 0.0f, 1.0f, 1.0f);

TEST(PxScene, IdsGrowInCreationOrderAndAreNeverReused) {
    PxWorld w;
    PxBody* first = w.Solid(kUnit, PxLayer::Hero);
    PxBody* second = w.Solid(kUnit, PxLayer::Hero);
    EXPECT_EQ(first->Id, 1);
    EXPECT_EQ(second->Id, 2);
    // DestroyBody takes the pointer by reference and clears it, so this copy is what remains for
    // showing that the third body gets the same object back. An address therefore does not
    // identify a body over time; its Id does.
    PxBody* object = first;
    w.scene.DestroyBody(first);
    EXPECT_EQ(first, nullptr);
    PxBody* third = w.Solid(kUnit, PxLayer::Hero);
    EXPECT_EQ(third, object);
    EXPECT_EQ(third->Id, 3);
    EXPECT_EQ(Ids(w.scene.Bodies()), (std::vector<std::int32_t>{2, 3}));
}

// The changes are tried from a trigger's callback, which runs in the middle of the step. Both
// exceptions are caught there, so the step itself runs to its end.
TEST(PxScene, StructuralChangesInsideTheStepFailWithTheirMessages) {
    PxWorld w;
    PxBody* victim = w.Solid(Bounds2f(5.0f, 5.0f, 6.0f, 6.0f), PxLayer::Hero);
    w.Solid(kUnit, PxLayer::Hero);
    std::vector<std::string> messages;
    bool inside = false;
    w.scene.CreateTrigger(
        Bounds2f(0.0f, 0.0f, 2.0f, 2.0f), Vector2f::Zero, Orientation2::Default,
        [&](PxBody*, PxBody*, PxContact contact) {
            // Only the body at the origin lies in the trigger's box, the victim being at 5,5, so
            // there is one Begin and exactly two messages, creation first.
            if (contact != PxContact::Begin) return;
            inside = w.scene.InsideUpdate();
            try {
                w.Solid(kUnit, PxLayer::Hero);
            } catch (const InvalidOperationException& e) {
                messages.push_back(e.what());
            }
            try {
                // A copy goes in, because a destruction that succeeded would clear the pointer,
                // and victim is still read after the step.
                PxBody* doomed = victim;
                w.scene.DestroyBody(doomed);
            } catch (const InvalidOperationException& e) {
                messages.push_back(e.what());
            }
        },
        nullptr);
    const std::int32_t ref = w.scene.Ref();
    w.Step();
    EXPECT_TRUE(inside);
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "you cannot create and destroy an object inside a function Update",
                            "You cannot create and destroy an object inside a function Update."}));
    EXPECT_FALSE(w.scene.InsideUpdate());
    EXPECT_EQ(victim->Id, 1);
    EXPECT_EQ(w.scene.Ref(), ref);
    // The victim, the unit body and the trigger took 1 to 3. The refused creation used up no id,
    // so the next is 4.
    EXPECT_EQ(w.Solid(kUnit, PxLayer::Hero)->Id, 4);
}

// A filter that fails on demand, to cut a step short in the middle of a push.
class FailingFilter : public PxFilter {
public:
    bool fail = true;
    // False lets the body through: once fail is off, the cargo's top rises from 2.0 to 2.125, into
    // the compensator's box.
    bool Compare(const PxBody*) const override {
        if (fail) throw std::runtime_error("filter failed");
        return false;
    }
};

TEST(PxScene, AFailingCallbackLeavesTheSceneUsable) {
    PxWorld w;
    bool fail = true;
    PxBody* trigger = w.scene.CreateTrigger(
        kUnit, Vector2f::Zero, Orientation2::Default,
        [&](PxBody*, PxBody*, PxContact) {
            if (fail) throw std::runtime_error("callback failed");
        },
        nullptr);
    PxBody* body = w.Solid(Bounds2f(0.2f, 0.2f, 0.8f, 0.8f), PxLayer::Hero);
    // The callback's exception travels out through Step, so the inside-update mark has to be
    // cleared on the way out. If it stayed set, the creation and destruction that follow would be
    // refused.
    EXPECT_THROW(w.Step(), std::runtime_error);
    EXPECT_FALSE(w.scene.InsideUpdate());

    PxBody* extra = w.Solid(Bounds2f(4.0f, 0.0f, 5.0f, 1.0f), PxLayer::Hero);
    w.scene.DestroyBody(extra);
    // The callback holds this flag by reference. It is cleared before the next step and the
    // destruction, as contact reports during either would throw again.
    fail = false;
    trigger->Update();
    w.Step();
    w.scene.DestroyBody(body);
    EXPECT_TRUE(trigger->TriggerContacts().IsEmpty());
    w.scene.DestroyBody(trigger);
    w.scene.Dispose();
    // The bodies gave up their references when destroyed and Dispose gives up the scene's own,
    // which leaves none.
    EXPECT_EQ(w.scene.Ref(), 0);
}

TEST(PxScene, AFailingFilterInsideAPushLeavesNoMarksOrListsBehind) {
    PxWorld w;
    FailingFilter filter;
    PxBody* lift = w.Solid(kUnit, PxLayer::Elevators);
    PxBody* cargo = w.Solid(Bounds2f(0.0f, 1.0f, 1.0f, 2.0f), PxLayer::Cargo);
    // Met only by the pushed cargo, two frames deep.
    w.Compensator(Bounds2f(0.0f, 2.0f, 1.0f, 3.0f), PxLayer::Walls, &filter);
    lift->AddGlobalSpeed(Vector2f(0.0f, 8.0f));
    EXPECT_THROW(w.Step(), std::runtime_error);
    EXPECT_FALSE(w.scene.InsideUpdate());
    // The exception unwinds through nested pushes that have borrowed lists from these pools. A
    // list not handed back on that path would still count as busy.
    EXPECT_EQ(w.scene.AllocatorAreaCastLists().Busy(), 0);
    EXPECT_EQ(w.scene.AllocatorOffsetLists().Busy(), 0);

    // With the filter passing the cargo, the lift pushes it as if nothing had happened.
    filter.fail = false;
    lift->AddGlobalSpeed(Vector2f(0.0f, 8.0f));
    w.Step();
    // A speed of 8 moves a body 0.125 in one step. A total of exactly that shows that the failed
    // step left neither a partial move nor speed to be added to this one.
    EXPECT_FLOAT_EQ(lift->Position().Y, 0.125f);
    EXPECT_FLOAT_EQ(cargo->Position().Y, 1.125f);
}

// The scene counts one reference for itself and one per body, so two bodies make 3. Dispose gives
// up the scene's own reference once, however often it is called; the cells go when the count
// reaches 0, and creation is refused from then on.
TEST(PxScene, ReferenceCountTearsTheSceneDownAfterTheLastBody) {
    PxWorld w;
    EXPECT_EQ(w.scene.Ref(), 1);
    PxBody* first = w.Solid(kUnit, PxLayer::Hero);
    PxBody* second = w.Solid(Bounds2f(2.0f, 0.0f, 3.0f, 1.0f), PxLayer::Hero);
    EXPECT_EQ(w.scene.Ref(), 3);
    w.scene.Dispose();
    w.scene.Dispose();
    EXPECT_EQ(w.scene.Ref(), 2);

    // Still usable for the bodies that remain.
    EXPECT_EQ(w.scene.AreaCast(Bounds2f(0.0f, 0.0f, 3.0f, 1.0f), nullptr).size(), 2u);
    w.Step();
    w.scene.DestroyBody(first);
    EXPECT_EQ(w.scene.Ref(), 1);
    w.scene.DestroyBody(second);
    EXPECT_EQ(w.scene.Ref(), 0);
    EXPECT_EQ(w.scene.CellCount(), 0u);
    EXPECT_THROW(w.Solid(kUnit, PxLayer::Hero), ObjectDisposedException);

    PxScene empty;
    empty.Dispose();
    EXPECT_EQ(empty.Ref(), 0);
}

TEST(PxScene, CreateSceneRefusesBodiesLeftOver) {
    PxScene scene;
    // Without bodies CreateScene passes; a single body left is enough to make it throw.
    EXPECT_NO_THROW(scene.CreateScene());
    scene.CreateBody(kUnit, Vector2f::Zero, Orientation2::Default, PxLayer::Hero, nullptr);
    try {
        scene.CreateScene();
        FAIL() << "no exception";
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "not all created body were destroyed");
    }
}

TEST(PxScene, DestroyBodyChecksItsArgument) {
    PxWorld w;
    PxBody* none = nullptr;
    EXPECT_NO_THROW(w.scene.DestroyBody(none));
    EXPECT_EQ(w.scene.Ref(), 1);

    PxBody* body = w.Solid(kUnit, PxLayer::Hero);
    PxBody* stale = body;
    w.scene.DestroyBody(body);
    EXPECT_THROW(w.scene.DestroyBody(stale), ObjectDisposedException);
    // One free object, not two: the refused second destruction did not put the body into the pool
    // again, where it could have been handed out twice.
    EXPECT_EQ(w.scene.AllocatorBodies().Free(), 1);

    PxWorld otherWorld;
    PxBody* foreign = otherWorld.Solid(kUnit, PxLayer::Hero);
    EXPECT_THROW(w.scene.DestroyBody(foreign), ArgumentException);
    // The refusal comes before anything is changed, so the body still lives in its own world.
    EXPECT_EQ(foreign->Id, 1);
}

// On a warm scene the destruction itself allocates nothing, whatever the body was doing: standing in a
// trigger, being a trigger with contacts, a wall, one of a crowded cell, or waiting with a speed request.
TEST(PxScene, AWarmDestructionAllocatesNothing) {
    struct Case {
        const char* name;
        // Makes the body to be destroyed in a world that already has a floor, a trigger and some
        // crates.
        std::function<PxBody*(PxWorld&)> make;
    };
    const Case cases[] = {
        {"in a trigger",
         [](PxWorld& w) { return w.Solid(Bounds2f(-0.4f, 0.0f, 0.4f, 0.8f), PxLayer::Body); }},
        {"a trigger with contacts", [](PxWorld& w) { return w.Trigger(Bounds2f(-0.5f, 0.0f, 0.5f, 1.0f)); }},
        {"a wall", [](PxWorld& w) { return w.Solid(Bounds2f(2.0f, 0.0f, 3.0f, 1.0f), PxLayer::Walls); }},
        {"in a crowded cell",
         [](PxWorld& w) { return w.Solid(Bounds2f(-3.9f, 0.1f, -3.1f, 0.9f), PxLayer::Cargo); }},
        {"with a speed request",
         [](PxWorld& w) {
             PxBody* body = w.Solid(Bounds2f(3.1f, 0.0f, 3.9f, 0.8f), PxLayer::Cargo);
             body->AddGlobalSpeed(Vector2f(1.0f, 0.0f));
             return body;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PxWorld w;
        w.Floor(-4, 4);
        // Room for the recorded contacts is taken up front; otherwise growth of this vector could
        // be counted as an allocation of the destruction.
        w.contacts.reserve(4096);
        w.Trigger(Bounds2f(-1.0f, 0.0f, 1.0f, 2.0f));
        w.Solid(Bounds2f(-0.2f, 0.0f, 0.2f, 0.5f), PxLayer::Cargo);
        // These three share the cell from -4 to -3, so the body of the crowded case joins as the
        // fourth.
        for (int i = 0; i < 3; ++i) w.Solid(Bounds2f(-3.8f, 0.2f, -3.2f, 0.8f), PxLayer::Cargo);
        std::uint64_t allocations = 0;
        // Rounds 0 to 7 warm the pools and only 8 to 15 are counted. The scope opens just before
        // DestroyBody and is read before the next step, so making the body and stepping stay out
        // of the sum.
        for (int round = 0; round < 16; ++round) {
            PxBody* body = c.make(w);
            w.Step(2);
            // In the last round the body has a speed request still waiting when it is destroyed,
            // whichever case it is.
            if (round == 15) body->AddGlobalSpeed(Vector2f(0.0f, -1.0f));
            const Bench::AllocationScope scope;
            w.scene.DestroyBody(body);
            if (round >= 8) allocations += scope.Count();
            w.Step();
        }
        EXPECT_EQ(allocations, 0u);
        EXPECT_FALSE(w.contacts.empty());
    }
}

// The expected cells run from the floor of the lower edge up to, but not including, the ceiling of
// the upper one. A box from 0 to 1.01 covers columns 0 and 1; zero width at 1.0 gives the empty
// range 1 to 1, while at 0.5 it gives column 0.
TEST(PxScene, BodiesAreListedInTheCellsTheirBoxCovers) {
    struct Case {
        std::string name;
        Bounds2f box;
        std::set<std::pair<int, int>> cells;
    };
    const std::vector<Case> cases{
        {"WholeCell", {0.0f, 0.0f, 1.0f, 1.0f}, {{0, 0}}},
        {"ReachesPastALine", {0.0f, 0.0f, 1.01f, 1.0f}, {{0, 0}, {1, 0}}},
        {"AroundTheOrigin", {-0.5f, -0.5f, 0.5f, 0.5f}, {{-1, -1}, {-1, 0}, {0, -1}, {0, 0}}},
        {"ZeroWidthOnALine", {1.0f, 0.0f, 1.0f, 1.0f}, {}},
        {"ZeroWidthInsideACell", {0.5f, 0.0f, 0.5f, 1.0f}, {{0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PxWorld w;
        PxBody* body = w.Solid(c.box, PxLayer::Hero);
        std::set<std::pair<int, int>> listed;
        for (int x = -2; x < 3; ++x)
            for (int y = -2; y < 3; ++y)
                if (w.scene.GetNode(Vector2i(x, y))->List.Contains(body)) listed.insert({x, y});
        EXPECT_EQ(listed, c.cells);
        w.scene.DestroyBody(body);
        for (int x = -2; x < 3; ++x)
            for (int y = -2; y < 3; ++y) EXPECT_TRUE(w.scene.GetNode(Vector2i(x, y))->List.IsEmpty());
    }
}

TEST(PxScene, MovingKeepsTheBodysPlaceInTheCellsItStaysIn) {
    PxWorld w;
    PxBody* mover = w.Solid(Bounds2f(0.5f, 0.2f, 1.5f, 0.8f), PxLayer::Hero);
    PxBody* middle = w.Solid(Bounds2f(1.2f, 0.2f, 1.8f, 0.8f), PxLayer::Hero);
    PxBody* right = w.Solid(Bounds2f(2.2f, 0.2f, 2.8f, 0.8f), PxLayer::Hero);
    const auto cell = [&](int x) { return Ids(w.scene.GetNode(Vector2i(x, 0))->List); };
    using V = std::vector<std::int32_t>;

    mover->SetPosition(Vector2f(0.6f, 0.2f));
    EXPECT_EQ(cell(1), (V{mover->Id, middle->Id}));

    // The box now spans 1.6 to 2.6: it leaves cell 0, stays ahead of the middle body in cell 1,
    // and enters cell 2 behind the body already there.
    mover->SetPosition(Vector2f(1.6f, 0.2f));
    EXPECT_EQ(cell(0), V{});
    EXPECT_EQ(cell(1), (V{mover->Id, middle->Id}));
    EXPECT_EQ(cell(2), (V{right->Id, mover->Id}));
}

TEST(PxScene, CellsAreMadeOnDemandAndKept) {
    PxWorld w;
    const std::size_t before = w.scene.CellCount();
    EXPECT_TRUE(w.scene.AreaCast(Bounds2f(10.0f, 10.0f, 12.0f, 12.0f), nullptr).empty());
    // A box from 10 to 12 covers two columns and two rows, and the cast makes those four cells
    // even though it finds nothing. The smaller cast touches the same four.
    EXPECT_EQ(w.scene.CellCount(), before + 4);
    w.scene.AreaCast(Bounds2f(10.5f, 10.5f, 11.5f, 11.5f), nullptr);
    EXPECT_EQ(w.scene.CellCount(), before + 4);
    PxNode* corner = w.scene.GetNode(Vector2i(10, 10));
    EXPECT_EQ(corner->Neighbors[static_cast<int>(Direction2::Right)], w.scene.GetNode(Vector2i(11, 10)));
    EXPECT_EQ(w.scene.GetNode(Vector2i(11, 10))->Neighbors[static_cast<int>(Direction2::Left)], corner);
    // No cell has been made below this one. GetNode makes a missing cell, so asking it for that
    // one first would change this result.
    EXPECT_EQ(corner->Neighbors[static_cast<int>(Direction2::Bottom)], nullptr);
}

// Three narrow crates on a floor: the outer two pushed in until all three stand in the cell at x, and
// then the crowd taken apart again.
struct Crowd {
    PxWorld& w;
    // The left edge of the cell, a whole number, so that the box cast by InCell is exactly one
    // cell.
    float x;
    PxBody* left = nullptr;
    PxBody* middle = nullptr;
    PxBody* right = nullptr;

    // The right crate has 1.6 to go before it enters the cell and the left one 1.7, which fixes
    // the order of entry. Side by side the three take 0.9 of the cell's width of 1.
    void Place() {
        left = w.Solid(Bounds2f(x - 2.0f, 0.0f, x - 1.7f, 0.3f), PxLayer::Cargo);
        middle = w.Solid(Bounds2f(x + 0.35f, 0.0f, x + 0.65f, 0.3f), PxLayer::Cargo);
        right = w.Solid(Bounds2f(x + 2.6f, 0.0f, x + 2.9f, 0.3f), PxLayer::Cargo);
    }
    void Gather() {
        // A step uses up the speed, so it is asked for again each time. At 4 a step covers 0.0625,
        // and 48 of them allow 3.0, more than either crate needs.
        for (int i = 0; i < 48; ++i) {
            left->AddGlobalSpeed(Vector2f(4.0f, 0.0f));
            right->AddGlobalSpeed(Vector2f(-4.0f, 0.0f));
            w.Step();
        }
    }
    std::vector<std::int32_t> InCell() {
        return Ids(w.scene.AreaCast(Bounds2f(x, 0.0f, x + 1.0f, 1.0f), nullptr));
    }
    void Remove() {
        w.scene.DestroyBody(left);
        w.scene.DestroyBody(middle);
        w.scene.DestroyBody(right);
    }
};

// Once the scene has made its stock ahead, bodies crowding a cell they never crowded before take a list
// from it without allocating, and give it back as the crowd thins; the two left keep their order.
TEST(PxScene, ACellFirstCrowdedInPlayTakesAListMadeAhead) {
    PxWorld w;
    w.Floor(-4, 12);
    Crowd warm{w, 0.0f};
    warm.Place();
    w.scene.ReserveForPlay();
    const std::size_t ahead = w.scene.CellLists().Free();
    ASSERT_GT(ahead, 0u);
    // A first crowd elsewhere, so that the casts and pushes of a gathering have found their pools.
    warm.Gather();
    ASSERT_EQ(warm.InCell().size(), 3u);
    warm.Remove();
    EXPECT_EQ(w.scene.CellLists().Free(), ahead);

    Crowd crowd{w, 6.0f};
    crowd.Place();
    // Placing the crates and settling them happens before the scope opens, so only the gathering
    // is measured.
    w.Step();
    const Bench::AllocationScope allocations;
    crowd.Gather();
    // Read before InCell, whose vector of ids would itself allocate.
    EXPECT_EQ(allocations.Count(), 0u);
    // In the order they entered: the right one had less of the way to go.
    EXPECT_EQ(crowd.InCell(), (std::vector{crowd.middle->Id, crowd.right->Id, crowd.left->Id}));
    EXPECT_EQ(w.scene.CellLists().Free(), ahead - 1);
    // Made is unchanged while Free is one lower, so the list came from the stock and was not built
    // on the spot.
    EXPECT_EQ(w.scene.CellLists().Made(), ahead);

    // Back to two in the cell: the list goes back, and casts see the pair where they are now.
    w.scene.DestroyBody(crowd.left);
    EXPECT_EQ(w.scene.CellLists().Free(), ahead);
    // The layer changes after the cell is back to two bodies, so the filtered cast below has to
    // see the pair's present layers.
    crowd.middle->SetLayer(PxLayer::Walls);
    EXPECT_EQ(crowd.InCell(), (std::vector{crowd.middle->Id, crowd.right->Id}));
    EXPECT_EQ(Ids(w.scene.AreaCast(Bounds2f(crowd.x, 0.0f, crowd.x + 1.0f, 1.0f),
                                   PxFilter::LayersFilter().Set(PxLayer::Walls))),
              (std::vector{crowd.middle->Id}));
}

} // namespace
} // namespace PxSceneTests
} // namespace PxTest
