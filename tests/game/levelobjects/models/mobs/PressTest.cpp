#include "PushOutFixture.h"

#include "game/levelobjects/models/mobs/GarbageBriquetteModel.h"
#include "game/levelobjects/models/mobs/PressModel.h"
#include "game/levelobjects/models/static/ferma/FermaModel.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/physics/PxBody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace PressTests {
namespace {

using namespace PushOutTests;
using Mobs::GarbageBriquetteModel;
using Mobs::PressModel;
using Nodus::Physics::PxLayer;

// A pressure taker without a will of its own, on a layer a test chooses, noting every hit.
class Crushable : public Common::Primary<Common::PhysicalModel>, public virtual Common::IPressureDamageTaker {
public:
    PxLayer mLayer = PxLayer::Npc;
    std::vector<Common::DamageSourceInfo> Hits;

    void TakeDamage(const Common::DamageSourceInfo& info) override { Hits.push_back(info); }

protected:
    PxLayer Layer() const override { return mLayer; }
};

// The content's press: local box (-1, -0.5)..(1, 0.5), the plate the lower 0.4, the housing the upper 0.6.
class PressTest : public PushOutTest {
protected:
    PressModel& AddPress(const std::string& name, const Vector2f& at, Orientation2 orientation = {}) {
        return FromTemplate<PressModel>("mobs/PressModel", name, at, orientation);
    }
    // Sets the press going at once, again and again.
    void Go(PressModel& press) {
        SetFloat(press, "ReloadTime", 0.0f);
        press.OnHighMoveOnPort();
    }
    // Steps until the plate is stopped on its way out, at most the count; false when it never was.
    bool TickUntilStopped(PressModel& press, int count = 200) {
        for (int i = 0; i < count; ++i) {
            Tick();
            if (press.Press()->GetLocalHit(Nodus::Direction2::Bottom)) return true;
        }
        return false;
    }
};

// A briquette the plate comes down on takes pressure 1 from the press, which holds it with a body right under
// it. One that keeps some health keeps the plate from going on ("FreeWay" false); one that breaks leaves the
// way free and the plate goes on down to the floor, which stops it.
TEST_F(PressTest, ABriquetteThatSurvivesTheBlowStopsThePlateOneThatBreaksDoesNot) {
    struct Row {
        float health;
        float left;
        bool freeWay;
    };
    const Row rows[] = {{2.0f, 1.0f, false}, {1.0f, 0.0f, true}};
    Block("Floor", Bounds2f(-4.0f, -1.0f, 24.0f, 0.0f));
    std::vector<PressModel*> presses;
    std::vector<GarbageBriquetteModel*> briquettes;
    for (int i = 0; i < 2; ++i) {
        const float x = 10.0f * static_cast<float>(i);
        presses.push_back(&AddPress("Press" + std::to_string(i), {x, 2.5f}));
        briquettes.push_back(&LevelTests::PlaceTemplate<GarbageBriquetteModel>(
            engine, *level, "mobs/GarbageBriquetteModel", "Briquette" + std::to_string(i), x, 0.5f));
        briquettes.back()->mHealth = rows[i].health;
    }
    std::vector<int> broken(2, 0);
    for (int i = 0; i < 2; ++i) briquettes[i]->OnDestroy.Add([&broken, i] { ++broken[i]; });
    BringUp();
    for (PressModel* press : presses) Go(*press);
    ASSERT_TRUE(TickUntilStopped(*presses[0]));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(rows[i].health);
        PressModel& press = *presses[i];
        EXPECT_TRUE(press.Press()->GetLocalHit(Nodus::Direction2::Bottom)) << "both in the same step";
        EXPECT_NEAR(press.Press()->GlobalBounds.MinY, 1.0f, 1e-4f) << "on the briquette's top";
        EXPECT_FLOAT_EQ(briquettes[i]->mHealth, rows[i].left);
        EXPECT_EQ(Bool(press, "FreeWay"), rows[i].freeWay);
        EXPECT_EQ(press.HeldModel(), briquettes[i]);
        ASSERT_NE(press.Compensator(), nullptr);
        EXPECT_NEAR(press.Compensator()->GlobalBounds.MaxY, 0.0f, 1e-4f) << "right under the briquette";
    }
    for (int i = 0; i < 2; ++i) EXPECT_EQ(broken[i], rows[i].freeWay ? 1 : 0) << rows[i].health;
    Tick(40);
    EXPECT_NEAR(presses[0]->Press()->GlobalBounds.MinY, 1.0f, 1e-4f) << "held up by the briquette";
    EXPECT_NEAR(presses[1]->Press()->GlobalBounds.MinY, 0.0f, 1e-4f) << "on down to the floor";
    for (PressModel* press : presses) EXPECT_FALSE(Bool(*press, "FreeWay"));
}

