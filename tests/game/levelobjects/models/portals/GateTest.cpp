/*
 * Drives gates through a running level one tick at a time and compares the bodies of their leaves
 * with boxes worked out by hand. A test loads the room, places walls and a gate, calls Start, and
 * then opens or closes the gate; base and leaves are read after Start. Crates, travellers and a
 * real platform get in the leaves' way to show how a gate reopens, retries or turns a moving
 * object back. A full stroke is 64 steps, and the tick counts below follow from that.
 */
#include "../heromisc/InteractionFixture.h"

#include "game/devtools/TestBlockModel.h"
#include "game/levelobjects/models/common/IDirection.h"
#include "game/levelobjects/models/portals/GateModels.h"
#include "game/levelobjects/models/static/bricks/BorderModel.h"
#include "game/levelobjects/models/static/mechanisms/MovePlatformModels.h"
#include "game/levelobjects/views/PortalViews.h"
#include "host/content/TextAsset.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"

namespace GateTests {
namespace {

using InteractionTests::InteractionTest;
namespace Portals = Assets::Scripts::LevelObjects::Models::Portals;
namespace Common = Assets::Scripts::LevelObjects::Models::Common;
using Portals::PortalStates;
using Nodus::Bounds2f;
using Nodus::Direction2;
using Nodus::Physics::PxBody;
using Nodus::Physics::PxLayer;

// One step of a leaf of height 3 is 3/64, about 0.047, so this lets float rounding pass but not a
// stroke that is a step early or late.
constexpr float Tolerance = 1e-4f;

void ExpectBox(const Bounds2f& actual, const Bounds2f& expected) {
    EXPECT_NEAR(actual.MinX, expected.MinX, Tolerance);
    EXPECT_NEAR(actual.MinY, expected.MinY, Tolerance);
    EXPECT_NEAR(actual.MaxX, expected.MaxX, Tolerance);
    EXPECT_NEAR(actual.MaxY, expected.MaxY, Tolerance);
}

// A guide traveller: a platform or saw as the gate sees it.
struct Traveller final : Nodus::Object, Common::IDirection {
    Direction2 direction = Direction2::Right;
    Direction2 GetDirection() const override { return direction; }
    void SetDirection(Direction2 value) override { direction = value; }
    void TurnOn() override {}
    void TurnOff() override {}
};

// The hero room with gates standing on wall blocks above its floor, clear of the hero.
class GateTest : public InteractionTest {
protected:
    // Builds a block under the level root, with the box given relative to (x, y). The rectangle is
    // filled in before the block exists and handed to it right after, so a block made before Start
    // has its bounds in place when the level starts.
    template <class Block> Block& AddBlock(const std::string& name, float x, float y, const Bounds2f& box) {
        Host::SceneObject* object = Host::SceneObject::Create(name, &level->Root->transform());
        object->transform().SetPosition({x, y, 0.0f});
        auto* rect = object->AddComponent<Assets::Scripts::Utils::BoundsRect>();
        rect->SetMinX(box.MinX);
        rect->SetMaxX(box.MaxX);
        rect->SetMinY(box.MinY);
        rect->SetMaxY(box.MaxY);
        Block* block = object->template AddComponent<Block>();
        block->Rect = rect;
        return *block;
    }
    // A unit square: the wall at (18, 6) covers y 5.5 .. 6.5, so its top is where the leaf of
    // Gate1 begins.
    void Wall(const std::string& name, float x, float y) {
        AddBlock<Assets::Scripts::LevelObjects::Models::Static::BorderModel>(name, x, y, {-0.5f, -0.5f, 0.5f, 0.5f});
    }
    // One leaf of height 3 over y 6.5 .. 9.5, on a wall below.
    Portals::Gate1Model& Gate1(bool base = true) {
        if (base) Wall("Base", 18.0f, 6.0f);
        return Place<Portals::Gate1Model>("portals/Gate1Model", "Gate", 18.0f, 8.0f);
    }
    // Two leaves of height 2 over y 6 .. 8 and 8 .. 10, between walls below and above.
    Portals::Gate2Model& Gate2(bool top = true) {
        Wall("Base1", 12.0f, 5.5f);
        // The lower wall stays in both cases, so without this one it is the top leaf alone that
        // lacks a base. Its bottom edge is 10.5 - 0.5 = 10, the top leaf's upper end.
        if (top) Wall("Base2", 12.0f, 10.5f);
        return Place<Portals::Gate2Model>("portals/Gate2Model", "Gate2", 12.0f, 8.0f);
    }
    PxBody* Crate(float x, float y) {
        return level->PxScene()->CreateBody({-0.5f, -0.5f, 0.5f, 0.5f}, {x, y}, Nodus::Orientation2::Default,
                                            PxLayer::Cargo, nullptr);
    }
};

TEST_F(GateTest, AOneLeafGateSinksIntoItsBaseStepByStep) {
    Load();
    auto& gate = Gate1();
    Start();
    ASSERT_NE(gate.Leaf(), nullptr);
    ASSERT_NE(gate.Base(), nullptr);
    EXPECT_EQ(gate.Leaf()->Layer(), PxLayer::Elevators | PxLayer::Compensator);
    ExpectBox(gate.Leaf()->GlobalBounds, {17.5f, 6.5f, 18.5f, 9.5f});
    // The leaf's origin lies on its free edge, here the top at 6.5 + 3 = 9.5, not in its middle.
    // Sinking therefore takes two changes that must match: a shorter box and a lower position.
    EXPECT_NEAR(gate.InitialAnchoredPosition().Y, 9.5f, Tolerance);
    EXPECT_TRUE(gate.PlacingLocked());
    gate.ManualOpen(nullptr, false);
    for (int k = 1; k <= 64; ++k) {
        SCOPED_TRACE(k);
        Tick();
        // Cut in the step's hook, moved by the speed it asked for in the next physics step.
        const float nv = 1.0f - static_cast<float>(k) / 64.0f;
        // After tick 1 the height is already 3 * 63/64 = 2.953 while the position is still 9.5;
        // the position trails the cut by one step through the stroke.
        EXPECT_NEAR(gate.Leaf()->LocalBounds().Height(), nv * 3.0f, Tolerance);
        EXPECT_NEAR(gate.Leaf()->Position().Y, 9.5f - 3.0f * static_cast<float>(k - 1) / 64.0f, Tolerance);
        EXPECT_NEAR(gate.ViewPart->OpeningClipTime(), static_cast<float>(k) / 64.0f, Tolerance);
        if (::testing::Test::HasFailure()) break;
    }
    // At k = 64 the leaf has no height left, but its position is still 3/64 above the base. This
    // 65th tick makes the last move, and after it the gate counts as open.
    Tick();
    EXPECT_TRUE(gate.IsOpen());
    EXPECT_FALSE(gate.PlacingLocked());
    ExpectBox(gate.Leaf()->GlobalBounds, {17.5f, 6.5f, 18.5f, 6.5f});
}

TEST_F(GateTest, OpenedLeavesEndWhereForceOpenPutsThemAndForceCloseRestoresThem) {
    struct Case {
        const char* name;
        bool force;
    };
    for (const Case& c : {Case{"stroke", false}, Case{"force", true}}) {
        SCOPED_TRACE(c.name);
        Load();
        auto& one = Gate1();
        auto& two = Gate2();
        Start();
        ExpectBox(two.BottomLeaf()->GlobalBounds, {11.5f, 6.0f, 12.5f, 8.0f});
        ExpectBox(two.TopLeaf()->GlobalBounds, {11.5f, 8.0f, 12.5f, 10.0f});
        for (Portals::GateModel* gate : {static_cast<Portals::GateModel*>(&one), static_cast<Portals::GateModel*>(&two)}) {
            if (c.force)
                gate->ForceOpen(nullptr);
            else
                gate->ManualOpen(nullptr, false);
        }
        // A stroke needs 65 ticks, 64 cuts and the last move, and gets one to spare; a forced
        // opening is given 2.
        Tick(c.force ? 2 : 66);
        ASSERT_TRUE(one.IsOpen());
        ASSERT_TRUE(two.IsOpen());
        ExpectBox(one.Leaf()->GlobalBounds, {17.5f, 6.5f, 18.5f, 6.5f});
        ExpectBox(two.BottomLeaf()->GlobalBounds, {11.5f, 6.0f, 12.5f, 6.0f});
        ExpectBox(two.TopLeaf()->GlobalBounds, {11.5f, 10.0f, 12.5f, 10.0f});
        // A forced close shuts the passage again with full leaves.
        one.ForceClose(nullptr);
        two.ForceClose(nullptr);
        Tick(2);
        EXPECT_EQ(two.State(), PortalStates::Closed);
        ExpectBox(one.Leaf()->GlobalBounds, {17.5f, 6.5f, 18.5f, 9.5f});
        ExpectBox(two.BottomLeaf()->GlobalBounds, {11.5f, 6.0f, 12.5f, 8.0f});
        ExpectBox(two.TopLeaf()->GlobalBounds, {11.5f, 8.0f, 12.5f, 10.0f});
        TearDownLevel();
    }
}

TEST_F(GateTest, TwoLeavesCloseToMeetAtTheMiddleLine) {
    Load();
    auto& gate = Gate2();
    Start();
    gate.ForceOpen(nullptr);
    Tick();
    gate.ManualClose(nullptr, false);
    // 32 of 64 steps bring the closed share to 0.5. The clip time is 1 minus that share, and a
    // leaf's height is the share times 2, here 1.
    Tick(32);
    // Halfway, each leaf has grown by half its size toward the middle.
    EXPECT_NEAR(gate.ClosedStateNv(), 0.5f, Tolerance);
    EXPECT_NEAR(gate.BottomLeaf()->LocalBounds().Height(), 1.0f, Tolerance);
    EXPECT_NEAR(gate.TopLeaf()->LocalBounds().Height(), 1.0f, Tolerance);
    EXPECT_NEAR(gate.ViewPart->OpeningClipTime(), 0.5f, Tolerance);
    Tick(40);
    EXPECT_EQ(gate.State(), PortalStates::Closed);
    EXPECT_NEAR(gate.BottomLeaf()->GlobalBounds.MaxY, 8.0f, Tolerance);
    EXPECT_NEAR(gate.TopLeaf()->GlobalBounds.MinY, 8.0f, Tolerance);
    ExpectBox(gate.BottomLeaf()->GlobalBounds, {11.5f, 6.0f, 12.5f, 8.0f});
    ExpectBox(gate.TopLeaf()->GlobalBounds, {11.5f, 8.0f, 12.5f, 10.0f});
}

TEST_F(GateTest, AGateWithoutAnIndestructibleBaseFailsItsBindingAndStillStrokes) {
    struct Case {
        const char* name;
        // 0 leaves out the wall under Gate1, 1 puts a destructible block in its place, 2 leaves
        // out the upper wall of Gate2.
        int kind;
        const char* message;
    };
    const std::vector<Case> cases{
        {"no wall under one leaf", 0, "no base found for gate 1"},
        {"a destructible wall under one leaf", 1, "there can only be an indestructible object for the gate base"},
        {"no wall over the top leaf", 2, "no base found for gate 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        Portals::GateModel* gate = nullptr;
        if (c.kind == 2) {
            gate = &Gate2(false);
        } else {
            if (c.kind == 1) AddBlock<Assets::Scripts::DevTools::TestBlockModel>("Soft", 18.0f, 6.0f, {-0.5f, -0.5f, 0.5f, 0.5f});
            gate = &Gate1(false);
        }
        Start();
        // The failed binding shows up as a logged exception and does not end Start, so the gate is
        // still there to open in the usual 66 ticks.
        EXPECT_TRUE(Logged(Host::LogKind::Exception, c.message));
        gate->ManualOpen(nullptr, false);
        Tick(66);
        EXPECT_TRUE(gate->IsOpen());
        TearDownLevel();
    }
}

TEST_F(GateTest, AClosingLeafLiftsACrateAndReopensWhenItCannotPushOn) {
    Load();
    auto& gate = Gate1();
    // Half a unit over the crate's top once the crate stands on the open gate.
    AddBlock<Assets::Scripts::DevTools::TestBlockModel>("Ceiling", 18.0f, 10.0f, {-0.5f, -0.5f, 0.5f, 0.5f});
    Start();
    // The gate has to be open before the crate goes in: the crate's box of height 2.5 covers y 6.5
    // .. 9, which the closed leaf fills.
    gate.ForceOpen(nullptr);
    Tick();
    PxBody* crate = level->PxScene()->CreateBody({-0.5f, -1.25f, 0.5f, 1.25f}, {18.0f, 7.75f},
                                                 Nodus::Orientation2::Default, PxLayer::Cargo, nullptr);
    gate.ManualClose(nullptr, false);
    // The first step asks for the speed and the crate moves from the next one, so its height is
    // read after this tick. Ten steps then lift its top from 9 to 9 + 30/64 = 9.469, just short of
    // the ceiling at 9.5.
    Tick();
    const float before = crate->Position().Y;
    Tick(10);
    // The free edge carries the crate up at three units a second.
    EXPECT_NEAR(crate->Position().Y - before, 10.0f * 3.0f / 64.0f, Tolerance);
    EXPECT_NEAR(crate->GlobalBounds.MinY, gate.Leaf()->GlobalBounds.MaxY, 2.0f * Tolerance);
    EXPECT_EQ(gate.State(), PortalStates::Closing);

    // The ceiling stops the crate: the gate opens again, waits and retries while the crate is stuck.
    int reopened = -1;
    for (int i = 1; i <= 64 && reopened < 0; ++i) {
        Tick();
        if (gate.State() == PortalStates::Opening) reopened = i;
    }
    ASSERT_GT(reopened, 0);
    EXPECT_NEAR(crate->GlobalBounds.MaxY, 9.5f, Tolerance);
    ASSERT_FALSE(gate.Tasks().empty());
    // The failed close has not dropped the request: its task is still in the list, with three
    // children, and will try again.
    EXPECT_EQ(gate.Tasks().front()->ChildCount(), 3u);
    // The leaf had grown by about 11 steps of 3/64 when the ceiling stopped the crate, so 30 ticks
    // are ample to sink it again.
    Tick(30);
    EXPECT_TRUE(gate.IsOpen());
    level->PxScene()->DestroyBody(crate);
    int closed = -1;
    for (int i = 1; i <= 400 && closed < 0; ++i) {
        Tick();
        if (gate.State() == PortalStates::Closed) closed = i;
    }
    // The rest of the wait, the restart, then a full stroke.
    EXPECT_GT(closed, 64);
    EXPECT_LT(closed, 65 + 1 + 66);
    EXPECT_TRUE(gate.Tasks().empty());
}

TEST_F(GateTest, TwoLeavesSqueezingACrateOpenAgain) {
    Load();
    auto& gate = Gate2();
    Start();
    gate.ForceOpen(nullptr);
    Tick();
    // Centred on the middle line, the crate covers y 7.5 .. 8.5, so both leaves reach it in the
    // same step and neither can push it ahead.
    PxBody* crate = level->PxScene()->CreateBody({-0.5f, -0.5f, 0.5f, 0.5f}, {12.0f, 8.0f},
                                                 Nodus::Orientation2::Default, PxLayer::Cargo, nullptr);
    gate.ManualClose(nullptr, false);
    int reopened = -1;
    for (int i = 1; i <= 64 && reopened < 0; ++i) {
        Tick();
        if (gate.State() == PortalStates::Opening) reopened = i;
    }
    // Each leaf has a unit and a half to go, 48 strokes of a 32nd; the 49th is stopped, the close fails in
    // the step after it and the reopening starts one step later.
    EXPECT_EQ(reopened, 51);
    EXPECT_GE(crate->GlobalBounds.MinY, gate.BottomLeaf()->GlobalBounds.MaxY - Tolerance);
    EXPECT_LE(crate->GlobalBounds.MaxY, gate.TopLeaf()->GlobalBounds.MinY + Tolerance);
    level->PxScene()->DestroyBody(crate);
}

TEST_F(GateTest, ALeafTurnsBackOneTravellerAStep) {
    Load();
    auto& gate = Gate1();
    Start();
    Traveller first;
    Traveller second;
    // The bodies stand at x 3, 5 and 7, far from the gate at 18, so the filter is reached through
    // the direct calls below and not through contacts.
    PxBody* a = level->PxScene()->CreateBody({-0.5f, -0.5f, 0.5f, 0.5f}, {3.0f, 10.0f}, Nodus::Orientation2::Default,
                                             PxLayer::Elevators, &first);
    PxBody* b = level->PxScene()->CreateBody({-0.5f, -0.5f, 0.5f, 0.5f}, {5.0f, 10.0f}, Nodus::Orientation2::Default,
                                             PxLayer::Elevators, &second);
    PxBody* trigger = level->PxScene()->CreateTrigger({-0.5f, -0.5f, 0.5f, 0.5f}, {7.0f, 10.0f},
                                                      Nodus::Orientation2::Default, nullptr, &second);
    const Portals::FilterGate& filter = gate.Filter();
    // A trigger passes without using up the step's turn: the frame stays empty although the
    // trigger's owner is a traveller.
    EXPECT_TRUE(filter.Compare(trigger));
    EXPECT_FALSE(filter.Frame().has_value());
    EXPECT_TRUE(filter.Compare(a));
    // The second traveller in the same step still gets true but keeps its direction. The filter
    // notes the frame of its last turn and makes one turn per frame.
    EXPECT_TRUE(filter.Compare(b));
    EXPECT_EQ(first.direction, Direction2::Left);
    EXPECT_EQ(second.direction, Direction2::Right);
    EXPECT_EQ(filter.Frame(), level->Step()->Frame());
    Tick();
    // A new frame frees the turn, and the order is swapped. Now b is turned and a keeps Left;
    // another turn would have sent it back to Right.
    EXPECT_TRUE(filter.Compare(b));
    EXPECT_TRUE(filter.Compare(a));
    EXPECT_EQ(second.direction, Direction2::Left);
    EXPECT_EQ(first.direction, Direction2::Left);
    Tick();
    // Turning means reversing on the traveller's own axis, so Top becomes Bottom and not Left.
    second.direction = Direction2::Top;
    EXPECT_TRUE(filter.Compare(b));
    EXPECT_EQ(second.direction, Direction2::Bottom);
    // The bodies refer to travellers that live on this test's stack, so they must go before the
    // test returns.
    for (PxBody* body : {a, b, trigger}) level->PxScene()->DestroyBody(body);
}

// A platform driving into a closed leaf is turned back by the leaf once, says so on its port, holds still for
// two updates and then travels away from the gate.
TEST_F(GateTest, ALeafTurnsARealPlatformBack) {
    Load();
    auto& gate = Gate1();
    Host::TextAsset idle(R"({"Storage": [], "Layers": []})");
    auto& platform = Place<Assets::Scripts::LevelObjects::Models::Static::MovePlatformModel>(
        "static/MovePlatformModel", "Platform", 16.0f, 8.0f);
    platform.StateMachine = &idle;
    Start();
    Listen(platform.ChangeOfDirectionPort, "Turned");
    platform.TurnOn();
    int turned = -1;
    for (int i = 1; i <= 120 && turned < 0; ++i) {
        Tick();
        if (platform.GetDirection() == Direction2::Left) turned = level->Step()->Frame();
    }
    ASSERT_GT(turned, 0);
    EXPECT_EQ(gate.Filter().Frame(), turned);
    // The platform runs at 1.5 units a second, 1.5/64 a step, so it may be up to two steps off the
    // leaf's left face at 17.5 when it turns.
    EXPECT_NEAR(platform.Body()->GlobalBounds.MaxX, 17.5f, 2.0f * 1.5f / 64.0f);
    const float atLeaf = platform.Position().X;
    Tick(2);
    EXPECT_FLOAT_EQ(platform.Position().X, atLeaf);
    Tick(32);
    // 32 steps at that speed are 0.75 units to the left. The single journal entry then rules out a
    // second turn on the way.
    EXPECT_NEAR(platform.Position().X, atLeaf - 32.0f * 1.5f / 64.0f, 1e-3f);
    EXPECT_EQ(platform.GetDirection(), Direction2::Left);
    EXPECT_EQ(Ports(), std::vector<std::string>{"Turned"});
    EXPECT_EQ(gate.State(), PortalStates::Closed);
}

} // namespace
} // namespace GateTests
