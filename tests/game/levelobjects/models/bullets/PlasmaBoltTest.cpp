#include "support/ProjectileFixture.h"

#include "game/levelobjects/models/bullets/PlasmaGunBulletData.h"
#include "game/levelobjects/models/bullets/PlasmaGunBulletModel.h"
#include "game/levelobjects/models/mobs/IStatic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace PlasmaBoltTests {
namespace {

using namespace ProjectileTests;
using Bullets::PlasmaGunBulletModel;

using PlasmaTaker = Taker<Common::IPlasmaDamageTaker>;

// A wall that does not move.
class FixedBlock : public TestBlockModel, public virtual Mobs::IStatic {};

const float Diagonal = std::sqrt(0.5f);

class PlasmaBoltTest : public ProjectileTest {
protected:
    PlasmaGunBulletModel::Walk Walk(const Vector2f& begin, const Vector2f& direction, float length) {
        return PlasmaGunBulletModel::Ray(*level->PxScene(), begin, direction, length);
    }

    PlasmaGunBulletModel& Bolt(const Vector2f& at, int reflections, const Host::TextAsset* machine) {
        Bullets::PlasmaGunBulletData data;
        data.SetPosition(at);
        data.SetNumberOfReflections(reflections);
        data.SetMoveSpeed(2.5f);
        data.SetShotDamage(ShotDamage::Half);
        return Make<PlasmaGunBulletModel>("bullets/PlasmaGunBulletModel", data, machine);
    }

    static std::int32_t Reflections(PlasmaGunBulletModel& bolt) { return bolt.Machine()->GetInt("Collision").Get(); }

    // Holds the names only: the bolt stays where it is put and lives on.
    std::unique_ptr<Host::TextAsset> holder = Definition(
        R"({"Storage": [{"Name": "MoveSpeed", "StartingValue": 0.0}, {"Name": "Collision", "StartingValue": 0}],
            "Layers": []})");
};

