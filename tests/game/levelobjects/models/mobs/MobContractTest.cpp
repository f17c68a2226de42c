#include "MobFixture.h"
#include "support/StrategyFixture.h"

#include "nodus/physics/PxScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace MobTests {
namespace {

using namespace StrategyTests;
using Common::DamageSourceInfo;
using Common::DamageType;

const Bounds2f MobBox(-0.3f, 0.0f, 0.3f, 0.9f);

// Something that takes physical hits and notes them.
class Dummy : public Common::Primary<Common::PhysicalModel>, public virtual Common::IPhysicalDamageTaker {
public:
    std::vector<DamageSourceInfo> Hits;
    void TakeDamage(const DamageSourceInfo& info) override { Hits.push_back(info); }

protected:
    PxLayer Layer() const override { return PxLayer::Npc; }
};

class MobContractTest : public StrategyTest {
protected:
    MobContractTest() {
        Assets::Scripts::ClassTable table(engine.classes());
        TestMob::Declare(table);
    }

    TestMob& Mob(const std::string& name, float x, const Host::TextAsset* definition) {
        auto& mob = Place<TestMob>(name, Vector2f(x, 0.0f), MobBox);
        mob.StateMachine = const_cast<Host::TextAsset*>(definition);
        return mob;
    }

    std::unique_ptr<Host::TextAsset> definition = Definition(TestMob::Definition());
};

// Each hit writes the stronger of what its float holds and its own value: hits never add up, the strongest of
// each kind counts; electrical hits have their own float, every other kind shares the physical one; the last
// hit is recorded whole.
TEST_F(MobContractTest, TheIntakeKeepsTheStrongestHitOfEachKind) {
    Block("Floor", Bounds2f(-5.0f, -1.0f, 5.0f, 0.0f));
    TestMob& mob = Mob("Mob", 0.0f, definition.get());
    BringUp();
    struct Case {
        const char* name;
        DamageSourceInfo hit;
        float physical;
        float electrical;
    };
    const Case cases[] = {
        {"0.3", {DamageType::Physical, 0.3f, nullptr}, 0.3f, 0.0f},
        {"0.5 in the same step", {DamageType::Physical, 0.5f, nullptr}, 0.5f, 0.0f},
        {"a weaker 0.2", {DamageType::Physical, 0.2f, nullptr}, 0.5f, 0.0f},
        {"electrical 0.4 to its own float", {DamageType::Electrical, 0.4f, nullptr}, 0.5f, 0.4f},
        {"fire 0.7 to the physical float", {DamageType::Fire, 0.7f, nullptr}, 0.7f, 0.4f},
        {"a weaker electrical 0.1", {DamageType::Electrical, 0.1f, nullptr}, 0.7f, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mob.TakeDamage(c.hit);
        EXPECT_EQ(mob.Float("PhysicalDamage"), c.physical);
        EXPECT_EQ(mob.Float("ElectricalDamage"), c.electrical);
        ASSERT_NE(mob.LastTakenDamage(), nullptr);
        EXPECT_EQ(mob.LastTakenDamage()->DamageType, c.hit.DamageType);
        EXPECT_EQ(mob.LastTakenDamage()->Value, c.hit.Value);
    }
    Tick();
    mob.TakeDamage({DamageType::Physical, 0.2f, nullptr});
    EXPECT_EQ(mob.Float("PhysicalDamage"), 0.7f) << "a later step changes nothing";
}

// A definition without a parameter the mob binds stops the mob's enable with the name; the level logs it
// and brings the other objects up.
TEST_F(MobContractTest, AMissingParameterFailsTheEnableWithItsName) {
    const auto lacking = Definition(TestMob::Definition("ElectricalDamage"));
    Mob("Broken", -2.0f, lacking.get());
    TestMob& fine = Mob("Fine", 2.0f, definition.get());
    BringUp();
    bool logged = false;
    for (const auto& entry : Logs(Host::LogKind::Exception))
        logged = logged || entry.message == "parameter not found: ElectricalDamage";
    EXPECT_TRUE(logged);
    ASSERT_NE(fine.Strategy(), nullptr);
    EXPECT_NE(fine.Body(), nullptr);

    for (const char* name : {"PhysicalDamage", "ElectricalDamage"}) {
        SCOPED_TRACE(name);
        const auto without = Definition(TestMob::Definition(name));
        TestMob& mob = Mob(std::string("Without") + name, 0.0f, without.get());
        mob.Register(level);
        try {
            mob.OnManagedEnable();
            ADD_FAILURE() << "the enable went through";
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), std::string("parameter not found: ") + name);
        }
        mob.OnManagedDisable();
    }
}

