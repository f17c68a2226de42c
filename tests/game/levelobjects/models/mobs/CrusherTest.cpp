#include "WalkerFixture.h"
#include "WalkerHeroFixture.h"

#include "game/levelobjects/models/mobs/GarbageBriquetteModel.h"
#include "game/levelobjects/models/mobs/IDefaultAttacked.h"
#include "game/utils/BoundsRect.h"

#include <gtest/gtest.h>

#include <vector>

namespace CrusherTests {
namespace {

using namespace WalkerTests;
using Common::DamageType;
using Mobs::CrusherModel;
using Nodus::Flip2;
using Nodus::Vector2f;

using CrusherTest = WalkingMobTest;

// The turn is asked of the machine as the other facing in "CurrentFlip"; the flip is taken only as the turn
// ends. A crusher starts with both the facing and the turn at its flip.
TEST_F(CrusherTest, TheMachineAsksForTheTurnAndTheEndTakesIt) {
    BringUp();
    for (const Flip2 flip : {Flip2::No, Flip2::Yes}) {
        SCOPED_TRACE(static_cast<int>(flip));
        CrusherModel& crusher = Crusher(flip == Flip2::No ? -3.0f : 3.0f, flip);
        const int start = flip == Flip2::Yes ? 1 : 0;
        EXPECT_EQ(crusher.Machine()->GetInt("CurrentFlip").Get(), start);
        EXPECT_EQ(FloatOf(crusher.Machine(), "CurrentDirection"), static_cast<float>(start));
        crusher.ChangeDirectionOnEnter();
        EXPECT_EQ(crusher.Machine()->GetInt("CurrentFlip").Get(), 1 - start);
        EXPECT_EQ(crusher.Orientation().Flip, flip) << "not before the turn ends";
        if (flip == Flip2::No)
            crusher.RotationFlipYesOnExit();
        else
            crusher.RotationFlipNoOnExit();
        EXPECT_NE(crusher.Orientation().Flip, flip);
        crusher.ChangeDirectionOnEnter();
        EXPECT_EQ(crusher.Machine()->GetInt("CurrentFlip").Get(), start);
    }
}

// A default-attacked target within "CheckDistance" ahead is one to smash unless it is set unbreakable; the
// smash gives the target within "AttackDistance" Physical 1 and tells the view what it hit, or that it hit
// nothing.
TEST_F(CrusherTest, TheSmashGoesToTheTargetAhead) {
    auto& briquette = Place<Mobs::GarbageBriquetteModel>("Briquette", Vector2f(1.25f, 0.5f),
                                                         Nodus::Bounds2f(-0.5f, -0.5f, 0.5f, 0.5f));
    BringUp();
    CrusherModel& crusher = Crusher(0.0f);
    crusher.Machine()->GetFloat("CheckDistance").Set(0.5f);
    crusher.Machine()->GetFloat("AttackDistance").Set(0.5f);
    Tick();
    std::vector<Mobs::IDefaultAttacked*> attacked;
    crusher.OnAttack.Add([&](Mobs::IDefaultAttacked* target) { attacked.push_back(target); });
    for (const bool unbreakable : {true, false}) {
        SCOPED_TRACE(unbreakable);
        briquette.mUnbreakable = unbreakable;
        crusher.DefaultAttackedSearch();
        EXPECT_EQ(BoolOf(crusher.Machine(), "DefaultAttackedInAreaHit"), !unbreakable);
    }
    bool broken = false;
    const auto destruction = level->OnObjectDestroy.Subscribe(
        [&](Common::IModel* model) { broken = broken || model == static_cast<Common::IModel*>(&briquette); });
    crusher.Hit();
    ASSERT_EQ(attacked.size(), 1u);
    EXPECT_EQ(attacked[0], static_cast<Mobs::IDefaultAttacked*>(&briquette));
    EXPECT_TRUE(level->IsDestroyObject(&briquette)) << "a smash of 1 breaks a whole briquette";
    Tick();
    EXPECT_TRUE(broken);
    crusher.DefaultAttackedSearch();
    EXPECT_FALSE(BoolOf(crusher.Machine(), "DefaultAttackedInAreaHit"));
    crusher.Hit();
    ASSERT_EQ(attacked.size(), 2u);
    EXPECT_EQ(attacked[1], nullptr);
}

// A record hands the crusher its calm speed (a negative one is not taken) and its label; every hit is
// recorded, electrical ones into their own float; dying takes the body away by hand before handing the
// recorded hit to the view.
TEST_F(CrusherTest, ARecordSetsTheCalmSpeedAndDyingPassesTheRecordedHit) {
    BringUp();
    auto data = RecordAt<Mobs::CrusherData>({0.0f, 0.5f});
    data.SetMoveSpeed(1.75f);
    data.SetMoveSpeed(-2.0f);
    data.SetLabel("Smasher");
    CrusherModel& crusher = Walker<CrusherModel>("mobs/CrusherModel", data, crusherStorage.get());
    EXPECT_EQ(FloatOf(crusher.Machine(), "CalmMoveSpeed"), 1.75f);
    EXPECT_EQ(crusher.GetMoveSpeed(), 1.75f);
    EXPECT_EQ(crusher.GetLabel(), "Smasher");

    crusher.TakeDamage({DamageType::Electrical, 0.4f, nullptr});
    EXPECT_EQ(FloatOf(crusher.Machine(), "ElectricalDamage"), 0.4f);
    EXPECT_EQ(FloatOf(crusher.Machine(), "PhysicalDamage"), 0.0f);
    ASSERT_NE(crusher.LastTakenDamage(), nullptr);
    EXPECT_EQ(crusher.LastTakenDamage()->DamageType, DamageType::Electrical);
    crusher.TakeDamage({DamageType::Fire, 0.6f, nullptr});
    EXPECT_EQ(FloatOf(crusher.Machine(), "PhysicalDamage"), 0.6f);

    bool bodyAtRaise = true;
    const Common::DamageSourceInfo* handed = nullptr;
    crusher.OnStartDestruction.Add([&](const Common::DamageSourceInfo* record) {
        handed = record;
        bodyAtRaise = crusher.Body() != nullptr;
    });
    crusher.DyingOnEnter();
    EXPECT_FALSE(bodyAtRaise) << "the body goes first";
    EXPECT_TRUE(crusher.BodyManualDestroyed());
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(handed->DamageType, DamageType::Fire);
    EXPECT_EQ(handed->Value, 0.6f);
    crusher.DieOnEnter();
    EXPECT_TRUE(level->IsDestroyObject(&crusher));
}

class CrusherHeroTest : public WalkerHeroTest {};

// For a crusher whose local box ends at x 1, the hero's body is looked for in three boxes ahead, each only
// when the one before saw it: the view box reaches 5 beyond the box and 2 above and below it, the attack box
// 3 beyond, the hit box "CheckDistance" beyond. Behind the crusher nothing sees the hero.
TEST_F(CrusherHeroTest, TheThreeBoxesSeeTheHeroInTurn) {
    const auto storage = Storage(CrusherNames);
    auto data = RecordAt<Mobs::CrusherData>({12.0f, 2.5f});
    CrusherModel& crusher = Walker<CrusherModel>("mobs/CrusherModel", data, storage.get());
    crusher.Rect->SetMinX(-0.5f);
    crusher.Rect->SetMaxX(1.0f);
    struct Case {
        const char* name;
        Flip2 facing;
        // The hero's body spans this x in the crusher's frame, 0.8 wide, at the crusher's height unless
        // raised.
        float from;
        float raised;
        float checkDistance;
        bool view;
        bool attack;
        bool hit;
    };
    const Case cases[] = {
        {"4 to 4.8", Flip2::No, 4.0f, 0.0f, 0.5f, true, false, false},
        {"3.5 to 4.3", Flip2::No, 3.5f, 0.0f, 0.5f, true, true, false},
        {"3.5 to 4.3, hit box to 4", Flip2::No, 3.5f, 0.0f, 3.0f, true, true, true},
        {"1.2 to 2, hit box to 1.5", Flip2::No, 1.2f, 0.0f, 0.5f, true, true, true},
        {"6 to 6.8", Flip2::No, 6.0f, 0.0f, 0.5f, false, false, false},
        {"2.2 above the box", Flip2::No, 3.5f, 2.2f, 0.5f, true, false, false},
        {"3.2 above the box", Flip2::No, 3.5f, 3.2f, 0.5f, false, false, false},
        {"behind", Flip2::No, -4.3f, 0.0f, 10.0f, false, false, false},
        {"flipped, ahead", Flip2::Yes, 3.5f, 0.0f, 0.5f, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        crusher.SetOrientation({Nodus::Rotation2::Angle0, c.facing});
        const float side = c.facing == Flip2::No ? 1.0f : -1.0f;
        HeroAt(12.0f + side * (c.from + 0.4f), 2.5f + c.raised);
        crusher.Machine()->GetFloat("CheckDistance").Set(c.checkDistance);
        crusher.HeroSearch();
        EXPECT_EQ(crusher.EnemyInViewArea(), c.view);
        EXPECT_EQ(crusher.GetEnemyInViewAreaState(), c.view);
        EXPECT_EQ(BoolOf(crusher.Machine(), "HeroInAreaAttack"), c.attack);
        EXPECT_EQ(BoolOf(crusher.Machine(), "HeroInAreaHit"), c.hit);
    }
}

} // namespace
} // namespace CrusherTests
