/*
 * Checks the area triggers: which bodies they count, when their start and end ports fire, how
 * switching them off and on ends and renews a contact, and how a strip changes the hero's speed.
 * Zones are set up and listened to between Load and Start. Contacts come either from the hero
 * standing or walking in the room or from calls to Trigger with bodies kept far away. The ports
 * write to a journal, and each comparison of Ports() expects just the entries added since the one
 * before, so the order of these reads matters.
 */
#include "../heromisc/InteractionFixture.h"

#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/portals/DoorModelEx.h"
#include "game/levelobjects/models/static/triggers/TriggerModels.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"

namespace AreaTriggerTests {

using namespace InteractionTests;
using Models::Static::SimpleTriggerModel;
using Models::Static::SpeedCorrectionModel;
using Models::Static::TriggerModel;
using Models::Static::TriggerModelEx;
using Nodus::Physics::PxBody;
using Nodus::Physics::PxContact;

class AreaTriggerTest : public InteractionTest {
protected:
    // A trigger over the box around (x, y), journalled as "<name>.Start" and "<name>.End".
    template <class T>
    T& Zone(const std::string& path, const std::string& name, float x, float y, float width, float height) {
        // The box is centred on the position: width 3 at x 6 covers 4.5 .. 7.5.
        T& zone = Place<T>(path, name, x, y);
        auto& rect = RectOf(zone);
        rect.SetMinX(-width / 2);
        rect.SetMaxX(width / 2);
        rect.SetMinY(-height / 2);
        rect.SetMaxY(height / 2);
        return zone;
    }

    void ListenTo(const std::string& name, Common::OutPort* start, Common::OutPort* end) {
        Listen(start, name + ".Start");
        Listen(end, name + ".End");
    }

