#include "support/ProjectileFixture.h"

#include "game/core/GameContext.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/bullets/MigrationChargeBulletModel.h"
#include "game/levelobjects/models/bullets/MigrationChargeData.h"
#include "game/levelobjects/models/bullets/WanderingChargeBulletModel.h"
#include "game/levelobjects/models/bullets/WanderingChargeData.h"
#include "host/core/Lifecycle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace ChargeTests {
namespace {

using namespace ProjectileTests;
using Bullets::MigrationChargeBulletModel;
using Bullets::WanderingChargeBulletModel;
using Nodus::Flip2;
using Nodus::Orientation2;
using Nodus::Rotation2;

using PlasmaTaker = Taker<Common::IPlasmaDamageTaker>;
using ElectricalTaker = Taker<Common::IElectricalDamageTaker>;

class MigrationTest : public ProjectileTest {
protected:
    // A charge that starts from the model, held still by a machine that only holds its names.
    MigrationChargeBulletModel& Charge(const Vector2f& at, Common::Model* from, float distance = 2.0f) {
        Bullets::MigrationChargeData data;
        data.SetPosition(at);
        data.SetDistance(distance);
        data.SetModel(from);
        data.SetMoveSpeed(4.0f);
        data.SetShotDamage(ShotDamage::Half);
        return Make<MigrationChargeBulletModel>("bullets/MigrationChargeBulletModel", data, holder.get());
    }

    std::uint32_t& Counter() { return MigrationChargeBulletModel::SelectionCounter(level->World().Game()); }

    // The taker a new charge at the place picks when the shared counter stands at the value.
    Common::Model* PickWith(std::uint32_t counter, const Vector2f& at, Common::Model* from) {
        Counter() = counter;
        MigrationChargeBulletModel& charge = Charge(at, from);
        charge.TargetSelection();
        Common::Model* picked = charge.Target();
        charge.OnManagedDisable();
        return picked;
    }

    std::unique_ptr<Host::TextAsset> holder =
        Definition(Storage({"Collision", "TargetDestroyed"}, {"MoveSpeed", "Lifetime", "TransitionTime"}));
};

// A charge of distance 2 searches the 4 x 4 square around it: a plasma taker inside is picked, one just
// outside is not, nor is one inside behind a wall, which the line of sight meets first.
TEST_F(MigrationTest, AChargeSeesTheTakersInItsSquareAndInSight) {
    auto& inside = AddTaker<PlasmaTaker>("Inside", Vector2f(0.0f, 1.5f));
    AddTaker<PlasmaTaker>("Outside", Vector2f(2.5f, 0.0f));
    AddTaker<PlasmaTaker>("Hidden", Vector2f(10.0f + 1.5f, 0.0f));
    Block("Wall", Bounds2f(10.7f, -1.0f, 10.9f, 1.0f));
    auto& start = AddTrace("Cleaner");
    BringUp();
    MigrationChargeBulletModel& open = Charge(Vector2f(0.0f, 0.0f), &start);
    const Bounds2f square = open.EnvironmentBox();
    EXPECT_EQ(square.Width(), 4.0f);
    EXPECT_EQ(square.Height(), 4.0f);
    EXPECT_EQ(open.Target(), &start);
    for (int i = 0; i < 3; ++i) {
        open.TargetSelection();
        EXPECT_EQ(open.Target(), &inside) << "only the one inside is seen";
    }
    MigrationChargeBulletModel& walled = Charge(Vector2f(10.0f, 0.0f), &start);
    walled.TargetSelection();
    EXPECT_EQ(walled.Target(), &start) << "none seen: the target stays";
}

// Every selection of every charge of the game advances one counter, which picks among the takers seen; it
// wraps around unsigned, so a count past 2^31 or 2^32 still picks a taker in range.
TEST_F(MigrationTest, ChargesShareTheCounterThatPicksTheirTargets) {
    std::vector<PlasmaTaker*> takers;
    for (const float x : {-1.0f, 0.0f, 1.0f}) takers.push_back(&AddTaker<PlasmaTaker>("Taker", Vector2f(x, 1.5f)));
    auto& start = AddTrace("Cleaner");
    BringUp();
    EXPECT_EQ(Counter(), 0u);
    MigrationChargeBulletModel& first = Charge(Vector2f(0.0f, 0.0f), &start);
    MigrationChargeBulletModel& second = Charge(Vector2f(0.0f, 0.0f), &start);
    first.TargetSelection();
    second.TargetSelection();
    first.TargetSelection();
    EXPECT_EQ(Counter(), 3u);
    EXPECT_NE(first.Target(), second.Target());
    first.OnManagedDisable();
    second.OnManagedDisable();

    // Picks by the counter after its step: 1, 2 and 3 give the three takers in the order seen.
    Common::Model* byIndex[3] = {PickWith(2, Vector2f(0.0f, 0.0f), &start),
                                 PickWith(0, Vector2f(0.0f, 0.0f), &start),
                                 PickWith(1, Vector2f(0.0f, 0.0f), &start)};
    for (Common::Model* picked : byIndex) EXPECT_NE(picked, &start);
    EXPECT_NE(byIndex[0], byIndex[1]);
    EXPECT_NE(byIndex[1], byIndex[2]);
    EXPECT_NE(byIndex[0], byIndex[2]);
    const auto limit = static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max());
    // 2^31 mod 3 is 2; 2^32 wraps to 0.
    EXPECT_EQ(PickWith(limit, Vector2f(0.0f, 0.0f), &start), byIndex[2]);
    EXPECT_EQ(Counter(), limit + 1u);
    EXPECT_EQ(PickWith(std::numeric_limits<std::uint32_t>::max(), Vector2f(0.0f, 0.0f), &start), byIndex[0]);
    EXPECT_EQ(Counter(), 0u);
}

