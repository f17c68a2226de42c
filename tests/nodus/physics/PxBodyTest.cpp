/*
 * Exercises a physics body through a real scene: its flag checks, its life in the pool, how
 * orientation turns directions and speeds, how placement wakes triggers, and the bytes it packs.
 * Each test builds its own PxWorld, so bodies, ids and step counts start afresh. Setters act
 * between steps, and moves and contacts are looked at after a step has run.
 */
#include "PxTestSupport.h"

#include "nodus/base/Exceptions.h"
#include "nodus/memory/MemoryPacking.h"
#include "nodus/physics/ConversionPhysics.h"
#include "nodus/physics/FilterType.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace PxTest {
namespace {

const Bounds2f kUnit(0.0f, 0.0f, 1.0f, 1.0f);

// The overloads of Check follow different rules. Layers match when one bit is shared, so None does
// not match even All. Transparent sides match only when all the asked sides are present, so asking
// for None succeeds.
TEST(PxBody, LayerAndSideChecks) {
    EXPECT_TRUE(Conversion::Check(PxLayer::Hero, PxLayer::Hero | PxLayer::Walls));
    EXPECT_FALSE(Conversion::Check(PxLayer::Hero, PxLayer::Walls));
    EXPECT_FALSE(Conversion::Check(PxLayer::None, PxLayer::All));

    EXPECT_TRUE(Conversion::Check(PxTransparent::Top | PxTransparent::Left, PxTransparent::Top));
    EXPECT_FALSE(Conversion::Check(PxTransparent::Top, PxTransparent::Top | PxTransparent::Left));
    EXPECT_TRUE(Conversion::Check(PxTransparent::None, PxTransparent::None));

    const PxTransparent sides = PxTransparent::Right | PxTransparent::Bottom;
    EXPECT_TRUE(Conversion::Check(sides, Direction2::Right));
    EXPECT_TRUE(Conversion::Check(sides, Direction2::Bottom));
    EXPECT_FALSE(Conversion::Check(sides, Direction2::Top));
    EXPECT_FALSE(Conversion::Check(PxTransparent::Top, static_cast<Direction2>(7)));
    // A mask with every bit set still does not contain a direction outside the four sides.
    EXPECT_FALSE(Conversion::Check(static_cast<PxTransparent>(-1), static_cast<Direction2>(-1)));
}

TEST(PxBody, DestroyedBodyRefusesEveryChange) {
    const std::vector<std::pair<std::string, std::function<void(PxBody*)>>> actions{
        {"AddGlobalSpeed", [](PxBody* b) { b->AddGlobalSpeed(Vector2f(1.0f, 0.0f)); }},
        {"AddLocalSpeed", [](PxBody* b) { b->AddLocalSpeed(Vector2f(1.0f, 0.0f)); }},
        {"Update", [](PxBody* b) { b->Update(); }},
        {"Position", [](PxBody* b) { b->SetPosition(Vector2f(3.0f, 3.0f)); }},
        {"Orientation", [](PxBody* b) { b->SetOrientation(Orientation2::Opposite); }},
        {"LocalBounds", [](PxBody* b) { b->SetLocalBounds(Bounds2f(0.0f, 0.0f, 2.0f, 2.0f)); }},
        {"Layer", [](PxBody* b) { b->SetLayer(PxLayer::Cargo); }},
        {"Transparent", [](PxBody* b) { b->SetTransparent(PxTransparent::Top); }},
    };
    for (const auto& [name, action] : actions) {
        SCOPED_TRACE(name);
        PxWorld w;
        PxBody* body = w.Solid(Bounds2f(2.0f, 2.0f, 3.0f, 3.0f), PxLayer::Hero);
        // The second pointer is what a careless owner would still hold. It can be read after
        // DestroyBody because the object goes back to a pool instead of being freed.
        PxBody* stale = body;
        w.scene.DestroyBody(body);
        try {
            action(stale);
            ADD_FAILURE() << "no exception";
        } catch (const ObjectDisposedException& e) {
            EXPECT_STREQ(e.what(), "The object is already destroyed.");
        }
        // A refused call must leave no trace: nothing queued for update, the reset values intact,
        // and nothing found in an area that covers both the old place and the ones the actions ask
        // for.
        EXPECT_TRUE(w.scene.UpdateList().IsEmpty());
        EXPECT_EQ(stale->Layer(), PxLayer::None);
        ExpectVector(stale->Position(), 0.0f, 0.0f, 0.0f);
        EXPECT_TRUE(w.scene.AreaCast(Bounds2f(-5.0f, -5.0f, 5.0f, 5.0f), nullptr).empty());
    }
}

// Fills a body with state that differs from the defaults, destroys it, then checks it twice: lying
// in the pool, and handed out again. A field added to the body needs the same reset, or the next
// owner inherits its value.
TEST(PxBody, PooledObjectComesBackReset) {
    PxWorld w;
    Crate owner("crate");
    FilterType<Crate> filter;
    PxBody* body = w.Compensator(Bounds2f(2.0f, 2.0f, 3.0f, 3.0f), PxLayer::Hero, &filter, &owner);
    body->LocalStaticSpeed = Vector2f(1.0f, 2.0f);
    body->SetGlobalHit(Direction2::Left, true);
    body->SetTransparent(PxTransparent::Top);
    body->SetOrientation(Orientation2(Rotation2::Angle90, Flip2::Yes));
    body->AddGlobalSpeed(Vector2f(3.0f, 0.0f));
    PxBody* object = body;
    w.scene.DestroyBody(body);

    EXPECT_EQ(object->Id, 0);
    EXPECT_EQ(object->Object, nullptr);
    EXPECT_EQ(object->Filter(), nullptr);
    EXPECT_FALSE(object->InUpdateList());
    EXPECT_EQ(object->GlobalBounds.MinX, -0.5f);
    EXPECT_EQ(object->GlobalBounds.MaxY, 0.5f);
    EXPECT_EQ(object->LocalBounds().MaxX, 0.5f);

    PxBody* reused = w.Solid(kUnit, PxLayer::Cargo);
    // The same address shows that the object was really reused, without which the checks below
    // would prove nothing. Its id is new all the same, so an id kept from the earlier life does
    // not match it.
    ASSERT_EQ(reused, object);
    EXPECT_EQ(reused->Id, 2);
    EXPECT_EQ(reused->Layer(), PxLayer::Cargo | PxLayer::Body);
    EXPECT_EQ(reused->Transparent(), PxTransparent::None);
    EXPECT_EQ(reused->Orientation(), Orientation2::Default);
    EXPECT_EQ(Hits(reused), "----");
    ExpectVector(reused->LocalStaticSpeed, 0.0f, 0.0f, 0.0f);
    ExpectVector(reused->UserGlobalSpeed, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(reused->ToString(), "");
    // With no filter set, the body filters out nothing, not even itself.
    EXPECT_FALSE(reused->Filtrate(reused));
}

// The flip is applied before the rotation. For Angle270 with a flip, Right becomes Left, and a
// further 270 degrees counterclockwise brings it to Top; rotating first would end at Bottom.
TEST(PxBody, OrientationMapsLocalDirectionsToWorldOnes) {
    struct Case {
        Orientation2 orientation;
        Direction2 local;
        Direction2 world;
    };
    const std::vector<Case> cases{
        {Orientation2(Rotation2::Angle90, Flip2::No), Direction2::Right, Direction2::Top},
        {Orientation2(Rotation2::Angle0, Flip2::Yes), Direction2::Right, Direction2::Left},
        {Orientation2(Rotation2::Angle180, Flip2::No), Direction2::Top, Direction2::Bottom},
        {Orientation2(Rotation2::Angle270, Flip2::Yes), Direction2::Right, Direction2::Top},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.orientation.Rotation) * 10 + static_cast<int>(c.local));
        PxWorld w;
        PxBody* body = w.scene.CreateBody(kUnit, Vector2f::Zero, c.orientation, PxLayer::Hero, nullptr);
        body->SetGlobalHit(c.world, true);
        body->SetTransparent(ToTransparent(c.world));
        for (int d = 0; d < 4; ++d) {
            const auto direction = static_cast<Direction2>(d);
            // Hits are stored by world direction, so GetLocalHit turns its argument through the
            // orientation before it looks. GetGlobalTransparent turns its argument the same way,
            // while GetLocalTransparent tests the mask just as it was set.
            EXPECT_EQ(body->GetLocalHit(direction), direction == c.local);
            EXPECT_EQ(body->GetGlobalTransparent(direction), direction == c.local);
            EXPECT_EQ(body->GetLocalTransparent(direction), direction == c.world);
        }
    }
}