// A plate stopped by a wall finds nothing to crush: the way is not free and nothing is held. The press's
// level has no hero, so "EnemyExist" stays false.
TEST_F(PressTest, AWallUnderThePlateIsNoWay) {
    Block("Floor", Bounds2f(-4.0f, -1.0f, 4.0f, 0.0f));
    auto& press = AddPress("Press", {0.0f, 1.5f});
    BringUp();
    Go(press);
    ASSERT_TRUE(TickUntilStopped(press));
    EXPECT_FALSE(Bool(press, "FreeWay"));
    EXPECT_EQ(press.HeldModel(), nullptr);
    EXPECT_EQ(press.Compensator(), nullptr);
    EXPECT_FALSE(Bool(press, "EnemyExist"));
    EXPECT_FALSE(press.GetEnemyInViewAreaState());
}

// With no pressure taker squeezed under it, a girder block right under the plate is what it crushes.
TEST_F(PressTest, AGirderBlockUnderThePlateIsTheTargetWhenNoTakerIs) {
    Block("Floor", Bounds2f(-4.0f, -1.0f, 4.0f, 0.0f));
    auto& press = AddPress("Press", {0.0f, 2.5f});
    auto& block = LevelTests::PlaceTemplate<Assets::Scripts::LevelObjects::Models::Static::FermaModel>(
        engine, *level, "static/FermaModel", "Block", 0.0f, 0.5f);
    // Sound after one blow.
    block.mHealth = 3.0f;
    std::vector<Common::DamageSourceInfo> hits;
    block.OnTakeDamage.Add([&](const Common::DamageSourceInfo& hit) { hits.push_back(hit); });
    BringUp();
    Go(press);
    ASSERT_TRUE(TickUntilStopped(press));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].DamageType, Common::DamageType::Pressure);
    EXPECT_EQ(hits[0].Value, 1.0f);
    EXPECT_EQ(hits[0].Source, &press);
    EXPECT_EQ(press.HeldModel(), &block);
    EXPECT_TRUE(Bool(press, "FreeWay"));
    // The plate asked for no move in the step that crushed, so it goes on in the next one; stopped again, it
    // finds the block held in the strip under it and crushes nothing new.
    Tick();
    EXPECT_TRUE(Bool(press, "FreeWay"));
    ASSERT_TRUE(TickUntilStopped(press, 1));
    EXPECT_FALSE(Bool(press, "FreeWay"));
    EXPECT_EQ(hits.size(), 1u);
    EXPECT_EQ(press.HeldModel(), &block);
}

// Two takers squeezed one after the other beyond the plate: the press crushes the nearer one, except when it
// is turned about, when it reads the chain from its far end.
TEST_F(PressTest, TheChainOfSqueezedTakersIsReadFromTheFarEndWhenThePressIsTurnedAbout) {
    // Down: a press at 4.5 whose plate comes from 4 down onto two takers stacked on a floor at 0. Up: a press
    // on its back at 0.5 whose plate goes from 1 up to two takers stacked under a ceiling at 4. The nearer
    // one is cargo, so it pushes the farther one, and the wall squeezes both.
    Block("Floor", Bounds2f(-4.0f, -1.0f, 4.0f, 0.0f));
    Block("Ceiling", Bounds2f(16.0f, 4.0f, 24.0f, 5.0f));
    auto& down = AddPress("Down", {0.0f, 4.5f});
    auto& up = AddPress("Up", {20.0f, 0.5f}, Orientation2(Rotation2::Angle180, Nodus::Flip2::No));
    const Bounds2f box(-0.4f, 0.0f, 0.4f, 1.0f);
    auto& downNearer = Place<Crushable>("DownNearer", {0.0f, 1.0f}, box);
    auto& downFarther = Place<Crushable>("DownFarther", {0.0f, 0.0f}, box);
    auto& upNearer = Place<Crushable>("UpNearer", {20.0f, 2.0f}, box);
    auto& upFarther = Place<Crushable>("UpFarther", {20.0f, 3.0f}, box);
    downNearer.mLayer = upNearer.mLayer = PxLayer::Cargo;
    BringUp();
    Go(down);
    Go(up);
    for (int i = 0; i < 100 && (downNearer.Hits.size() + downFarther.Hits.size() == 0 ||
                                upNearer.Hits.size() + upFarther.Hits.size() == 0);
         ++i)
        Tick();
    // Held in the strip under the plate, the nearer one is crushed once; the farther one lies beyond the
    // strip, so the press turned about finds it again in every step it stays stopped.
    ASSERT_EQ(downNearer.Hits.size(), 1u);
    EXPECT_TRUE(downFarther.Hits.empty());
    EXPECT_EQ(down.HeldModel(), &downNearer);
    ASSERT_FALSE(upFarther.Hits.empty());
    EXPECT_TRUE(upNearer.Hits.empty());
    EXPECT_EQ(up.HeldModel(), &upFarther);
    for (const auto& [press, hits] : {std::pair{&down, &downNearer.Hits}, std::pair{&up, &upFarther.Hits}})
        for (const Common::DamageSourceInfo& hit : *hits) {
            EXPECT_EQ(hit.DamageType, Common::DamageType::Pressure);
            EXPECT_EQ(hit.Value, 1.0f);
            EXPECT_EQ(hit.Source, press);
        }
}

