#include "support/ProjectileFixture.h"

#include "game/levelobjects/models/bullets/LaserRayModel.h"
#include "game/levelobjects/models/mobs/LaserModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace LaserRayTests {
namespace {

using namespace ProjectileTests;
using Assets::Scripts::LevelObjects::Models::Bullets::LaserRayModel;
using Assets::Scripts::LevelObjects::Models::Mobs::LaserModel;

using OpticalTaker = Taker<Common::IOpticalDamageTaker>;

class LaserRayTest : public ProjectileTest {
protected:
    // A turret of the content's template on a machine that only holds its names, so the test sets them.
    LaserModel& Laser(const Vector2f& at) {
        Common::PositionedData data;
        data.SetPosition(at);
        LaserModel& laser = Make<LaserModel>("mobs/LaserModel", data, holder.get());
        Set(laser, "Length", 5.0f);
        return laser;
    }

    static void Set(LaserModel& laser, const std::string& name, float value) {
        laser.Machine()->GetFloat(name).Set(value);
    }

    // Sets the shooting state as the machine does, telling the turret.
    static void Shoot(LaserModel& laser, float state) {
        Set(laser, "OnState", state);
        laser.ShootingStateChanged();
    }

    std::unique_ptr<Host::TextAsset> holder =
        Definition(Storage({"TurnOnTrg", "TurnOffTrg"},
                           {"PhysicalDamage", "Angle", "Length", "DesiredAngle", "OnState", "AngularSpeed"}));
};

// At gun angle 90 the ray of an unturned turret leaves 0.4 above it and goes straight up for its length when
// nothing is in reach; no reflection point is made.
TEST_F(LaserRayTest, AtNinetyDegreesTheRayStartsAboveAndGoesStraightUp) {
    BringUp();
    LaserModel& laser = Laser(Vector2f(2.0f, 1.0f));
    LaserRayModel& ray = *laser.Laser;
    Set(laser, "Angle", 90.0f);
    Shoot(laser, 1.0f);
    Tick();
    ASSERT_EQ(ray.Segments().size(), 1u);
    ExpectVector(ray.Segments()[0].Begin, 2.0f, 1.4f);
    ExpectVector(ray.Segments()[0].End, 2.0f, 6.4f);
    EXPECT_EQ(ray.Segments()[0].ShootingState, 1.0f);
    EXPECT_TRUE(ray.ReflectionPoints().empty());
}

// An optical taker in the beam for a second takes 64 hits of 1/64 with the turret as source; with a wall
// between them the beam ends on the wall's face, marks a reflection point there and the taker takes nothing.
TEST_F(LaserRayTest, TheBeamBurnsTheFirstBodyInItsWay) {
    auto& burnt = AddTaker<OpticalTaker>("Burnt", Vector2f(4.0f, 0.0f));
    AddTaker<OpticalTaker>("Shielded", Vector2f(4.0f, 5.0f));
    Block("Wall", Bounds2f(2.0f, 4.5f, 2.5f, 5.5f));
    BringUp();
    LaserModel& open = Laser(Vector2f(0.0f, 0.0f));
    LaserModel& behindWall = Laser(Vector2f(0.0f, 5.0f));
    Shoot(open, 1.0f);
    Shoot(behindWall, 1.0f);
    Tick(64);
    ASSERT_EQ(Names(&open).size(), 64u);
    for (const HitRecord& hit : journal) {
        EXPECT_EQ(hit.Taker, "Burnt");
        EXPECT_EQ(hit.Kind, DamageType::Optical);
        EXPECT_EQ(hit.Value, 1.0f / 64.0f);
    }
    EXPECT_EQ(Names(&behindWall).size(), 0u);
    const LaserRayModel& stopped = *behindWall.Laser;
    ASSERT_EQ(stopped.Segments().size(), 1u);
    ExpectVector(stopped.Segments()[0].End, 2.0f, 5.0f);
    ASSERT_EQ(stopped.ReflectionPoints().size(), 1u);
    ExpectVector(stopped.ReflectionPoints()[0].Point, 2.0f, 5.0f);
    ExpectVector(open.Laser->Segments()[0].End, burnt.Bounds().MinX, 0.0f);
}

// The ray starts on the first rise of the shooting state above 0 and stops, empty, when it falls to 0; a
// change between two states above 0 is only passed on.
TEST_F(LaserRayTest, OnlyCrossingZeroStartsOrStopsTheRay) {
    BringUp();
    LaserModel& laser = Laser(Vector2f(0.0f, 0.0f));
    LaserRayModel& ray = *laser.Laser;
    int starts = 0;
    int stops = 0;
    int changes = 0;
    int rays = 0;
    ray.OnStart.Add([&] { ++starts; });
    ray.OnStop.Add([&] { ++stops; });
    ray.OnShootingStateChanged.Add([&] { ++changes; });
    ray.OnRayChanged.Add([&] { ++rays; });
    Tick();
    EXPECT_EQ(rays, 0) << "no trace while not shooting";
    struct Case {
        float state;
        int starts;
        int stops;
        bool shooting;
    };
    const Case cases[] = {{0.5f, 1, 0, true}, {0.8f, 1, 0, true}, {0.0f, 1, 1, false}, {0.3f, 2, 1, true}};
    int step = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Shoot(laser, c.state);
        ++step;
        EXPECT_EQ(starts, c.starts);
        EXPECT_EQ(stops, c.stops);
        EXPECT_EQ(changes, step);
        EXPECT_EQ(ray.IsShooting(), c.shooting);
        const int before = rays;
        Tick();
        EXPECT_EQ(rays - before, c.shooting ? 1 : 0);
        EXPECT_EQ(ray.Segments().empty(), !c.shooting);
    }
}

} // namespace
} // namespace LaserRayTests