TEST(PxBody, SpeedsAreTurnedByTheOrientation) {
    PxWorld w;
    PxBody* body = w.scene.CreateBody(kUnit, Vector2f::Zero, Orientation2(Rotation2::Angle90, Flip2::No),
                                      PxLayer::Hero, nullptr);
    body->LocalStaticSpeed = Vector2f(1.0f, 0.0f);
    ExpectVector(body->GlobalStaticSpeed(), 0.0f, 1.0f, 0.0f);
    // At 90 degrees the local X speed acts along world Y, and one step of 1/64 s moves the body 8
    // / 64 = 0.125. The static speed of 1 does not move it, or the result would be 9 / 64.
    body->AddLocalSpeed(Vector2f(8.0f, 0.0f));
    w.Step();
    ExpectVector(body->Position(), 0.0f, 0.125f, 0.0f);
}

TEST(PxBody, JumpsBetweenStepsAreNotMeasuredAsSpeed) {
    PxWorld w;
    PxBody* body = w.Solid(kUnit, PxLayer::Hero);
    body->AddGlobalSpeed(Vector2f(8.0f, 0.0f));
    w.Step();
    body->SetPosition(Vector2f(5.0f, 0.0f));
    // The speed has to be added again for each step, because the first step used it up.
    body->AddGlobalSpeed(Vector2f(8.0f, 0.0f));
    w.Step();
    // The measured speed is (5.125 - 5) * 64 = 8. Measured from 0.125, where the first step ended,
    // the jump would count as a speed of 320.
    ExpectVector(body->GlobalSpeed, 8.0f, 0.0f);
    ExpectVector(body->OldPosition, 5.0f, 0.0f, 0.0f);
    EXPECT_EQ(body->GlobalBounds.MinX, 5.125f);
}