// In every quarter turn a plate stopped a unit out by a wall takes the length it really went, though its box
// was grown for the whole step; after its wait it comes back in and rests joined to the housing again.
TEST_F(PressTest, AStoppedPlateMeasuresTheWayItWentAndComesBackJoinedToItsHousing) {
    const Rotation2 turns[] = {Rotation2::Angle0, Rotation2::Angle90, Rotation2::Angle180,
                               Rotation2::Angle270};
    std::vector<PressModel*> presses;
    for (int i = 0; i < 4; ++i) {
        const Vector2f at(20.0f * static_cast<float>(i), 0.0f);
        const Orientation2 orientation(turns[i], Nodus::Flip2::No);
        // The plate's face is 0.5 from the press's centre; the wall stands a unit beyond it.
        const Vector2f down = Nodus::Conversion::ToVector2f(Nodus::Direction2::Bottom, orientation);
        const Vector2f across(down.Y, down.X);
        const Vector2f a = at + down * 1.5f - across * 3.0f;
        const Vector2f b = at + down * 2.5f + across * 3.0f;
        Block("Wall" + std::to_string(i),
              Bounds2f(std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)));
        presses.push_back(&AddPress("Press" + std::to_string(i), at, orientation));
    }
    BringUp();
    for (PressModel* press : presses) Go(*press);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        PressModel& press = *presses[i];
        if (!press.Press()->GetLocalHit(Nodus::Direction2::Bottom)) {
            ASSERT_TRUE(TickUntilStopped(press));
        }
        EXPECT_NEAR(press.CurrentLength(), 1.0f, 1e-4f);
        press.OnHighMoveOffPort();
    }
    for (int i = 0; i < 64 + 160; ++i) Tick();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        PressModel& press = *presses[i];
        EXPECT_NEAR(press.CurrentLength(), 0.0f, 1e-4f);
        EXPECT_NEAR(press.Press()->LocalBounds().Height(), PressModel::PlateHeight, 1e-4f);
        const Bounds2f plate = press.Press()->GlobalBounds;
        const Bounds2f housing = press.Bottom()->GlobalBounds;
        const float gap = std::max({plate.MinX - housing.MaxX, housing.MinX - plate.MaxX,
                                    plate.MinY - housing.MaxY, housing.MinY - plate.MaxY});
        EXPECT_NEAR(gap, 0.0f, 1e-4f) << "plate and housing touch";
    }
}

// Every hit on a press adds its value to "TakeElectricDamage", whatever its kind: no strongest-hit rule.
TEST_F(PressTest, HitsOnAPressAddUp) {
    auto& press = AddPress("Press", {0.0f, 2.5f});
    BringUp();
    struct Row {
        std::vector<Common::DamageSourceInfo> hits;
        float sum;
    };
    using Common::DamageType;
    const Row rows[] = {
        {{{DamageType::Electrical, 0.5f, nullptr}, {DamageType::Electrical, 0.5f, nullptr}}, 1.0f},
        {{{DamageType::Electrical, 0.5f, nullptr}, {DamageType::Electrical, 0.25f, nullptr}}, 0.75f},
        {{{DamageType::Physical, 0.3f, nullptr}, {DamageType::Electrical, 0.2f, nullptr}}, 0.5f},
    };
    for (const Row& row : rows) {
        SetFloat(press, "TakeElectricDamage", 0.0f);
        for (const auto& hit : row.hits) press.TakeDamage(hit);
        EXPECT_FLOAT_EQ(Float(press, "TakeElectricDamage"), row.sum);
    }
}

// The speeds store at most 8; the editor settings reach the machine when the press makes it.
TEST_F(PressTest, TheSpeedSettersClampAndTheSettingsReachTheMachine) {
    auto& press = AddPress("Press", {0.0f, 2.5f});
    for (const auto& [given, stored] :
         {std::pair{12.0f, 8.0f}, std::pair{8.0f, 8.0f}, std::pair{3.0f, 3.0f}}) {
        press.SetForwardSpeed(given);
        press.SetBackwardSpeed(given);
        EXPECT_EQ(press.GetForwardSpeed(), stored);
        EXPECT_EQ(press.GetBackwardSpeed(), stored);
    }
    press.SetBackwardSpeed(2.0f);
    press.SetMaxLength(5.0f);
    press.SetDelay(0.5f);
    BringUp();
    EXPECT_EQ(Float(press, "ForwardSpeed"), 3.0f);
    EXPECT_EQ(Float(press, "BackwardSpeed"), 2.0f);
    EXPECT_EQ(Float(press, "MaxLength"), 5.0f);
    EXPECT_EQ(Float(press, "WaitAfterHitTime"), 0.5f);
}

} // namespace
} // namespace PressTests