// The walk's turns: off a flat floor at 45 degrees the other way; out of an inner corner, where both side
// probes meet something, straight back; with nothing within its length, straight on.
TEST_F(PlasmaBoltTest, TheWalkBouncesOffWhatIsInItsWay) {
    Block("Floor", Bounds2f(-5.0f, -1.0f, 1.0f, 0.0f));
    Block("Wall", Bounds2f(1.0f, -1.0f, 2.0f, 3.0f));
    Block("Far", Bounds2f(-5.0f, 10.0f, 5.0f, 11.0f));
    BringUp();
    struct Case {
        const char* name;
        Vector2f begin;
        Vector2f direction;
        float length;
        Vector2f end;
        Vector2f after;
    };
    const float rest = 1.0f - 0.3f / Diagonal;
    const Case cases[] = {
        {"off the floor", {-3.0f, 0.5f}, {Diagonal, -Diagonal}, 1.0f,
         {-2.5f + (1.0f - 0.5f / Diagonal) * Diagonal, (1.0f - 0.5f / Diagonal) * Diagonal}, {Diagonal, Diagonal}},
        {"into the corner", {0.5f, 0.3f}, {Diagonal, -Diagonal}, 1.0f, {0.8f - rest * Diagonal, rest * Diagonal},
         {-Diagonal, Diagonal}},
        {"short of the far wall", {0.0f, 9.0f}, {0.0f, 1.0f}, 0.5f, {0.0f, 9.5f}, {0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto walk = Walk(c.begin, c.direction, c.length);
        ExpectVector(walk.Point, c.end.X, c.end.Y, 1e-4f);
        ExpectVector(walk.Direction, c.after.X, c.after.Y, 1e-5f);
    }
}

// Between two walls closer than a step is long every pass uses up almost nothing of the length: the walk is
// cut after 32 passes, where it is, instead of zigzagging on for the rest.
TEST_F(PlasmaBoltTest, AWalkIsCutAfterThirtyTwoPasses) {
    const float gap = 0.0005f;
    Block("Left", Bounds2f(-1.0f, -5.0f, 0.0f, 5.0f));
    Block("Right", Bounds2f(gap, -5.0f, gap + 1.0f, 5.0f));
    BringUp();
    const auto walk = Walk(Vector2f(gap / 2.0f, 0.0f), Vector2f(Diagonal, Diagonal), 0.1f);
    EXPECT_EQ(walk.Passes, PlasmaGunBulletModel::MaxPasses);
    // Each pass climbs one gap; the first climbs half of one.
    EXPECT_NEAR(walk.Point.Y, gap / 2.0f + 31.0f * gap, 1e-5f);
    EXPECT_GE(walk.Point.X, -1e-5f);
    EXPECT_LE(walk.Point.X, gap + 1e-5f);
    const auto open = Walk(Vector2f(gap / 2.0f, 10.0f), Vector2f(Diagonal, Diagonal), 0.1f);
    EXPECT_EQ(open.Passes, 1) << "in the open one pass does";
}

// A bolt leaves at 45 degrees up and forward, turned with its record's orientation, and moves a step of its
// machine's speed each flight step.
TEST_F(PlasmaBoltTest, ABoltLeavesAtFortyFiveDegreesAndFliesItsSpeed) {
    BringUp();
    const auto flight = Definition(
        R"J({"Storage": [{"Name": "MoveSpeed", "StartingValue": 0.0}, {"Name": "Collision", "StartingValue": 0}],
            "Layers": [{"Name": "L", "States": {"Any": {"OnUpdate": {"Code": [{"Expression": "FlyOnUpdate()"}]}}}}]})J");
    struct Case {
        const char* name;
        Nodus::Orientation2 orientation;
        Vector2f direction;
    };
    const Case cases[] = {
        {"unturned", Nodus::Orientation2::Default, {Diagonal, Diagonal}},
        {"mirrored", {Nodus::Rotation2::Angle0, Nodus::Flip2::Yes}, {-Diagonal, Diagonal}},
        {"turned down", {Nodus::Rotation2::Angle270, Nodus::Flip2::No}, {Diagonal, -Diagonal}},
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bullets::PlasmaGunBulletData data;
        data.SetPosition(Vector2f(x, 0.0f));
        data.SetOrientation(c.orientation);
        data.SetMoveSpeed(3.2f);
        data.SetNumberOfReflections(3);
        PlasmaGunBulletModel& bolt = Make<PlasmaGunBulletModel>("bullets/PlasmaGunBulletModel", data, flight.get());
        ExpectVector(bolt.Direction(), c.direction.X, c.direction.Y);
        EXPECT_EQ(Reflections(bolt), 3);
        Tick(2);
        ExpectVector(bolt.Point(), x + c.direction.X * 0.1f, c.direction.Y * 0.1f);
        ExpectVector(bolt.Position(), bolt.Point().X, bolt.Point().Y);
        ExpectVector(bolt.Trigger()->Position(), bolt.Point().X, bolt.Point().Y);
        x += 5.0f;
    }
}

// A touch of a fixed object uses up one reflection, so three of them end a bolt of three; one touch of
// something else, the hero here, uses up all at once and hits it with plasma of the bolt's strength.
TEST_F(PlasmaBoltTest, FixedTouchesCountDownAndAnyOtherTouchEndsTheBolt) {
    std::vector<FixedBlock*> walls;
    for (int i = 0; i < 3; ++i)
        walls.push_back(&Block<FixedBlock>("Fixed", Bounds2f(10.0f * static_cast<float>(i) + 10.0f, 10.0f,
                                                             10.0f * static_cast<float>(i) + 11.0f, 11.0f)));
    AddTaker<PlasmaTaker>("Hero", Vector2f(0.0f, -10.0f));
    BringUp();
    PlasmaGunBulletModel& countdown = Bolt(Vector2f(0.0f, 0.0f), 3, holder.get());
    PlasmaGunBulletModel& ended = Bolt(Vector2f(0.0f, -5.0f), 3, holder.get());
    Tick();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        countdown.Trigger()->SetPosition(walls[static_cast<std::size_t>(i)]->Position() + Vector2f(0.5f, 0.5f));
        Tick(2);
        EXPECT_EQ(Reflections(countdown), 2 - i);
        countdown.Trigger()->SetPosition(Vector2f(0.0f, 0.0f));
        Tick();
    }
    EXPECT_TRUE(journal.empty());
    ended.Trigger()->SetPosition(Vector2f(0.0f, -10.0f));
    Tick(2);
    EXPECT_EQ(Reflections(ended), 0);
    ASSERT_EQ(Names(&ended), (std::vector<std::string>{"Hero"}));
    EXPECT_EQ(journal[0].Kind, DamageType::Plasma);
    EXPECT_EQ(journal[0].Value, 0.5f);
}

} // namespace
} // namespace PlasmaBoltTests