// The counter is the game's: a new game starts it at 0.
TEST_F(MigrationTest, TheCounterGoesWithTheGame) {
    BringUp();
    Counter() = 41;
    Assets::Scripts::Core::GameContext other;
    EXPECT_EQ(MigrationChargeBulletModel::SelectionCounter(other), 0u);
    EXPECT_EQ(Counter(), 41u);
}

// Flying to its target the charge strikes it on arrival, once, with plasma of its strength, and sits on its
// centre; a target whose body goes is dropped as destroyed, and the charge then told to move removes itself.
TEST_F(MigrationTest, AChargeStrikesOnArrivalAndGoesWithItsTarget) {
    auto& target = AddTaker<PlasmaTaker>("Target", Vector2f(1.5f, 0.0f));
    auto& start = AddTrace("Cleaner");
    BringUp();
    MigrationChargeBulletModel& charge = Charge(Vector2f(0.0f, 0.0f), &start);
    charge.TargetSelection();
    ASSERT_EQ(charge.Target(), &target);
    for (int i = 0; i < 40 && journal.empty(); ++i) {
        charge.Move();
        Tick();
    }
    ASSERT_EQ(Names(&charge), (std::vector<std::string>{"Target"}));
    EXPECT_EQ(journal[0].Kind, DamageType::Plasma);
    EXPECT_EQ(journal[0].Value, 0.5f);
    EXPECT_TRUE(charge.Machine()->GetBool("Collision").Get());
    ExpectVector(charge.Body()->Position(), 1.5f, 0.0f);
    for (int i = 0; i < 10; ++i) {
        charge.Move();
        Tick();
    }
    EXPECT_EQ(journal.size(), 1u) << "staying on it is no new arrival";

    level->DestroyObject(&target);
    Tick();
    EXPECT_EQ(charge.Target(), nullptr);
    EXPECT_TRUE(charge.Machine()->GetBool("TargetDestroyed").Get());
    EXPECT_FALSE(level->IsDestroyObject(&charge));
    charge.Move();
    EXPECT_TRUE(level->IsDestroyObject(&charge));
}

// The first target may have no body to watch: once its object is gone the charge takes it as destroyed.
TEST_F(MigrationTest, AFirstTargetWithoutABodyIsWatchedByItsObject) {
    auto& start = AddTrace("Cleaner");
    BringUp();
    MigrationChargeBulletModel& charge = Charge(Vector2f(0.0f, 0.0f), &start);
    charge.Move();
    Tick();
    EXPECT_FALSE(level->IsDestroyObject(&charge));
    level->DestroyObject(&start);
    Tick();
    engine.lifecycle().FlushDestroyed();
    charge.Move();
    EXPECT_TRUE(charge.Machine()->GetBool("TargetDestroyed").Get());
    EXPECT_TRUE(level->IsDestroyObject(&charge));
}

class WanderingTest : public ProjectileTest {
protected:
    // A charge crawling each step, on a machine that never ends it.
    WanderingChargeBulletModel& Charge(const Vector2f& at, const Orientation2& orientation = Orientation2::Default) {
        Bullets::WanderingChargeData data;
        data.SetPosition(at);
        data.SetOrientation(orientation);
        data.SetMoveSpeed(3.0f);
        data.SetShotDamage(ShotDamage::One);
        data.SetLifetime(3.0f);
        return Make<WanderingChargeBulletModel>("bullets/WanderingChargeBulletModel", data, crawl.get());
    }

