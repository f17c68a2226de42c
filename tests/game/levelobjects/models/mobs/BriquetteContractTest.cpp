#include "support/StrategyFixture.h"

#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/common/IHealth.h"
#include "game/levelobjects/models/mobs/GarbageBriquetteModel.h"
#include "game/levelobjects/models/mobs/IDefaultAttacked.h"
#include "game/levelobjects/models/mobs/IPushing.h"
#include "game/levelobjects/models/strategies/GarbageBriquetteStrategy.h"
#include "game/levelobjects/models/strategies/ISpeedControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace BriquetteTests {
namespace {

using namespace StrategyTests;
using Common::DamageSourceInfo;
using Common::DamageType;
using Mobs::GarbageBriquetteModel;

const Bounds2f UnitBox(-0.5f, 0.0f, 0.5f, 1.0f);

// A crate that takes pushes when its flag says so, and moves by what it is given.
class Cart : public Crate, public virtual Mobs::IPushing, public virtual Strategies::ISpeedControl {
public:
    bool Pushable = true;

    bool GetPushing() const override { return Pushable; }
    void SetPushing(bool value) override { Pushable = value; }
    void AddSpeedOneFrame(const Vector2f& speed) override { Strategy().AddSpeedOneFrame(speed); }
    void AddSpeed(const Vector2f& speed) override { Strategy().AddSpeed(speed); }
    Vector2f Speed() const override { return const_cast<Cart*>(this)->Strategy().Speed(); }
};

class BriquetteContractTest : public StrategyTest {
protected:
    GarbageBriquetteModel& Briquette(const std::string& name, float x, float y = 0.0f) {
        return Place<GarbageBriquetteModel>(name, Vector2f(x, y), UnitBox);
    }
    // Pushes the briquette right for that many steps.
    void Push(GarbageBriquetteModel& pusher, int steps) {
        for (int step = 0; step < steps; ++step) {
            pusher.AddSpeedOneFrame(Vector2f(2.0f, 0.0f));
            Tick();
        }
    }
};

// Which kinds of hit reach a briquette: a source of kind K reaches it only through the K taker contract.
TEST(BriquetteContract, ItTakesMostKindsOfHit) {
    struct Case {
        const char* kind;
        bool takes;
        bool expected;
    };
    const Case cases[] = {
        {"pressure", std::is_base_of_v<Common::IPressureDamageTaker, GarbageBriquetteModel>, true},
        {"fire", std::is_base_of_v<Common::IFireDamageTaker, GarbageBriquetteModel>, true},
        {"physical", std::is_base_of_v<Common::IPhysicalDamageTaker, GarbageBriquetteModel>, true},
        {"acid", std::is_base_of_v<Common::IAcidDamageTaker, GarbageBriquetteModel>, true},
        {"plasma", std::is_base_of_v<Common::IPlasmaDamageTaker, GarbageBriquetteModel>, true},
        {"electrical", std::is_base_of_v<Common::IElectricalDamageTaker, GarbageBriquetteModel>, true},
        {"optical", std::is_base_of_v<Common::IOpticalDamageTaker, GarbageBriquetteModel>, true},
        {"rust", std::is_base_of_v<Common::IRustDamageTaker, GarbageBriquetteModel>, true},
        {"virus", std::is_base_of_v<Common::IVirusDamageTaker, GarbageBriquetteModel>, false},
        {"radiation", std::is_base_of_v<Common::IRadiationDamageTaker, GarbageBriquetteModel>, false},
        {"radiation substance", std::is_base_of_v<Common::IRadiationSubstanceDamageTaker, GarbageBriquetteModel>,
         false},
        {"radiation steam", std::is_base_of_v<Common::IRadiationSteamDamageTaker, GarbageBriquetteModel>, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.takes, c.expected) << c.kind;
    EXPECT_TRUE((std::is_base_of_v<Mobs::IDefaultAttacked, GarbageBriquetteModel>));
    EXPECT_TRUE((std::is_base_of_v<Common::IPhysicalDamageSource, GarbageBriquetteModel>));
}

// It locks its cells against the girder tool.
TEST_F(BriquetteContractTest, ItLocksItsCells) {
    GarbageBriquetteModel& briquette = Briquette("Briquette", 0.0f);
    EXPECT_TRUE(static_cast<Common::ICellLockForPlacing&>(briquette).PlacingLocked());
}

// Four hits of 0.25 break a fresh briquette: the first three are told with their value, the fourth only as
// the destruction. Hits from a briquette, and any hit on an unbreakable one, are ignored.
TEST_F(BriquetteContractTest, FourQuarterHitsBreakIt) {
    GarbageBriquetteModel& briquette = Briquette("Briquette", 0.0f);
    GarbageBriquetteModel& other = Briquette("Other", 3.0f);
    BringUp();
    std::vector<std::string> told;
    briquette.OnTakeDamage.Add([&](float value) { told.push_back("hit " + std::to_string(value)); });
    briquette.OnDestroy.Add([&] { told.push_back("destroyed"); });
    const DamageSourceInfo quarter(DamageType::Physical, 0.25f, nullptr);

    briquette.TakeDamage(DamageSourceInfo(DamageType::Pressure, 0.5f, &other));
    briquette.SetUnbreakable(true);
    briquette.TakeDamage(quarter);
    EXPECT_TRUE(briquette.GetUnbreakable());
    EXPECT_EQ(briquette.GetHealth(), 1.0f);
    EXPECT_TRUE(told.empty());
    briquette.SetUnbreakable(false);
    for (int hit = 0; hit < 4; ++hit) briquette.TakeDamage(quarter);
    const std::string hit = "hit " + std::to_string(0.25f);
    EXPECT_EQ(told, (std::vector<std::string>{hit, hit, hit, "destroyed"}));
    EXPECT_TRUE(level->IsDestroyObject(&briquette));

    other.SetHealth(0.5f);
    EXPECT_EQ(dynamic_cast<Common::IHealth&>(other).GetHealth(), 0.5f);
    other.TakeDamage(DamageSourceInfo(DamageType::Acid, 0.5f, nullptr));
    EXPECT_TRUE(level->IsDestroyObject(&other));
}

// Touching a briquette does nothing to it or to the toucher.
TEST_F(BriquetteContractTest, ATouchDoesNothing) {
    GarbageBriquetteModel& briquette = Briquette("Briquette", 0.0f);
    auto& toucher = Place<Squeezable>("Toucher", Vector2f(1.0f, 0.0f), UnitBox);
    BringUp();
    dynamic_cast<Mobs::IExternalContact&>(briquette).ExternalContact(toucher);
    EXPECT_EQ(briquette.GetHealth(), 1.0f);
    EXPECT_TRUE(toucher.Hits.empty());
}

// A briquette pushing against something passes its push to the nearest object ahead that takes pushes,
// 0.125 beyond its side at most, whatever its kind: through a thin wall to what stands behind it, but not
// through a thicker one; nothing to one whose flag is off.
TEST_F(BriquetteContractTest, ThePushReachesTheNearestPushableObjectWithinAnEighth) {
    struct Case {
        const char* name;
        float wall;
        bool pushable;
        bool moves;
    };
    const Case cases[] = {
        {"behind a wall of 0.1", 0.1f, true, true},
        {"behind a wall of 0.2", 0.2f, true, false},
        {"with its flag off", 0.1f, false, false},
    };
    Block("Floor", Bounds2f(-5.0f, -1.0f, 40.0f, 0.0f));
    std::vector<Cart*> carts;
    std::vector<GarbageBriquetteModel*> pushers;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const float x = 12.0f * static_cast<float>(i);
        pushers.push_back(&Briquette("Pusher", x));
        Block("Wall", Bounds2f(x + 0.5f, 0.0f, x + 0.5f + cases[i].wall, 2.0f));
        Cart& cart = Place<Cart>("Cart", Vector2f(x + 1.0f + cases[i].wall, 0.0f), UnitBox);
        cart.Pushable = cases[i].pushable;
        carts.push_back(&cart);
    }
    BringUp();
    Tick();
    std::vector<float> starts;
    for (Cart* cart : carts) starts.push_back(cart->Position().X);
    for (int step = 0; step < 16; ++step) {
        for (GarbageBriquetteModel* pusher : pushers) pusher->AddSpeedOneFrame(Vector2f(2.0f, 0.0f));
        Tick();
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        // Once pushed it stands beyond the eighth: one push of the pusher's speed.
        if (cases[i].moves)
            EXPECT_NEAR(carts[i]->Position().X, starts[i] + 2.0f / 64.0f, 1e-4f);
        else
            EXPECT_EQ(carts[i]->Position().X, starts[i]);
    }
}

} // namespace
} // namespace BriquetteTests
