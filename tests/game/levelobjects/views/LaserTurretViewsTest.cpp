/*
 * Makes a laser turret with its views and drives it the way its machine would: a test writes a
 * machine variable, then raises the event or calls the handler that makes the turret act on it,
 * and checks what the views show. The machine's variables are the state shared by test, model and
 * views, so the write has to come before the call. One test follows a turn on and off, the other
 * counts allocations over many steps.
 */
#include "support/ProjectileFixture.h"

#include "AllocCounter.h"

#include "game/devtools/EffectsReport.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/levelobjects/models/bullets/LaserRayModel.h"
#include "game/levelobjects/models/mobs/LaserModel.h"
#include "game/levelobjects/views/LaserViews.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace LaserTurretViewsTests {
namespace {

using namespace ProjectileTests;
using Assets::Scripts::DevTools::ViewRecords;
using Assets::Scripts::LevelObjects::Models::Mobs::LaserModel;
namespace Views = Assets::Scripts::LevelObjects::Views;

// A view that can't be described gives "no line", so a comparison with it fails with readable
// text.
std::string LineOf(const Host::SceneComponent& view) {
    std::string className, values;
    if (!ViewRecords::Describe(view, className, values)) return "no line";
    return className + ": " + values;
}

// The content's laser turret on a machine that only holds its names, its views made with it: the barrel
// follows the gun's angle, the work sound the turning on, and the ray view draws the traced segment.
class LaserTurretViewsTest : public ProjectileTest {
protected:
    // The model gets the definition as a raw pointer; the fixture owns it through holder. Both
    // tests call this after BringUp.
    LaserModel& Laser() {
        Common::PositionedData data;
        data.SetPosition(Vector2f(0.0f, 0.0f));
        LaserModel& laser = Make<LaserModel>("mobs/LaserModel", data, holder.get());
        laser.Machine()->GetFloat("Length").Set(5.0f);
        return laser;
    }

    std::unique_ptr<Host::TextAsset> holder =
        Definition(Storage({"TurnOnTrg", "TurnOffTrg"},
                           {"PhysicalDamage", "Angle", "Length", "DesiredAngle", "OnState", "AngularSpeed"}));
};

TEST_F(LaserTurretViewsTest, TheBarrelFollowsTheGunAndTheRayIsDrawnWhileItShoots) {
    BringUp();
    LaserModel& laser = Laser();
    auto* view = laser.sceneObject().GetComponent<Views::LaserView>();
    auto* rayView = laser.sceneObject().GetComponent<Views::LaserRayView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(rayView, nullptr);
    laser.Machine()->GetFloat("Angle").Set(30.0f);
    // The event carries no angle, so the value has to be in the machine before it is raised.
    laser.OnRotate.Raise();
    EXPECT_NEAR(view->RotationRoot->localEulerAngles().z, 30.0f, 1e-3f);
    laser.Machine()->GetFloat("Angle").Set(-45.0f);
    laser.OnForceRotate.Raise();
    // Euler angles read back from 0 to 360, so -45 shows as -45 + 360 = 315.
    EXPECT_NEAR(view->RotationRoot->localEulerAngles().z, 315.0f, 1e-3f);
    laser.TurnOn_OnEnter();
    EXPECT_EQ(view->WorkSound->PlayCount(), 1);
    laser.Machine()->GetFloat("OnState").Set(1.0f);
    laser.ShootingStateChanged();
    Tick();
    EXPECT_EQ(LineOf(*rayView), "LaserRayView: segments 1, parts in use 1, hiding 0, pooled 0");
    laser.Machine()->GetFloat("OnState").Set(0.0f);
    laser.ShootingStateChanged();
    // No tick has run since the state changed: the part counts as hiding at once, yet stays in use
    // and isn't pooled.
    EXPECT_EQ(LineOf(*rayView), "LaserRayView: segments 0, parts in use 1, hiding 1, pooled 0");
    laser.TurnOff_OnEnter();
    EXPECT_EQ(view->WorkSound->GetState(), Assets::Scripts::Effects::AudioSourceExtended::State::Changing);
}

// Once its beam part is made, a shooting laser whose ray changes every step allocates nothing in the step,
// its ray view matching and placing the part included.
TEST_F(LaserTurretViewsTest, AShootingLaserAndItsRayViewAllocateNothingOnceWarm) {
    BringUp();
    LaserModel& laser = Laser();
    laser.Machine()->GetFloat("OnState").Set(1.0f);
    laser.ShootingStateChanged();
    const std::uint64_t start = Bench::AllocationCount();
    Tick();
    // This also proves that the counter sees allocations, without which the zero below would mean
    // nothing.
    EXPECT_GT(Bench::AllocationCount() - start, 0u) << "the first step makes the beam part";
    Tick(3);
    const std::uint64_t before = Bench::AllocationCount();
    for (int step = 0; step < 64; ++step) {
        // The angle goes from 0 to 63 degrees, one degree a step, so no step repeats the ray
        // before it.
        laser.Machine()->GetFloat("Angle").Set(static_cast<float>(step));
        Tick();
    }
    EXPECT_EQ(Bench::AllocationCount() - before, 0u);
    // One part still in use shows that the view was drawing, so the zero doesn't come from an idle
    // laser.
    EXPECT_EQ(laser.sceneObject().GetComponent<Views::LaserRayView>()->PartsInUse(), 1);
}

} // namespace
} // namespace LaserTurretViewsTests