    std::unique_ptr<Host::TextAsset> crawl = Definition(
        R"J({"Storage": [{"Name": "MoveSpeed", "StartingValue": 0.0}, {"Name": "Lifetime", "StartingValue": 0.0},
            {"Name": "Collision", "StartingValue": false}],
            "Layers": [{"Name": "L", "States": {"Any": {"OnUpdate": {"Code": [{"Expression": "Calculate()"}]}}}}]})J");
};

// On a floor meeting a wall, a charge moving right turns up the wall and climbs it; a mirrored one moving
// left climbs the wall on its side the same way.
TEST_F(WanderingTest, AChargeClimbsTheWallAhead) {
    Block("Floor", Bounds2f(-10.0f, -1.0f, 10.0f, 0.0f));
    Block("RightWall", Bounds2f(2.0f, 0.0f, 3.0f, 5.0f));
    Block("LeftWall", Bounds2f(-3.0f, 0.0f, -2.0f, 5.0f));
    BringUp();
    WanderingChargeBulletModel& right = Charge(Vector2f(0.5f, 0.15f));
    WanderingChargeBulletModel& left = Charge(Vector2f(-0.5f, 0.15f), {Rotation2::Angle0, Flip2::Yes});
    Tick(64);
    EXPECT_EQ(right.Orientation(), Orientation2(Rotation2::Angle90, Flip2::No));
    EXPECT_NEAR(right.Position().X, 1.85f, 0.05f);
    EXPECT_GT(right.Position().Y, 1.0f);
    EXPECT_EQ(left.Orientation(), Orientation2(Rotation2::Angle270, Flip2::Yes));
    EXPECT_NEAR(left.Position().X, -1.85f, 0.05f);
    EXPECT_GT(left.Position().Y, 1.0f);
    EXPECT_NE(right.Anchor(), nullptr);
}

// Running off the end of a ledge the charge turns down around the edge; when the ledge under it is
// destroyed it goes straight on instead.
TEST_F(WanderingTest, AtALedgeEndTheChargeTurnsDownUnlessTheLedgeWent) {
    Block("Ledge", Bounds2f(-5.0f, -5.0f, 1.0f, 0.0f));
    auto& doomed = Block("Doomed", Bounds2f(-5.0f, 9.0f, 1.0f, 10.0f));
    BringUp();
    WanderingChargeBulletModel& rounding = Charge(Vector2f(0.0f, 0.15f));
    WanderingChargeBulletModel& straight = Charge(Vector2f(0.0f, 10.15f));
    Tick(8);
    ASSERT_EQ(straight.Anchor(), doomed.Body());
    level->DestroyObject(&doomed);
    Tick(56);
    EXPECT_EQ(rounding.Orientation(), Orientation2(Rotation2::Angle270, Flip2::No));
    EXPECT_LT(rounding.Position().Y, -0.5f) << "down the ledge's side";
    EXPECT_NEAR(rounding.Position().X, 1.15f, 0.06f);
    EXPECT_EQ(straight.Orientation(), Orientation2::Default);
    EXPECT_NEAR(straight.Position().Y, 10.15f, 1e-4f);
    EXPECT_GT(straight.Position().X, 2.5f);
    EXPECT_EQ(straight.Anchor(), nullptr);
}

// A charge whose box overlaps an electrical taker discharges into it in each step, with electrical damage of
// its strength, and does not move in such a step.
TEST_F(WanderingTest, AChargeOverAnElectricalTakerDischargesWithoutMoving) {
    Block("Floor", Bounds2f(-10.0f, -1.0f, 10.0f, 0.0f));
    AddTaker<ElectricalTaker>("Hero", Vector2f(1.5f, 0.25f));
    BringUp();
    WanderingChargeBulletModel& charge = Charge(Vector2f(0.0f, 0.15f));
    Tick(8);
    EXPECT_TRUE(journal.empty());
    const float before = charge.Position().X;
    for (int i = 0; i < 32 && journal.empty(); ++i) Tick();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].Kind, DamageType::Electrical);
    EXPECT_EQ(journal[0].Value, 1.0f);
    EXPECT_TRUE(charge.Machine()->GetBool("Collision").Get());
    const float stopped = charge.Position().X;
    EXPECT_GT(stopped, before);
    Tick(3);
    EXPECT_EQ(journal.size(), 4u) << "once in every step";
    EXPECT_NEAR(charge.Position().X, stopped, 1e-5f);
}

} // namespace
} // namespace ChargeTests