// The dying state takes the body away by hand and hands the recorded hit to the destruction event; a hit
// that comes after is still written; the die state has the level destroy the mob at the next step.
TEST_F(MobContractTest, AHitAfterTheBodyIsGoneIsStillWritten) {
    Block("Floor", Bounds2f(-5.0f, -1.0f, 5.0f, 0.0f));
    TestMob& mob = Mob("Mob", 0.0f, definition.get());
    BringUp();
    mob.TakeDamage({DamageType::Electrical, 0.6f, nullptr});
    const DamageSourceInfo* handed = nullptr;
    int raised = 0;
    mob.OnStartDestruction.Add([&](const DamageSourceInfo* hit) {
        handed = hit;
        ++raised;
    });
    const Bounds2f inside(-0.2f, 0.1f, 0.2f, 0.8f);
    EXPECT_FALSE(level->PxScene()->AreaCast(inside, nullptr).empty());
    mob.DyingOnEnter();
    EXPECT_EQ(raised, 1);
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(handed->DamageType, DamageType::Electrical);
    EXPECT_EQ(mob.Body(), nullptr);
    EXPECT_TRUE(mob.BodyManualDestroyed());
    EXPECT_TRUE(level->PxScene()->AreaCast(inside, nullptr).empty()) << "casts no longer find it";

    mob.TakeDamage({DamageType::Physical, 0.9f, nullptr});
    EXPECT_EQ(mob.Float("PhysicalDamage"), 0.9f);
    mob.DieOnEnter();
    EXPECT_TRUE(level->IsDestroyObject(&mob));
}

// The hit ahead goes to the nearest physical taker within the distance on the side the mob faces, with the
// mob as source; nothing behind it or farther is hit.
TEST_F(MobContractTest, TheHitAheadReachesTheNearestTakerItFaces) {
    Block("Floor", Bounds2f(-8.0f, -1.0f, 8.0f, 0.0f));
    TestMob& mob = Mob("Mob", 0.0f, definition.get());
    auto& nearAhead = Place<Dummy>("NearAhead", Vector2f(0.6f, 0.0f), Bounds2f(0.0f, 0.0f, 0.2f, 0.5f));
    auto& fartherAhead = Place<Dummy>("FartherAhead", Vector2f(0.75f, 0.0f), Bounds2f(0.0f, 0.0f, 0.2f, 0.5f));
    auto& behind = Place<Dummy>("Behind", Vector2f(-0.6f, 0.0f), Bounds2f(-0.2f, 0.0f, 0.0f, 0.5f));
    auto& outOfReach = Place<Dummy>("OutOfReach", Vector2f(2.0f, 0.0f), Bounds2f(0.0f, 0.0f, 0.2f, 0.5f));
    BringUp();
    Tick();
    mob.HitOnEnter();
    ASSERT_EQ(nearAhead.Hits.size(), 1u);
    EXPECT_EQ(nearAhead.Hits[0].DamageType, DamageType::Physical);
    EXPECT_EQ(nearAhead.Hits[0].Value, 1.0f);
    EXPECT_EQ(nearAhead.Hits[0].Source, static_cast<Common::IDamageSource*>(&mob));
    EXPECT_TRUE(fartherAhead.Hits.empty());
    EXPECT_TRUE(behind.Hits.empty());

    mob.SetOrientation(Nodus::Orientation2(Nodus::Rotation2::Angle0, Nodus::Flip2::Yes));
    Tick();
    mob.HitOnEnter();
    EXPECT_EQ(behind.Hits.size(), 1u);
    EXPECT_EQ(nearAhead.Hits.size(), 1u);
    EXPECT_TRUE(outOfReach.Hits.empty());
}

} // namespace
} // namespace MobTests
