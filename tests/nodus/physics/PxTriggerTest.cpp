#include "PxTestSupport.h"

#include "nodus/physics/FilterType.h"

#include <string>
#include <vector>

namespace PxTest {
namespace {

TEST(PxTrigger, EventsFollowTheOverlapStepByStep) {
    PxWorld w;
    PxBody* trigger = w.Trigger(Bounds2f(2.0f, 0.0f, 2.2f, 1.0f));
    w.Step();
    PxBody* body = w.Solid(Bounds2f(0.9f, 0.0f, 1.9f, 1.0f), PxLayer::Hero);
    const std::int32_t t = trigger->Id;
    const std::int32_t b = body->Id;

    std::vector<Contact> expected{{2, t, b, PxContact::Begin}, {2, t, b, PxContact::Enter}};
    for (int s = 3; s <= 11; ++s) expected.push_back({s, t, b, PxContact::Enter});
    expected.push_back({12, t, b, PxContact::End});

    for (int move = 1; move <= 12; ++move) {
        body->AddGlobalSpeed(Vector2f(8.0f, 0.0f));
        w.Step();
        if (move == 5) {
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
    const std::vector<Case> cases{{"TriggerAfterBody", false, 3}, {"TriggerBeforeBody", true, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PxWorld w;
        PxBody* trigger = w.Trigger(Bounds2f(2.0f, 0.0f, 3.0f, 1.0f));
        PxBody* body = w.Solid(Bounds2f(0.9f, 0.0f, 1.9f, 1.0f), PxLayer::Hero);
        w.Step(2);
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

    PxBody* third = w.Solid(Bounds2f(2.1f, 0.1f, 2.9f, 0.9f), PxLayer::Cargo);
    EXPECT_TRUE(trigger->InUpdateList());
    EXPECT_FALSE(third->InUpdateList());
    w.Step();
    EXPECT_EQ(w.contacts, (std::vector<Contact>{{4, t, first->Id, PxContact::Enter},
                                                {4, t, second->Id, PxContact::Enter},
                                                {4, t, third->Id, PxContact::Begin},
                                                {4, t, third->Id, PxContact::Enter}}));
}

TEST(PxTrigger, DestructionEndsContactsWhileTheBodyIsComplete) {
    PxWorld w;
    PxBody* body = w.Solid(Bounds2f(0.0f, 0.0f, 1.0f, 1.0f), PxLayer::Hero);
    PxBody* other = w.Solid(Bounds2f(1.2f, 0.0f, 1.8f, 1.0f), PxLayer::Hero);
    PxBody* wide = w.Trigger(Bounds2f(0.0f, 0.0f, 2.0f, 1.0f));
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
    EXPECT_EQ(w.contacts, (std::vector<Contact>{{1, narrow->Id, bodyId, PxContact::End},
                                                {1, wide->Id, bodyId, PxContact::End}}));
    EXPECT_EQ(idsSeen, std::vector<std::int32_t>{bodyId});
    EXPECT_TRUE(narrow->TriggerContacts().IsEmpty());

    // A destroyed trigger ends every contact of its last computation.
    w.contacts.clear();
    const std::int32_t wideId = wide->Id;
    w.scene.DestroyBody(wide);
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