    // A labelled door far from everything, before Start; its body after, for contacts handed over by hand.
    Models::Portals::DoorModelEx& LabelledOwner(const std::string& label, float x) {
        auto& owner = Place<Models::Portals::DoorModelEx>("interactive/DoorModelEx", "Owner" + label, x, 40.0f);
        owner.mLabel = label;
        return owner;
    }
    PxBody* BodyOf(Models::Portals::DoorModelEx& owner) {
        // The body sits at its owner's place, y 40, while the zones that get it by hand are at y
        // 30 and 33. No real contact can therefore mix with those passed to Trigger.
        return level->PxScene()->CreateBody({-0.1f, -0.1f, 0.1f, 0.1f}, owner.Position(), {},
                                            Nodus::Physics::PxLayer::Body, &owner);
    }
};

TEST_F(AreaTriggerTest, CountsWatchedBodiesAndSignalsTheFirstArrivalAndTheLastDeparture) {
    Load();
    auto& zone = Zone<TriggerModel>("static/TriggerModel", "Zone", 30.0f, 30.0f, 1.0f, 1.0f);
    zone.mExternalLabels = {"Crate", "Box"};
    auto& deaf = Zone<TriggerModel>("static/TriggerModel", "Deaf", 30.0f, 33.0f, 1.0f, 1.0f);
    // With no labels the trigger reacts to nobody; it gets the same contacts as the other one and
    // must stay at 0.
    deaf.mExternalLabels = {};
    auto& crateOwner = LabelledOwner("Crate", 20.0f);
    auto& boxOwner = LabelledOwner("Box", 22.0f);
    auto& strangerOwner = LabelledOwner("Stranger", 24.0f);
    ListenTo("Zone", zone.StartOfContactPort, zone.EndOfContactPort);
    ListenTo("Deaf", deaf.StartOfContactPort, deaf.EndOfContactPort);
    Start();
    PxBody* crate = BodyOf(crateOwner);
    PxBody* box = BodyOf(boxOwner);
    PxBody* stranger = BodyOf(strangerOwner);
    Tick();
    // Nobody inside at the start, for both.
    EXPECT_EQ(Ports(), (std::vector<std::string>{"Zone.End", "Deaf.End"}));

    int begins = 0;
    int enters = 0;
    // Added after the first Tick, so they see just the contacts from the table.
    zone.OnBegin.Add([&](SimpleTriggerModel*, PxBody*) { ++begins; });
    zone.OnEnter.Add([&](SimpleTriggerModel*, PxBody*) { ++enters; });
    struct Contact {
        PxBody* body;
        PxContact kind;
        std::vector<std::string> seen;
    };
    // The count goes 1 with the crate, 2 with the box, 1 when the crate leaves and 0 when the box
    // does; only the steps from 0 to 1 and from 1 to 0 signal. Enter is passed on but not counted.
    // The stranger's End comes while the count is 1: if it were counted, Zone.End would come a row
    // too early.
    const std::vector<Contact> contacts = {
        {crate, PxContact::Begin, {"Zone.Start"}}, {stranger, PxContact::Begin, {}},
        {box, PxContact::Begin, {}},               {crate, PxContact::Enter, {}},
        {crate, PxContact::End, {}},               {stranger, PxContact::End, {}},
        {box, PxContact::End, {"Zone.End"}},
    };
    for (const Contact& contact : contacts) {
        zone.Trigger(zone.Body(), contact.body, contact.kind);
        deaf.Trigger(deaf.Body(), contact.body, contact.kind);
        Tick();
        EXPECT_EQ(Ports(), contact.seen) << static_cast<int>(contact.kind);
    }
    EXPECT_EQ(begins, 2);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(zone.Count(), 0);
    EXPECT_EQ(deaf.Count(), 0);
}

TEST_F(AreaTriggerTest, OffWhileTheHeroIsInsideEndsTheContactAndOnStartsItAgain) {
    Load();
    // Covers x 4.8 .. 6.2, where the hero stands after loading; the passage covers 7.4 .. 7.8. The
    // gap lets the hero leave the one before entering the other, which the last comparison relies
    // on.
    auto& zone = Zone<TriggerModel>("static/TriggerModel", "Zone", 5.5f, 1.5f, 1.4f, 1.0f);
    zone.mExternalLabels = {"Hero"};
    // Before the step the hero stops at.
    auto& passage = Zone<TriggerModel>("static/TriggerModel", "Passage", 7.6f, 1.5f, 0.4f, 1.0f);
    passage.mExternalLabels = {"Hero"};
    ListenTo("Zone", zone.StartOfContactPort, zone.EndOfContactPort);
    ListenTo("Passage", passage.StartOfContactPort, passage.EndOfContactPort);
    Start();
    Frames(2);
    EXPECT_EQ(Ports(), (std::vector<std::string>{"Zone.End", "Passage.End", "Zone.Start"}));

    // The hero does not move here. Off removes the trigger's body and must still report the end;
    // On makes the contact anew, so the start is reported a second time.
    zone.OnHighOffPort();
    Frames(2);
    EXPECT_EQ(zone.Body(), nullptr);
    EXPECT_EQ(Ports(), std::vector<std::string>{"Zone.End"});
    zone.OnHighOnPort();
    Frames(2);
    EXPECT_EQ(Ports(), std::vector<std::string>{"Zone.Start"});

    // Walking out of the zone into the passage.
    Hold(InputAction::MoveRight);
    FramesUntil("port Passage.Start", 400);
    EXPECT_EQ(Ports(), (std::vector<std::string>{"Zone.End", "Passage.Start"}));
}

TEST_F(AreaTriggerTest, SpeedCorrectionAddsItsFactorInUnitsPerSecondAlongTheMotion) {
    Load();
    // On the room's step, clear of walls up to x 23.
    auto& strip = Zone<SpeedCorrectionModel>("static/SpeedCorrectionModel", "Strip", 18.0f, 2.5f, 4.0f, 1.0f);
    strip.mFactor = 2.0f;
    EXPECT_TRUE(strip.GetOutPorts().empty());
    Start();
    hero->SetPosition({9.0f, 2.5f});
    hero->UpdatePosition();
    Hold(InputAction::MoveRight);
    // The walking speed outside, once it is steady, then inside.
    auto stepAt = [&](float x) {
        for (int i = 0; i < 600 && hero->Position().X < x; ++i) Frames(1);
        const float from = hero->Position().X;
        Frames(1);
        return hero->Position().X - from;
    };
    // The hero only walks right, so the outside speed has to be taken first.
    const float outside = stepAt(13.0f);
    EXPECT_GT(outside, 0.0f);
    const float inside = stepAt(18.0f);
    // The factor is a speed, so one step gains factor times DeltaTime, not the whole factor.
    EXPECT_NEAR(inside - outside, 2.0f * Nodus::Step::DeltaTime, 0.002f);
}

TEST_F(AreaTriggerTest, TheLabelledTriggerIsOffUntilOnAndPassesTheLabel) {
    Load();
    // Covers the hero from the start, and no labels are set, unlike for TriggerModel above.
    auto& zone = Zone<TriggerModelEx>("static/TriggerModelEx", "Zone", 6.0f, 1.5f, 3.0f, 3.0f);
    ListenTo("Zone", zone.StartOfContactPort, zone.EndOfContactPort);
    Start();
    Frames(3);
    // While off it has no body and does not send the End that a TriggerModel without visitors
    // reports at the start.
    EXPECT_EQ(zone.Body(), nullptr);
    EXPECT_TRUE(Ports().empty());
    zone.OnHighOnPort();
    Frames(2);
    EXPECT_EQ(Ports(), std::vector<std::string>{"Zone.Start Hero"});
    zone.OnHighOffPort();
    Frames(2);
    EXPECT_EQ(Ports(), std::vector<std::string>{"Zone.End Hero"});
}

TEST_F(AreaTriggerTest, WholeSizeIsTheBoxSizeFromItsLowerCorner) {
    Load();
    auto& zone = Zone<TriggerModel>("static/TriggerModel", "Zone", 6.0f, 1.5f, 3.0f, 2.0f);
    EXPECT_FLOAT_EQ(zone.GetWholeSize().X, 3.0f);
    EXPECT_FLOAT_EQ(zone.GetWholeSize().Y, 2.0f);
    // The lower corner (-1.5, -1) stays and the upper one moves: -1.5 + 5 = 3.5 and -1 + 1 = 0.
    // Resizing around the centre would give 2.5 and 0.5.
    zone.SetWholeSize({5.0f, 1.0f});
    EXPECT_FLOAT_EQ(RectOf(zone).MaxX(), 3.5f);
    EXPECT_FLOAT_EQ(RectOf(zone).MaxY(), 0.0f);
}

} // namespace AreaTriggerTests
