#include "WalkerFixture.h"
#include "WalkerHeroFixture.h"

#include "game/core/CMDefines.h"
#include "game/levelobjects/models/mobs/GarbageBriquetteModel.h"
#include "game/levelobjects/models/mobs/IUnbreakable.h"
#include "nodus/base/Exceptions.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace CleanerTests {
namespace {

using namespace WalkerTests;
using Common::DamageSourceInfo;
using Common::DamageType;
using Mobs::CleanerModel;
using Nodus::Flip2;
using Nodus::Vector2f;

// A rust taker that can be set unbreakable and notes the hits it is handed, whatever it makes of them.
class RustTarget : public Common::Primary<Common::PhysicalModel>,
                   public virtual Common::IRustDamageTaker,
                   public virtual Mobs::IUnbreakable {
public:
    bool Unbreakable = false;
    std::vector<DamageSourceInfo> Hits;

    void TakeDamage(const DamageSourceInfo& info) override { Hits.push_back(info); }
    bool GetUnbreakable() const override { return Unbreakable; }
    void SetUnbreakable(bool value) override { Unbreakable = value; }

protected:
    Nodus::Physics::PxLayer Layer() const override { return Nodus::Physics::PxLayer::Npc; }
};

using CleanerTest = WalkingMobTest;

// A rust taker right ahead sets "Attack" and takes the hit of Rust 0.5 from the cleaner, unless it is set
// unbreakable; a real briquette set unbreakable is neither attacked nor worn. The code never clears the flag:
// the target gone, a new search leaves it set.
TEST_F(CleanerTest, TheRustSearchSparesWhatIsSetUnbreakable) {
    auto& target =
        Place<RustTarget>("Target", Vector2f(0.6f, 0.25f), Nodus::Bounds2f(0.0f, -0.25f, 0.5f, 0.25f));
    auto& briquette = Place<Mobs::GarbageBriquetteModel>("Briquette", Vector2f(-0.9f, 0.5f),
                                                         Nodus::Bounds2f(-0.5f, -0.5f, 0.5f, 0.5f));
    BringUp();
    // Its box from -0.3 to 0.5, 0.1 from either target.
    CleanerModel& cleaner = Cleaner(0.1f);
    cleaner.Machine()->GetFloat("Distance").Set(0.25f);
    cleaner.Machine()->GetFloat("AttackDistance").Set(0.25f);
    Tick();
    for (const bool unbreakable : {true, false}) {
        SCOPED_TRACE(unbreakable);
        target.Unbreakable = unbreakable;
        target.Hits.clear();
        cleaner.TypeCheckOnUpdate();
        cleaner.Hit();
        EXPECT_EQ(BoolOf(cleaner.Machine(), "Attack"), !unbreakable);
        EXPECT_FALSE(BoolOf(cleaner.Machine(), "HeroAttack"));
        ASSERT_EQ(target.Hits.size(), unbreakable ? 0u : 1u);
        if (unbreakable) continue;
        EXPECT_EQ(target.Hits[0].DamageType, DamageType::Rust);
        EXPECT_EQ(target.Hits[0].Value, 0.5f);
        EXPECT_EQ(target.Hits[0].Source, static_cast<Common::IDamageSource*>(&cleaner));
    }
    target.SetPosition(Vector2f(10.0f, 0.25f));
    Tick();
    cleaner.TypeCheckOnUpdate();
    EXPECT_TRUE(BoolOf(cleaner.Machine(), "Attack")) << "nothing ahead, and the flag stays";

    cleaner.Machine()->GetBool("Attack").Set(false);
    cleaner.ChangeDirectionOnEnter();
    Tick();
    for (const bool unbreakable : {true, false}) {
        SCOPED_TRACE(unbreakable);
        briquette.mUnbreakable = unbreakable;
        cleaner.TypeCheckOnUpdate();
        cleaner.Hit();
        EXPECT_EQ(BoolOf(cleaner.Machine(), "Attack"), !unbreakable);
        EXPECT_EQ(briquette.mHealth, unbreakable ? 1.0f : 0.5f);
    }
}

// Hits of every kind but electrical go to "PhysicalDamage" by the stronger-hit rule and are recorded;
// electrical ones go to "ElectricalDamage" and leave the record as it was.
TEST_F(CleanerTest, TheIntakeRecordsAllButElectricalHits) {
    BringUp();
    CleanerModel& cleaner = Cleaner(0.0f);
    struct Case {
        const char* name;
        DamageSourceInfo hit;
        float physical;
        float electrical;
        std::optional<DamageType> recorded;
    };
    const Case cases[] = {
        {"electrical first", {DamageType::Electrical, 0.4f, nullptr}, 0.0f, 0.4f, std::nullopt},
        {"physical", {DamageType::Physical, 0.3f, nullptr}, 0.3f, 0.4f, DamageType::Physical},
        {"a weaker fire", {DamageType::Fire, 0.2f, nullptr}, 0.3f, 0.4f, DamageType::Fire},
        {"a stronger electrical", {DamageType::Electrical, 0.9f, nullptr}, 0.3f, 0.9f, DamageType::Fire},
        {"rust", {DamageType::Rust, 0.6f, nullptr}, 0.6f, 0.9f, DamageType::Rust},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cleaner.TakeDamage(c.hit);
        EXPECT_EQ(FloatOf(cleaner.Machine(), "PhysicalDamage"), c.physical);
        EXPECT_EQ(FloatOf(cleaner.Machine(), "ElectricalDamage"), c.electrical);
        ASSERT_EQ(cleaner.LastTakenDamage() != nullptr, c.recorded.has_value());
        if (c.recorded) {
            EXPECT_EQ(cleaner.LastTakenDamage()->DamageType, *c.recorded);
        }
    }
}

// On its content machine a cleaner of limited lifetime lives it out, then takes Fire 1 from itself: its dying
// hands that record to the view before the body goes by hand, and the level destroys it. One without an end
// lives on.
TEST_F(CleanerTest, TheEndOfItsLifetimeBurnsItOut) {
    Block("WallLeft", Nodus::Bounds2f(-4.0f, 0.0f, -3.0f, 2.0f));
    Block("WallRight", Nodus::Bounds2f(3.0f, 0.0f, 4.0f, 2.0f));
    BringUp();
    auto limited = RecordAt<Mobs::CleanerData>({-1.0f, 0.45f});
    limited.SetLifetime(1.0f);
    CleanerModel& mortal = Walker<CleanerModel>("mobs/CleanerModel", limited);
    auto unlimited = RecordAt<Mobs::CleanerData>({1.5f, 0.45f});
    CleanerModel& lasting = Walker<CleanerModel>("mobs/CleanerModel", unlimited);
    std::vector<Common::IModel*> destroyed;
    const auto destruction =
        level->OnObjectDestroy.Subscribe([&](Common::IModel* model) { destroyed.push_back(model); });
    std::vector<std::optional<DamageSourceInfo>> handed;
    bool bodyAtRaise = false;
    mortal.OnStartDestruction.Add([&](const DamageSourceInfo* record) {
        handed.push_back(record != nullptr ? std::optional<DamageSourceInfo>(*record) : std::nullopt);
        bodyAtRaise = mortal.Body() != nullptr;
    });
    int steps = 0;
    for (; steps < 192 && destroyed.empty(); ++steps) Tick();
    EXPECT_LT(steps, 192) << "the level never destroyed it";
    // The machine counts a second down from its first step, then the dying shows for half a second.
    EXPECT_GE(steps, 64 + 32);
    ASSERT_EQ(handed.size(), 1u);
    ASSERT_TRUE(handed[0].has_value());
    EXPECT_EQ(handed[0]->DamageType, DamageType::Fire);
    EXPECT_EQ(handed[0]->Value, 1.0f);
    EXPECT_EQ(handed[0]->Source, static_cast<Common::IDamageSource*>(&mortal));
    EXPECT_TRUE(bodyAtRaise) << "the record is handed on before the body goes";
    EXPECT_EQ(destroyed, std::vector<Common::IModel*>{&mortal});
    EXPECT_NE(lasting.Body(), nullptr);
    EXPECT_EQ(lasting.Lifetime(), -1.0f);
    EXPECT_EQ(lasting.LastTakenDamage(), nullptr);
}

// The dying state raises the record first, then takes the body away by hand; the die state has the level
// destroy the cleaner at its next step.
TEST_F(CleanerTest, DyingRaisesTheRecordThenRemovesTheBody) {
    BringUp();
    CleanerModel& cleaner = Cleaner(0.0f);
    cleaner.TakeDamage({DamageType::Acid, 0.7f, nullptr});
    cleaner.DyingOnEnter();
    EXPECT_EQ(cleaner.Body(), nullptr);
    EXPECT_TRUE(cleaner.BodyManualDestroyed());
    cleaner.DieOnEnter();
    EXPECT_TRUE(level->IsDestroyObject(&cleaner));
}

// What the eyes and the dialogs ask of a cleaner: activation and stun are its machine's floats, the enemy is
// seen whenever the level has a hero; its border colour is the cleaner's; no script may ask it to act.
TEST_F(CleanerTest, TheCleanerAnswersItsEyesAndItsDialogs) {
    BringUp();
    CleanerModel& cleaner = Cleaner(0.0f);
    cleaner.Machine()->GetFloat("ActivationStatus").Set(0.75f);
    cleaner.Machine()->GetFloat("ElectricStunState").Set(0.25f);
    EXPECT_EQ(cleaner.GetActivationStatus(), 0.75f);
    EXPECT_EQ(cleaner.GetStunStatus(), 0.25f);
    EXPECT_FALSE(cleaner.GetEnemyInViewAreaState());
    auto* hero = Host::SceneObject::Create("Hero", &level->transform())
                     ->AddComponent<Assets::Scripts::LevelObjects::Models::HeroMisc::HeroModel>();
    level->SetHero(hero);
    EXPECT_TRUE(cleaner.GetEnemyInViewAreaState());
    const Host::Color colour = cleaner.GetColor();
    EXPECT_EQ(colour.r, 0.72f);
    EXPECT_EQ(colour.g, 0.35f);
    EXPECT_EQ(colour.b, 0.35f);
    EXPECT_EQ(colour.a, 1.0f);
    EXPECT_THROW(cleaner.MakeSomething(Common::SpeechActorActions::Take, nullptr),
                 Nodus::NotImplementedException);
    EXPECT_TRUE(cleaner.PlacingLocked());
}

// A record places and turns the cleaner and hands it speed, label, lifetime and the first-search flag; its
// move speed ignores a negative value.
TEST_F(CleanerTest, ARecordGivesItsSettings) {
    BringUp();
    auto data = RecordAt<Mobs::CleanerData>({2.0f, 0.45f}, Flip2::Yes);
    data.SetMoveSpeed(3.0f);
    data.SetMoveSpeed(-1.0f);
    data.SetLabel("Sweeper");
    data.SetLifetime(4.0f);
    data.SetIgnoreInitMovingDirection(true);
    CleanerModel& cleaner = Walker<CleanerModel>("mobs/CleanerModel", data, cleanerStorage.get());
    StrategyTests::ExpectVector(cleaner.Position(), 2.0f, 0.45f);
    EXPECT_EQ(cleaner.Orientation().Flip, Flip2::Yes);
    EXPECT_EQ(cleaner.GetLabel(), "Sweeper");
    EXPECT_EQ(FloatOf(cleaner.Machine(), "MoveSpeed"), 3.0f);
    EXPECT_EQ(FloatOf(cleaner.Machine(), "Lifetime"), 4.0f);
    EXPECT_EQ(cleaner.InitLifetime(), 4.0f);
    EXPECT_FALSE(BoolOf(cleaner.Machine(), "FirstHeroSearch"));

    auto plain = RecordAt<Mobs::CleanerData>({-2.0f, 0.45f});
    CleanerModel& other = Walker<CleanerModel>("mobs/CleanerModel", plain, cleanerStorage.get());
    EXPECT_EQ(FloatOf(other.Machine(), "MoveSpeed"), 2.0f);
    EXPECT_EQ(FloatOf(other.Machine(), "Lifetime"), -1.0f);
    EXPECT_TRUE(BoolOf(other.Machine(), "FirstHeroSearch"));
    EXPECT_EQ(other.Orientation().Flip, Flip2::No);
}

class CleanerHeroTest : public WalkerHeroTest {};

// The hero search turns a cleaner that has the hero behind it: a hero exactly level in x is behind one facing
// left, not one facing right.
TEST_F(CleanerHeroTest, TheHeroBehindTurnsTheCleaner) {
    const auto storage = Storage(CleanerNames);
    auto data = RecordAt<Mobs::CleanerData>({12.0f, 2.45f});
    CleanerModel& cleaner = Walker<CleanerModel>("mobs/CleanerModel", data, storage.get());
    struct Case {
        Flip2 facing;
        float heroOffset;
        bool turns;
    };
    const Case cases[] = {{Flip2::No, -1.0f, true},   {Flip2::No, 0.0f, false}, {Flip2::No, 1.0f, false},
                          {Flip2::Yes, -1.0f, false}, {Flip2::Yes, 0.0f, true}, {Flip2::Yes, 1.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "flip " << static_cast<int>(c.facing) << ", hero at " << c.heroOffset);
        cleaner.SetOrientation({Nodus::Rotation2::Angle0, c.facing});
        HeroAt(cleaner.Position().X + c.heroOffset, 2.5f);
        cleaner.Machine()->GetBool("ChangeDirection").Set(false);
        cleaner.HeroSearchOnEnter();
        EXPECT_EQ(BoolOf(cleaner.Machine(), "ChangeDirection"), c.turns);
    }
}

// The hero right ahead is a rust taker like any other, and the one that also sets "HeroAttack".
TEST_F(CleanerHeroTest, TheHeroAheadIsAttackedAsTheHero) {
    const auto storage = Storage(CleanerNames);
    auto data = RecordAt<Mobs::CleanerData>({12.0f, 2.45f}, Flip2::Yes);
    CleanerModel& cleaner = Walker<CleanerModel>("mobs/CleanerModel", data, storage.get());
    cleaner.Machine()->GetFloat("Distance").Set(0.25f);
    cleaner.Machine()->GetFloat("AttackDistance").Set(0.25f);
    // 0.1 ahead of the cleaner's front.
    HeroAt(12.0f - 0.4f - 0.1f - 0.4f, 2.5f);
    Tick();
    cleaner.TypeCheckOnUpdate();
    EXPECT_TRUE(BoolOf(cleaner.Machine(), "Attack"));
    EXPECT_TRUE(BoolOf(cleaner.Machine(), "HeroAttack"));
    Common::IRustDamageTaker* aimed = nullptr;
    cleaner.OnStartAttack.Add([&](Common::IRustDamageTaker* taker) { aimed = taker; });
    cleaner.AttackOnEnter();
    EXPECT_EQ(aimed, static_cast<Common::IRustDamageTaker*>(hero));
    cleaner.Hit();
    ASSERT_TRUE(hero->DamageInfo().has_value());
    EXPECT_EQ(hero->DamageInfo()->DamageType, DamageType::Rust);
    EXPECT_EQ(hero->DamageInfo()->Value, 0.5f);
}

} // namespace
} // namespace CleanerTests
