/*
 * Checks when overlaps of triggers and bodies raise Begin, Enter and End, by comparing the
 * recorded contacts, with their steps and order, to lists worked out by hand. Moving bodies are
 * pushed with a speed of 8, which carries them 0.125 in a step and is added again before each
 * step. Some tests let the scene come to rest first, so that what they record next can be put down
 * to the one change they make.
 */
#include "PxTestSupport.h"

#include "nodus/physics/FilterType.h"

#include <string>
#include <vector>

namespace PxTest {
namespace {

TEST(PxTrigger, EventsFollowTheOverlapStepByStep) {
    PxWorld w;
    PxBody* trigger = w.Trigger(Bounds2f(2.0f, 0.0f, 2.2f, 1.0f));
    // Uses up step 1 with the trigger alone, so the first move falls in step 2.
    w.Step();
    PxBody* body = w.Solid(Bounds2f(0.9f, 0.0f, 1.9f, 1.0f), PxLayer::Hero);
    const std::int32_t t = trigger->Id;
    const std::int32_t b = body->Id;

    // After move k, in step k + 1, the body spans 0.9 + 0.125k to 1.9 + 0.125k. Its right edge
    // passes 2.0 at k = 1 (2.025), so step 2 begins the contact. Its left edge is 2.15 at k = 10
    // and 2.275 at k = 11, past the trigger's 2.2, so step 11 brings the last Enter and step 12
    // the End.
    std::vector<Contact> expected{{2, t, b, PxContact::Begin}, {2, t, b, PxContact::Enter}};
    for (int s = 3; s <= 11; ++s) expected.push_back({s, t, b, PxContact::Enter});
    expected.push_back({12, t, b, PxContact::End});

    for (int move = 1; move <= 12; ++move) {
        body->AddGlobalSpeed(Vector2f(8.0f, 0.0f));
        w.Step();
        if (move == 5) {
            // After move 5 the body spans 1.525 .. 2.525, right across the trigger, so each must
            // list the other.
            EXPECT_EQ(Ids(trigger->TriggerContacts()), std::vector<std::int32_t>{b});
            EXPECT_EQ(Ids(body->BodyContacts()), std::vector<std::int32_t>{t});
        }
    }
    EXPECT_EQ(w.contacts, expected);
    EXPECT_TRUE(trigger->TriggerContacts().IsEmpty());
    EXPECT_TRUE(body->BodyContacts().IsEmpty());
}

TEST(PxTrigger, UpdateListOrderDecidesWhenTheBodyIsSeen) {
    struct Case {
        std::string name;
        bool triggerFirst;
        int beginStep;
    };
    // The first push takes the body's right edge from 1.9 to 2.025, into the trigger. A trigger
    // that comes after the body in the update list sees this in the same step, 3; one that comes
    // before it still sees 1.9 and begins the contact in step 4.
    const std::vector<Case> cases{{"TriggerAfterBody", false, 3}, {"TriggerBeforeBody", true, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PxWorld w;
        PxBody* trigger = w.Trigger(Bounds2f(2.0f, 0.0f, 3.0f, 1.0f));
        PxBody* body = w.Solid(Bounds2f(0.9f, 0.0f, 1.9f, 1.0f), PxLayer::Hero);
        w.Step(2);
        // The trigger must have left the list, or the order of the calls below would not decide
        // its place in it.
        ASSERT_FALSE(trigger->InUpdateList());
        for (int s = 0; s < 2; ++s) {
            if (c.triggerFirst) trigger->Update();
            body->AddGlobalSpeed(Vector2f(8.0f, 0.0f));
            if (!c.triggerFirst) trigger->Update();
            w.Step();
        }
        ASSERT_FALSE(w.contacts.empty());
        EXPECT_EQ(w.contacts.front(), (Contact{c.beginStep, trigger->Id, body->Id, PxContact::Begin}));
    }
}

TEST(PxTrigger, CreationMarksTheTriggersForTheNextStep) {
    PxWorld w;
    PxBody* first = w.Solid(Bounds2f(0.1f, 0.1f, 0.9f, 0.9f), PxLayer::Cargo);
    PxBody* second = w.Solid(Bounds2f(1.1f, 0.1f, 1.9f, 0.9f), PxLayer::Cargo);
    // Made last, yet it finds the bodies that were there before it. Creation itself raises
    // nothing; the events wait for step 1.
    PxBody* trigger = w.Trigger(Bounds2f(0.0f, 0.0f, 3.0f, 1.0f));
    EXPECT_TRUE(w.contacts.empty());
    w.Step();
    const std::int32_t t = trigger->Id;
    EXPECT_EQ(w.contacts, (std::vector<Contact>{{1, t, first->Id, PxContact::Begin},
                                                {1, t, first->Id, PxContact::Enter},
                                                {1, t, second->Id, PxContact::Begin},
                                                {1, t, second->Id, PxContact::Enter}}));

    // Resting contacts that stay still raise nothing.
    w.contacts.clear();
    w.Step(2);
    EXPECT_TRUE(w.contacts.empty());

    // The new body brings the trigger back into the update list without entering it itself. The
    // trigger then goes over everything it overlaps, so the two old contacts get another Enter
    // while only the third gets a Begin.
    PxBody* third = w.Solid(Bounds2f(2.1f, 0.1f, 2.9f, 0.9f), PxLayer::Cargo);
    EXPECT_TRUE(trigger->InUpdateList());
    EXPECT_FALSE(third->InUpdateList());
    w.Step();
    EXPECT_EQ(w.contacts, (std::vector<Contact>{{4, t, first->Id, PxContact::Enter},
                                                {4, t, second->Id, PxContact::Enter},
                                                {4, t, third->Id, PxContact::Begin},
                                                {4, t, third->Id, PxContact::Enter}}));
}

// Resting bodies and triggers do not meet, but one that was made, switched on, moved or resized between steps
// takes part in the next one: a body that comes to rest inside a trigger, and a trigger that comes to lie
// over a resting body, begin their contact in that step.
TEST(PxTrigger, AChangeBetweenStepsStartsTheOverlapsItMakes) {
    enum class Change { Made, SwitchedOn, Moved, Resized };
    struct Case {
        const char* name;
        Change change;
        bool triggerChanges;
    };
    const Case cases[] = {
        {"body made inside", Change::Made, false},   {"body switched on inside", Change::SwitchedOn, false},
        {"body moved inside", Change::Moved, false}, {"body grown inside", Change::Resized, false},
        {"trigger made over", Change::Made, true},   {"trigger switched on over", Change::SwitchedOn, true},
        {"trigger moved over", Change::Moved, true}, {"trigger grown over", Change::Resized, true},
    };
    // The trigger's place is x 2 .. 3, the body's x 2.1 .. 2.9; the one that changes starts at x 0.
    const Bounds2f unit(0.0f, 0.0f, 1.0f, 1.0f);
    const Bounds2f small(0.0f, 0.0f, 0.8f, 0.8f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PxWorld w;
        const Vector2f triggerAt(2.0f, 0.0f);
        const Vector2f bodyAt(2.1f, 0.1f);
        // The changing one overlaps the other when it stands at this place. Shifted 2 to the left,
        // a trigger spans 0 .. 1 and a body 0.1 .. 0.9, both clear of the resting one.
        const Vector2f at = c.triggerChanges ? triggerAt : bodyAt;
        const Vector2f away = at - Vector2f(2.0f, 0.0f);
        const Bounds2f box = c.triggerChanges ? unit : small;
        const PxLayer layer = c.triggerChanges ? PxLayer::Trigger : PxLayer::Cargo | PxLayer::Body;
        const auto make = [&](const Vector2f& position, const Bounds2f& local, PxLayer madeLayer) {
            return w.scene.CreateBody(local, position, Orientation2::Default, PxSettings(madeLayer),
                                      c.triggerChanges ? w.Recorder() : nullptr, nullptr, nullptr);
        };
        PxBody* resting = c.triggerChanges ? w.Solid(Bounds2f(2.1f, 0.1f, 2.9f, 0.9f), PxLayer::Cargo)
                                           : w.Trigger(Bounds2f(2.0f, 0.0f, 3.0f, 1.0f));
        PxBody* changing = nullptr;
        // Stands in its final place from the start but has no layer, so it takes part only after
        // the SetLayer below.
        if (c.change == Change::SwitchedOn) changing = make(at, box, PxLayer::None);
        if (c.change == Change::Moved || c.change == Change::Resized) changing = make(away, box, layer);
        // Lets the effects of creation pass; the two checks that follow make sure that the events
        // of step 4 come from the change alone.
        w.Step(3);
        ASSERT_TRUE(w.contacts.empty());
        ASSERT_FALSE(resting->InUpdateList());

        switch (c.change) {
        case Change::Made:
            changing = make(at, box, layer);
            break;
        case Change::SwitchedOn:
            changing->SetLayer(layer);
            break;
        case Change::Moved:
            changing->SetPosition(at);
            break;
        // As a trigger the box grows from 0 .. 1 to 0 .. 3, as a body from 0.1 .. 0.9 to 0.1 ..
        // 2.9, and so reaches over the other's place.
        case Change::Resized:
            // Grown to the right until it reaches over the other.
            changing->SetLocalBounds(Bounds2f(box.MinX, box.MinY, box.MaxX + 2.0f, box.MaxY));
            break;
        }
        w.Step();
        const PxBody* trigger = c.triggerChanges ? changing : resting;
        const PxBody* body = c.triggerChanges ? resting : changing;
        EXPECT_EQ(w.contacts, (std::vector<Contact>{{4, trigger->Id, body->Id, PxContact::Begin},
                                                    {4, trigger->Id, body->Id, PxContact::Enter}}));
        w.contacts.clear();
        w.Step(2);
        EXPECT_TRUE(w.contacts.empty());
    }
}

TEST(PxTrigger, DestructionEndsContactsWhileTheBodyIsComplete) {
    PxWorld w;
    PxBody* body = w.Solid(Bounds2f(0.0f, 0.0f, 1.0f, 1.0f), PxLayer::Hero);
    PxBody* other = w.Solid(Bounds2f(1.2f, 0.0f, 1.8f, 1.0f), PxLayer::Hero);
    PxBody* wide = w.Trigger(Bounds2f(0.0f, 0.0f, 2.0f, 1.0f));
    // Ends at 1.1, short of the other body at 1.2, so it touches only the first one.
    PxBody* narrow = w.Trigger(Bounds2f(0.5f, 0.0f, 1.1f, 1.0f));
    // The wide trigger, made first, computes its contacts last.
    wide->RemoveUpdateList();
    wide->AddUpdateList();
    w.Step();
    w.contacts.clear();
    const std::int32_t bodyId = body->Id;
    std::vector<std::int32_t> idsSeen;
    w.scene.OnDestroy.Add([&](PxBody* dying) { idsSeen.push_back(dying->Id); });

    // The body stands in both triggers; they end it in the order they first touched it.
    w.scene.DestroyBody(body);
    // The recorder reads the id through the body pointer, so the body must still exist when these
    // events are raised. No update runs here, so the step stays 1.
    EXPECT_EQ(w.contacts, (std::vector<Contact>{{1, narrow->Id, bodyId, PxContact::End},
                                                {1, wide->Id, bodyId, PxContact::End}}));
    EXPECT_EQ(idsSeen, std::vector<std::int32_t>{bodyId});
    EXPECT_TRUE(narrow->TriggerContacts().IsEmpty());

    // A destroyed trigger ends every contact of its last computation.
    w.contacts.clear();
    const std::int32_t wideId = wide->Id;
    w.scene.DestroyBody(wide);
    // The contact with the first body ended when that was destroyed, so only the other one is left
    // to end.
    EXPECT_EQ(w.contacts, (std::vector<Contact>{{1, wideId, other->Id, PxContact::End}}));
    EXPECT_TRUE(other->BodyContacts().IsEmpty());
}

TEST(PxTrigger, TriggerBitAmongOthersIsASolidMoverThatOthersPass) {
    PxWorld w;
    PxBody* mixed =
        w.scene.CreateBody(Bounds2f(0.0f, 0.0f, 1.0f, 1.0f), Vector2f(2.0f, 0.0f), Orientation2::Default,
                           PxSettings(PxLayer::Trigger | PxLayer::Body), w.Recorder(), nullptr, nullptr);
    w.Solid(Bounds2f(3.05f, 0.0f, 4.05f, 1.0f), PxLayer::Walls);
    PxBody* hero = w.Solid(Bounds2f(0.95f, 0.0f, 1.95f, 1.0f), PxLayer::Hero);
    // The hero's right edge goes from 1.95 to 2.325, well into the mixed body, without a hit. The
    // mixed body moves 0.05 to the right and is then stopped by the wall at 3.05.
    for (int s = 0; s < 3; ++s) {
        hero->AddGlobalSpeed(Vector2f(8.0f, 0.0f));
        mixed->AddGlobalSpeed(Vector2f(8.0f, 0.0f));
        w.Step();
    }
    EXPECT_NEAR(hero->Position().X, 0.95f + 0.375f, 1e-5f);
    EXPECT_EQ(Hits(hero), "----");
    EXPECT_NEAR(mixed->GlobalBounds.MaxX, 3.05f, 1e-5f);
    EXPECT_EQ(Hits(mixed), "R---");
    EXPECT_TRUE(w.contacts.empty());
}

TEST(PxTrigger, CompensatorsAreContactsOnlyWhenTheirFilterAcceptsTheTrigger) {
    PxWorld w;
    FilterType<Lamp> lamps;
    FilterType<Crate> crates;
    Lamp owner("lamp");
    // The trigger's owner is a Lamp, so only this filter accepts it. The Crate filter refuses it,
    // and a compensator without a filter is no contact either.
    PxBody* accepting = w.Compensator(Bounds2f(0.1f, 0.1f, 0.9f, 0.9f), PxLayer::Cargo, &lamps);
    w.Compensator(Bounds2f(1.1f, 0.1f, 1.9f, 0.9f), PxLayer::Cargo, &crates);
    w.Compensator(Bounds2f(2.1f, 0.1f, 2.9f, 0.9f), PxLayer::Cargo, nullptr);
    PxBody* trigger = w.scene.CreateTrigger(Bounds2f(0.0f, 0.0f, 3.0f, 1.0f), Vector2f::Zero,
                                            Orientation2::Default, w.Recorder(), &owner);
    w.Step();
    EXPECT_EQ(w.contacts, (std::vector<Contact>{{1, trigger->Id, accepting->Id, PxContact::Begin},
                                                {1, trigger->Id, accepting->Id, PxContact::Enter}}));
}

} // namespace
} // namespace PxTest
