/*
 * Walks the hero into a standing TestMob, then checks step by step that the contact keeps
 * delivering a Virus hit of 1 with the mob as its source.
 */
#include "../heromisc/InteractionFixture.h"
#include "MobFixture.h"

#include "game/utils/BoundsRect.h"
#include "host/core/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace MobTests {
namespace {

using namespace InteractionTests;

class MobContactTest : public InteractionTest {
protected:
    MobContactTest() {
        Assets::Scripts::ClassTable table(engine.classes());
        TestMob::Declare(table);
    }

    TestMob& Mob(float x) {
        Host::SceneObject* object = Host::SceneObject::Create("Mob", &level->Root->transform());
        auto* mob = object->AddComponent<TestMob>();
        mob->Rect = object->AddComponent<Assets::Scripts::Utils::BoundsRect>();
        mob->Rect->SetMinX(-0.3f);
        mob->Rect->SetMaxX(0.3f);
        mob->Rect->SetMinY(-0.5f);
        mob->Rect->SetMaxY(0.4f);
        object->transform().SetPosition({x, 1.5f, 0.0f});
        // OnManagedEnable builds the mob's machine from this pointer, so it has to be set before
        // the mob is enabled.
        mob->StateMachine = mDefinition.get();
        return *mob;
    }

    // Owned by the fixture because a mob holds just a raw pointer to it.
    std::unique_ptr<Host::TextAsset> mDefinition = std::make_unique<Host::TextAsset>(TestMob::Definition());
};

// The hero walking into the mob is hit with the mob's contact damage in every step the two touch, not once.
TEST_F(MobContactTest, TheHeroTouchingAMobIsHitInEveryStep) {
    Load(HardyHeroDefinition());
    TestMob& mob = Mob(8.0f);
    Start();
    Hold(InputAction::MoveRight);
    ASSERT_LT(TickUntilHit(), 200) << "the hero never reached the mob";
    // The approach has already counted at least one contact, so the final check compares against
    // this baseline.
    const int contacts = mob.Contacts;
    for (int step = 0; step < 30; ++step) {
        SCOPED_TRACE(step);
        // Without clearing the record, a hit left from an earlier step would satisfy the checks
        // below.
        hero->mLastTakenDamage.reset();
        Tick();
        ASSERT_TRUE(hero->DamageInfo().has_value());
        EXPECT_EQ(hero->DamageInfo()->DamageType, Common::DamageType::Virus);
        EXPECT_FLOAT_EQ(hero->DamageInfo()->Value, 1.0f);
        EXPECT_EQ(hero->DamageInfo()->Source, static_cast<Common::IDamageSource*>(&mob));
    }
    // Catches doubled hits too: two contacts in one step would bring the difference above 30.
    EXPECT_EQ(mob.Contacts - contacts, 30);
}

} // namespace
} // namespace MobTests