TEST(PxBody, PlacementWithTheSameValuesWakesTheTriggersTouchingIt) {
    PxWorld w;
    PxBody* trigger = w.Trigger(Bounds2f(0.0f, 0.0f, 2.0f, 1.0f));
    PxBody* body = w.Solid(kUnit, PxLayer::Hero);
    w.Step(2);
    ASSERT_FALSE(trigger->InUpdateList());
    // Emptied so that the comparison at the end sees only contacts reported after the bodies had
    // settled.
    w.contacts.clear();
    // Set wakes the touching trigger at once, without a step, and does not queue the body itself.
    body->Set(body->LocalBounds(), body->Position(), body->Orientation());
    EXPECT_TRUE(trigger->InUpdateList());
    EXPECT_FALSE(body->InUpdateList());

    // A setter also marks the body, whose placement in the step makes the trigger look again.
    body->SetPosition(body->Position());
    w.Step();
    EXPECT_EQ(w.contacts, (std::vector<Contact>{{3, trigger->Id, body->Id, PxContact::Enter}}));
}

TEST(PxBody, PackingWritesTheViewersBodyFields) {
    PxWorld w;
    PxBody* body = w.scene.CreateBody(Bounds2f(-0.5f, -0.25f, 0.5f, 0.75f), Vector2f(1.5f, -2.0f),
                                      Orientation2(Rotation2::Angle90, Flip2::Yes), PxLayer::Hero, nullptr);
    body->SetTransparent(PxTransparent::Top | PxTransparent::Left);
    // The buffer is exactly as long as the ten four-byte fields, and its 0xEE fill would expose a
    // field that was skipped.
    std::vector<std::uint8_t> bytes(40, 0xEE);
    MemoryPacking memory{std::span<std::uint8_t>(bytes)};
    body->Packing(memory);
    // Values are little-endian: 1.5f is 0x3FC00000 and is written from its low byte up. The bounds
    // are the local ones, not turned or moved to the world position. The order of the fields is
    // part of the format, so a reader has to change along with it.
    const std::vector<std::uint8_t> expected{
        0x00, 0x00, 0xC0, 0x3F, // X 1.5
        0x00, 0x00, 0x00, 0xC0, // Y -2
        0x01, 0x00, 0x00, 0x00, // Angle90
        0x01, 0x00, 0x00, 0x00, // flipped
        0x00, 0x00, 0x00, 0xBF, // MinX -0.5
        0x00, 0x00, 0x80, 0xBE, // MinY -0.25
        0x00, 0x00, 0x00, 0x3F, // MaxX 0.5
        0x00, 0x00, 0x40, 0x3F, // MaxY 0.75
        0x24, 0x00, 0x00, 0x00, // Hero | Body
        0x0C, 0x00, 0x00, 0x00, // Top | Left
    };
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(memory.Offset(), 40);
}

} // namespace
} // namespace PxTest
