#include "WalkerFixture.h"
#include "WalkerHeroFixture.h"

#include "game/levelobjects/models/mobs/EyesModel.h"
#include "game/levelobjects/models/mobs/GarbageBriquetteModel.h"
#include "game/levelobjects/models/mobs/IGarbageBriquetteModel.h"
#include "game/levelobjects/models/mobs/INpc.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxBody.h"

#include <gtest/gtest.h>

#include <string>

namespace CoilTests {
namespace {

using namespace WalkerTests;
using Common::DamageSourceInfo;
using Common::DamageType;
using Mobs::CoilModel;
using Nodus::Flip2;
using Nodus::Vector2f;

// Deals damage as a briquette would, or as a character that is one.
class BriquetteSource : public virtual Common::IDamageSource, public virtual Mobs::IGarbageBriquetteModel {};
class CharacterBriquetteSource : public BriquetteSource, public virtual Mobs::INpc {};
class BulletSource : public virtual Common::IDamageSource {};

using CoilTest = WalkingMobTest;

// A briquette's blow is written into "PhysicalDamage" as it is, the weaker after the stronger; a bullet's, or
// a briquette's that is also a character, keeps the stronger one.
TEST_F(CoilTest, BriquetteBlowsAreWrittenAsTheyAre) {
    BringUp();
    BriquetteSource briquette;
    CharacterBriquetteSource character;
    BulletSource bullet;
    struct Case {
        const char* name;
        Common::IDamageSource* second;
        float left;
    };
    const Case cases[] = {{"briquette", &briquette, 0.3f},
                          {"bullet", &bullet, 0.8f},
                          {"a briquette that is a character", &character, 0.8f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoilModel& coil = Coil(0.0f);
        coil.TakeDamage({DamageType::Physical, 0.8f, c.second});
        coil.TakeDamage({DamageType::Pressure, 0.3f, c.second});
        EXPECT_EQ(FloatOf(coil.Machine(), "PhysicalDamage"), c.left);
        level->DestroyObject(&coil);
        Tick();
    }
}

// The strike ahead spares a crusher or another coil but hits a briquette with Physical 0.5 from the coil.
TEST_F(CoilTest, TheStrikeSparesCharactersButNotBriquettes) {
    auto& briquette = Place<Mobs::GarbageBriquetteModel>("Briquette", Vector2f(-3.5f, 0.5f),
                                                         Nodus::Bounds2f(-0.5f, -0.5f, 0.5f, 0.5f));
    BringUp();
    CoilModel& striker = Coil(0.0f);
    Mobs::CrusherModel& crusher = Crusher(1.0f);
    CoilModel& other = Coil(-1.0f);
    Tick();
    striker.Machine()->GetFloat("AttackDistance").Set(0.25f);
    crusher.TakeDamage({DamageType::Acid, 0.1f, nullptr});
    striker.Hit();
    EXPECT_EQ(FloatOf(crusher.Machine(), "PhysicalDamage"), 0.1f) << "a crusher ahead";
    striker.ChangeDirectionOnEnter();
    Tick();
    striker.Hit();
    EXPECT_EQ(FloatOf(other.Machine(), "PhysicalDamage"), 0.0f) << "a coil ahead";

    level->DestroyObject(&other);
    Tick();
    striker.SetPosition(Vector2f(-2.5f, 0.45f));
    Tick();
    striker.Hit();
    EXPECT_EQ(briquette.mHealth, 0.5f) << "a briquette ahead";
}

// Enabled from a record with the active state false, the coil waits: its eyes read it asleep and it stays
// where it is until the conveyor's end tells it its creation is complete; then it rolls on its content
// machine.
TEST_F(CoilTest, AnInactiveCoilWaitsForItsCreationComplete) {
    BringUp();
    auto data = RecordAt<Mobs::CoilData>({0.0f, 0.45f});
    data.SetActiveState(false);
    data.SetMoveSpeed(2.0f);
    CoilModel& coil = Walker<CoilModel>("mobs/CoilModel", data);
    Tick(64);
    EXPECT_FALSE(coil.IsActive());
    EXPECT_EQ(coil.GetActivationStatus(), 0.0f);
    EXPECT_NEAR(coil.Position().X, 0.0f, 1e-4f);
    coil.OnCreationComplete();
    EXPECT_TRUE(coil.IsActive());
    EXPECT_EQ(coil.GetActivationStatus(), 1.0f);
    Tick(64);
    EXPECT_GT(coil.Position().X, 1.5f) << "a second at 2 units a second";
}

// While it rolls, the coil carries what rests on it: its surface moves at its rolling speed along its facing,
// on top of the coil's own speed, as a wheel's top does. A push from outside reaches its walk as it does the
// briquette's.
TEST_F(CoilTest, ABoxOnAMovingCoilIsCarried) {
    auto& box =
        Place<StrategyTests::Crate>("Box", Vector2f(-0.2f, 0.9f), Nodus::Bounds2f(-0.25f, 0.0f, 0.25f, 0.5f));
    BringUp();
    auto data = RecordAt<Mobs::CoilData>({0.0f, 0.45f});
    data.SetActiveState(true);
    CoilModel& coil = Walker<CoilModel>("mobs/CoilModel", data);
    Tick(4);
    ASSERT_NE(coil.Body(), nullptr);
    StrategyTests::ExpectVector(coil.Body()->LocalStaticSpeed, 1.5f, 0.0f);
    const float coilFrom = coil.Position().X;
    const float boxFrom = box.Position().X;
    Tick(8);
    const float rolled = coil.Position().X - coilFrom;
    EXPECT_NEAR(rolled, 1.5f * 8.0f / 64.0f, 1e-3f);
    EXPECT_NEAR(box.Position().X - boxFrom, 2.0f * rolled, 1e-3f) << "the box rode along";
    EXPECT_NEAR(box.Position().Y, 0.9f, 1e-3f);

    coil.ChangeDirectionOnEnter();
    coil.MoveOnEnter();
    StrategyTests::ExpectVector(coil.Body()->LocalStaticSpeed, 1.5f, 0.0f);
    EXPECT_LT(coil.Body()->GlobalStaticSpeed().X, 0.0f) << "along its new facing";

    auto free = RecordAt<Mobs::CoilData>({6.0f, 0.45f});
    free.SetActiveState(true);
    CoilModel& pushed = Walker<CoilModel>("mobs/CoilModel", free);
    Tick();
    const Vector2f before = pushed.Position();
    pushed.AddSpeedOneFrame(Vector2f(0.0f, 4.0f));
    Tick();
    EXPECT_GT(pushed.Speed().Y, 3.0f);
    Tick();
    EXPECT_GT(pushed.Position().Y, before.Y + 0.03f) << "pushed up for a step";
}

// Eyes left to decide by an owner that cannot tell: the coil's enable says so once, and its eyes search
// around themselves instead, so they answer in every step.
TEST_F(CoilTest, CustomEyesOnACoilSearchOnTheirOwn) {
    BringUp();
    Host::SceneObject* original = engine.resources().LoadTemplate("mobs/CoilModel");
    ASSERT_NE(original, nullptr);
    auto* templateEyes = original->GetComponentInChildren<Mobs::EyesModel>(true);
    ASSERT_NE(templateEyes, nullptr);
    templateEyes->SearchMode = Mobs::EyesSearchMode::Custom;
    auto data = RecordAt<Mobs::CoilData>({0.0f, 0.45f});
    data.SetActiveState(true);
    CoilModel& coil = Walker<CoilModel>("mobs/CoilModel", data);
    templateEyes->SearchMode = Mobs::EyesSearchMode::AroundExcludeTop;
    ASSERT_NE(coil.Eyes, nullptr);
    EXPECT_EQ(coil.Eyes->SearchMode, Mobs::EyesSearchMode::AroundExcludeTop);
    EXPECT_EQ(Logs(Host::LogKind::Warning).size(), 1u);
    EXPECT_THROW(static_cast<void>(coil.GetEnemyInViewAreaState()), Nodus::NotImplementedException);

    auto* hero = Host::SceneObject::Create("Hero", &level->transform())
                     ->AddComponent<Assets::Scripts::LevelObjects::Models::HeroMisc::HeroModel>();
    level->SetHero(hero);
    hero->transform().SetPosition({coil.Eyes->transform().position().x + 2.0f, 0.45f, 0.0f});
    Tick(64);
    EXPECT_TRUE(coil.Eyes->EnemyInViewArea());
    EXPECT_TRUE(Logs(Host::LogKind::Exception).empty());
    EXPECT_TRUE(Logs(Host::LogKind::Error).empty());
}

class CoilHeroTest : public WalkerHeroTest {};

// The hero right ahead is no character a coil spares: it takes the strike, and a touch as Physical 0.5.
TEST_F(CoilHeroTest, TheHeroAheadIsStruck) {
    const auto storage = Storage(CoilNames);
    auto data = RecordAt<Mobs::CoilData>({6.9f, 1.45f}, Flip2::Yes);
    data.SetActiveState(true);
    CoilModel& coil = Walker<CoilModel>("mobs/CoilModel", data, storage.get());
    coil.Machine()->GetFloat("AttackDistance").Set(0.25f);
    Tick();
    coil.Hit();
    ASSERT_TRUE(hero->DamageInfo().has_value());
    EXPECT_EQ(hero->DamageInfo()->DamageType, DamageType::Physical);
    EXPECT_EQ(hero->DamageInfo()->Value, 0.5f);
    EXPECT_EQ(hero->DamageInfo()->Source, static_cast<Common::IDamageSource*>(&coil));
}

} // namespace
} // namespace CoilTests
