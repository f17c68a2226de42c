/*
 * Turret models are placed in a small level and driven by hand: the tests call the step, port and
 * shot methods directly, then check what came of it. Results are read from the model, from its
 * machine through Value and Flag, from the log, or from the record LastShot returns after one more
 * level step. Walls are added before BringUp, while Turret makes its models after it. The shot
 * tests give each shooter the fixture's probe as its BulletTemplate before firing, since the
 * records they compare are taken from those projectiles.
 */
#include "support/ProjectileFixture.h"

#include "game/levelobjects/models/mobs/ArresterModel.h"
#include "game/levelobjects/models/mobs/CableModel.h"
#include "game/levelobjects/models/mobs/EyesModel.h"
#include "game/levelobjects/models/mobs/IIndestructible.h"
#include "game/levelobjects/models/mobs/LaserModel.h"
#include "game/levelobjects/models/mobs/PlasmaGunModel.h"
#include "host/core/Transform.h"
#include "nodus/base/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace TurretTests {
namespace {

using namespace ProjectileTests;
using Mobs::ArresterModel;
using Mobs::CableModel;
using Mobs::LaserModel;
using Mobs::PlasmaGunModel;
using Nodus::Flip2;
using Nodus::Orientation2;
using Nodus::Rotation2;

// A wall that nothing removes.
class IndestructibleBlock : public TestBlockModel, public virtual Mobs::IIndestructible {};

// Owns the probe and the laser's definition for the whole test body, because turrets are handed
// only raw pointers to them.
class TurretTest : public ProjectileTest {
protected:
    // A turret of the content's template at the place, turned as given, on the machine given (its own when
    // none).
    template <class T>
    T& Turret(const std::string& path, const Vector2f& at, const Orientation2& orientation = Orientation2::Default,
              const Host::TextAsset* machine = nullptr) {
        // Place and orientation go into the data before Make, so the turret is made already turned
        // instead of being turned afterwards.
        Common::PositionedData data;
        data.SetPosition(at);
        data.SetOrientation(orientation);
        return Make<T>(path, data, machine);
    }

    // What the last shot's record offered, once the level has made its projectile in the next step.
    ShotSeen LastShot() {
        // The count is taken before the step, so a shot must still be waiting when this is called:
        // fire once, then call it before any other Tick. No projectile or two in that step makes
        // it throw. The record is returned by value, so an earlier one can be kept while the next
        // shot is fired.
        const std::size_t before = Shots().size();
        Tick();
        // A gtest ASSERT cannot be used in a function that returns a value; the exception ends the
        // test as failed instead.
        if (Shots().size() != before + 1) throw std::runtime_error("no shot made");
        return Shots().back();
    }

    // Opens a new handle on each call, so it gives the machine's value at that moment. The model
    // must already be in a level, because Level() is dereferenced. The handle is a temporary and
    // is gone before the local reader it was asked for.
    static float Value(const Common::Model& model, const std::string& name) {
        struct Reader : Nodus::Object {
        } reader;
        return model.Level()->SmScene()->GetMachine(reader, model)->GetFloat(name).Get();
    }
    static bool Flag(const Common::Model& model, const std::string& name) {
        struct Reader : Nodus::Object {
        } reader;
        return model.Level()->SmScene()->GetMachine(reader, model)->GetBool(name).Get();
    }

    std::unique_ptr<Host::SceneObject> probe = ProbeTemplate();
    // The turning test gives this to its laser in place of the template's own machine. Each value
    // that test reads or sets by name has to be listed here, "AngularSpeed" among them.
    std::unique_ptr<Host::TextAsset> laserHolder =
        Definition(Storage({"TurnOnTrg", "TurnOffTrg"},
                           {"PhysicalDamage", "Angle", "Length", "DesiredAngle", "OnState", "AngularSpeed"}));
};

// The turning step goes at most "AngularSpeed" / 64 degrees towards "DesiredAngle" and never past it: from 0
// at 10 a second, 90 takes 576 steps and -5 takes 32; there the gun stays.
TEST_F(TurretTest, TheGunTurnsToItsDesiredAngleAndStops) {
    BringUp();
    struct Case {
        float desired;
        int steps;
    };
    // At 10 a second one step is 10 / 64 = 0.15625 degrees, which a float holds exactly, so the
    // sums carry no rounding and the angles can be compared with EXPECT_EQ. One step short of 90
    // the gun is at 89.84375, and one short of -5 at -4.84375. The last case starts at its goal
    // and needs no step.
    for (const Case c : {Case{90.0f, 576}, Case{-5.0f, 32}, Case{0.0f, 0}}) {
        SCOPED_TRACE(c.desired);
        LaserModel& laser = Turret<LaserModel>("mobs/LaserModel", Vector2f(0.0f, 0.0f), Orientation2::Default,
                                               laserHolder.get());
        // Written straight to the machine, because that is where the turning step takes its speed
        // from; the laser's editor speed would not get there by itself.
        laser.Machine()->GetFloat("AngularSpeed").Set(10.0f);
        int rotations = 0;
        laser.OnRotate.Add([&] { ++rotations; });
        laser.RotateTo(c.desired);
        // Counts from 1, so it makes one step fewer than the case needs: 575 for 90 degrees. The
        // last one follows the "one step short" check.
        for (int i = 1; i < c.steps; ++i) laser.Rotate_OnUpdate();
        if (c.steps > 0) {
            EXPECT_NE(laser.GunAngle(), c.desired) << "one step short";
            laser.Rotate_OnUpdate();
        }
        EXPECT_EQ(laser.GunAngle(), c.desired);
        for (int i = 0; i < 10; ++i) laser.Rotate_OnUpdate();
        EXPECT_EQ(laser.GunAngle(), c.desired);
        // OnRotate is raised by each turning step, also by the ten that no longer move the gun:
        // 576 + 10 = 586 for the first case. RotateTo itself raises nothing.
        EXPECT_EQ(rotations, c.steps + 10);
        laser.OnManagedDisable();
    }
}

// ForceRotateTo puts the gun there in the same step and tells the view; the editor speed reaches the
// machine only through ChangeAngularSpeed, and the start angle is the machine's first angle.
TEST_F(TurretTest, TheGunIsSetAtOnceAndItsSpeedIsChangedOnlyWhenAsked) {
    // The settings are changed on the loaded template, so this has to come before Turret makes a
    // laser from the same path.
    Host::SceneObject* original = engine.resources().LoadTemplate("mobs/LaserModel");
    ASSERT_NE(original, nullptr);
    auto* model = original->GetComponent<LaserModel>();
    model->mAngularSpeed = 25.0f;
    model->mStartAngle = Mobs::StartAngle::Angle90;
    BringUp();
    LaserModel& laser = Turret<LaserModel>("mobs/LaserModel", Vector2f(0.0f, 0.0f));
    EXPECT_EQ(Value(laser, "AngularSpeed"), 10.0f) << "the definition's speed, not the editor's";
    EXPECT_EQ(laser.GetAngularSpeed(), 25.0f);
    // The start angle is in both the gun and "DesiredAngle", so the laser begins with no turn left
    // to make.
    EXPECT_EQ(laser.GunAngle(), 90.0f);
    EXPECT_EQ(Value(laser, "DesiredAngle"), 90.0f);

    int forced = 0;
    laser.OnForceRotate.Add([&] { ++forced; });
    // "DesiredAngle" has to move along with the gun; left at 90, it would make the next turning
    // step carry the gun away from 30 again.
    laser.ForceRotateTo(30.0f);
    EXPECT_EQ(laser.GunAngle(), 30.0f);
    EXPECT_EQ(Value(laser, "DesiredAngle"), 30.0f);
    EXPECT_EQ(forced, 1);

    laser.ChangeAngularSpeed(32.0f);
    EXPECT_EQ(laser.GetAngularSpeed(), 32.0f);
    EXPECT_EQ(Value(laser, "AngularSpeed"), 32.0f);
    // At 32 a second a step is 32 / 64 = 0.5 degrees, so one step from 30 towards 40 ends at 30.5.
    // This shows that the changed speed is the one used.
    laser.RotateTo(40.0f);
    laser.Rotate_OnUpdate();
    EXPECT_EQ(laser.GunAngle(), 30.5f);

    struct Case {
        Mobs::StartAngle angle;
        float degrees;
    };
    for (const Case c : {Case{Mobs::StartAngle::Angle0, 0.0f}, Case{Mobs::StartAngle::Angle90, 90.0f},
                         Case{Mobs::StartAngle::Angle180, 180.0f}}) {
        laser.SetStartAngle(c.angle);
        EXPECT_EQ(laser.GetStartAngleInDegrees(), c.degrees);
    }
    // No level step runs between the port calls and the reads, so the flags are seen just as the
    // ports left them. "TurnOffTrg" is read before its own port is called, to show that the on
    // port leaves it alone.
    laser.OnHighOnPort();
    EXPECT_TRUE(Flag(laser, "TurnOnTrg"));
    EXPECT_FALSE(Flag(laser, "TurnOffTrg"));
    laser.OnHighOffPort();
    EXPECT_TRUE(Flag(laser, "TurnOffTrg"));
}

// The discharger's base must be one wall body under it, owned by something indestructible; otherwise binding
// fails with the text of what is wrong, and the discharger stays in the level.
TEST_F(TurretTest, TheDischargerChecksItsBaseAtBinding) {
    struct Case {
        const char* name;
        int walls;
        bool indestructible;
        const char* failure;
    };
    // Each failing row breaks one rule alone: the two wall bodies are indestructible, so only
    // their number can be wrong, and the breakable base is a single body. A null failure means
    // that binding must pass.
    const Case cases[] = {
        {"no base", 0, false, "no base found for arrester 1"},
        {"two wall bodies", 2, true, "more than 1 base found for the arrester"},
        {"a breakable base", 1, false, "there can only be an indestructible object for the arrester base"},
        {"a border", 1, true, nullptr},
    };
    std::vector<ArresterModel*> dischargers;
    float x = 0.0f;
    for (const Case& c : cases) {
        for (int i = 0; i < c.walls; ++i) {
            // Unit boxes side by side with their tops at 0. For the second case, at x = 10, they
            // span 9 to 10 and 10 to 11 and so meet right below the discharger's centre.
            const Bounds2f box(x - 1.0f + static_cast<float>(i), -1.0f, x + static_cast<float>(i), 0.0f);
            if (c.indestructible) Block<IndestructibleBlock>("Base", box);
            else Block("Base", box);
        }
        // Ten units keep each case's walls away from the other dischargers.
        x += 10.0f;
    }
    BringUp();
    // The second pass must visit the cases in the same order and with the same spacing as the
    // first, or a discharger would stand over another case's walls.
    x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArresterModel& discharger = Turret<ArresterModel>("mobs/ArresterModel", Vector2f(x, 0.5f));
        x += 10.0f;
        if (c.failure == nullptr) {
            EXPECT_NO_THROW(discharger.Binding());
            continue;
        }
        try {
            // Called directly, so the exception reaches the test. Only Nodus::Exception is caught;
            // one of another type would end the whole test, not just this case.
            discharger.Binding();
            ADD_FAILURE() << "the base passed";
        } catch (const Nodus::Exception& e) {
            EXPECT_EQ(std::string(e.what()), c.failure);
        }
        EXPECT_NE(discharger.Base(), nullptr) << "it keeps its wall";
    }
}

// A placed discharger without a base logs the failure and stays among the level's objects.
TEST_F(TurretTest, ADischargerWithoutABaseIsLoggedAndStays) {
    // Placed before BringUp, so its binding fails while the level comes up. The failure does not
    // stop BringUp and has to be looked for in the log.
    auto& discharger = Place<ArresterModel>("Discharger", Vector2f(0.0f, 0.5f), Bounds2f(-0.5f, -0.5f, 0.5f, 0.5f));
    const auto machine = Definition(Storage({"ShotLeft", "ShotRight"}));
    discharger.StateMachine = machine.get();
    BringUp();
    bool logged = false;
    for (const auto& entry : Logs(Host::LogKind::Exception))
        logged = logged || entry.message.find("no base found for arrester 1") != std::string::npos;
    EXPECT_TRUE(logged);
    const auto& models = level->AllModels();
    EXPECT_NE(std::find(models.begin(), models.end(), static_cast<Common::IModel*>(&discharger)), models.end());
}

// Each discharge point makes its charge there, passing the discharger's settings; the right charge keeps the
// discharger's orientation, the left one has its flip turned over and its rotation kept.
TEST_F(TurretTest, TheLeftChargeIsTheMirrorOfTheRightOne) {
    Block<IndestructibleBlock>("Floor", Bounds2f(-20.0f, -1.0f, 20.0f, 0.0f));
    BringUp();
    struct Case {
        const char* name;
        Orientation2 discharger;
        Orientation2 left;
        Orientation2 right;
    };
    // The flipped row tells a flip turned over from one simply set: its left charge must come back
    // to the default orientation.
    const Case cases[] = {
        {"unflipped", Orientation2::Default, {Rotation2::Angle0, Flip2::Yes}, Orientation2::Default},
        {"flipped", {Rotation2::Angle0, Flip2::Yes}, Orientation2::Default, {Rotation2::Angle0, Flip2::Yes}},
        {"turned", {Rotation2::Angle90, Flip2::No}, {Rotation2::Angle90, Flip2::Yes}, {Rotation2::Angle90, Flip2::No}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArresterModel& discharger = Turret<ArresterModel>("mobs/ArresterModel", Vector2f(0.0f, 0.5f), c.discharger);
        // These are set on the discharger after it was made, so the checks below pass only if a
        // shot takes the settings at the time it is fired.
        discharger.mMoveSpeed = 2.0f;
        discharger.mShotDamage = ShotDamage::Half;
        discharger.mLifetime = 4.0f;
        discharger.BulletTemplate = probe.get();
        discharger.LeftShotOnUpdate();
        const ShotSeen left = LastShot();
        const Host::Vector3 leftPoint = discharger.LeftDischargePoint->position();
        ExpectVector(left.Position, leftPoint.x, leftPoint.y);
        EXPECT_EQ(left.Orientation, c.left);
        EXPECT_EQ(left.MoveSpeed, 2.0f);
        EXPECT_EQ(left.Damage, ShotDamage::Half);
        EXPECT_EQ(left.Lifetime, 4.0f);
        // Fired only after LastShot has taken the left charge; two charges made in one step would
        // make LastShot throw.
        discharger.RightShotOnUpdate();
        const ShotSeen right = LastShot();
        const Host::Vector3 rightPoint = discharger.RightDischargePoint->position();
        ExpectVector(right.Position, rightPoint.x, rightPoint.y);
        EXPECT_EQ(right.Orientation, c.right);
        EXPECT_NE(leftPoint.x, rightPoint.x);
        // The next case puts another discharger in the same place, and LastShot allows no shot but
        // the one it waits for.
        discharger.OnManagedDisable();
    }
}

// The shooters' shots start at their muzzle turned with them, in their orientation, with their settings: the
// cable shooter's spark 0.4 ahead, the plasma gun's bolt 0.4 ahead and 0.1 down.
TEST_F(TurretTest, ShotsLeaveTheMuzzleTurnedWithTheShooter) {
    BringUp();
    const Orientation2 up(Rotation2::Angle90, Flip2::No);
    const Orientation2 back(Rotation2::Angle0, Flip2::Yes);
    struct Case {
        const char* name;
        Orientation2 orientation;
        Vector2f cable;
        Vector2f plasma;
    };
    // The offsets are the unturned ones carried through the orientation. A quarter turn takes (x,
    // y) to (-y, x), so the plasma gun's (0.4, -0.1) becomes (0.1, 0.4), and its bolt starts at
    // (-9.9, 5.4). The flip only negates x, so the bolt still starts 0.1 down.
    const Case cases[] = {
        {"unturned", Orientation2::Default, {0.4f, 0.0f}, {0.4f, -0.1f}},
        {"turned up", up, {0.0f, 0.4f}, {0.1f, 0.4f}},
        {"facing back", back, {-0.4f, 0.0f}, {-0.4f, -0.1f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CableModel& cable = Turret<CableModel>("mobs/CableModel", Vector2f(10.0f, 5.0f), c.orientation);
        cable.mMoveSpeed = -2.0f;
        cable.mShotDamage = ShotDamage::One;
        cable.BulletTemplate = probe.get();
        int attacks = 0;
        cable.OnAttack.Add([&] { ++attacks; });
        cable.Shot();
        // OnAttack is raised within Shot itself, before the step that makes the projectile.
        EXPECT_EQ(attacks, 1);
        const ShotSeen spark = LastShot();
        ExpectVector(spark.Position, 10.0f + c.cable.X, 5.0f + c.cable.Y);
        EXPECT_EQ(spark.Orientation, c.orientation);
        EXPECT_EQ(spark.MoveSpeed, 0.0f) << "a negative speed is not passed";
        EXPECT_EQ(spark.Damage, ShotDamage::One);
        // The cable shooter is given no reflections here and its record shows -1, while the gun's
        // record below shows the 5 set on it.
        EXPECT_EQ(spark.Reflections, -1);

        PlasmaGunModel& gun = Turret<PlasmaGunModel>("mobs/PlasmaGunModel", Vector2f(-10.0f, 5.0f), c.orientation);
        gun.mReflection = 5;
        gun.mMoveSpeed = 2.0f;
        gun.mShotDamage = ShotDamage::Half;
        gun.BulletTemplate = probe.get();
        gun.Shot();
        const ShotSeen bolt = LastShot();
        ExpectVector(bolt.Position, -10.0f + c.plasma.X, 5.0f + c.plasma.Y);
        EXPECT_EQ(bolt.Orientation, c.orientation);
        EXPECT_EQ(bolt.Reflections, 5);
        EXPECT_EQ(bolt.MoveSpeed, 2.0f);
        EXPECT_EQ(bolt.Damage, ShotDamage::Half);
        EXPECT_EQ(bolt.Lifetime, -1.0f) << "the gun's lifetime is not passed";
        cable.OnManagedDisable();
        gun.OnManagedDisable();
    }
}

// The shooters' eyes come up with them and see them always awake, never stunned, and the enemy in view.
TEST_F(TurretTest, TheShootersEyesSeeThemAwake) {
    BringUp();
    CableModel& cable = Turret<CableModel>("mobs/CableModel", Vector2f(0.0f, 0.0f));
    PlasmaGunModel& gun = Turret<PlasmaGunModel>("mobs/PlasmaGunModel", Vector2f(5.0f, 0.0f));
    // Both are asked through IEyesOwner, so the answers checked are those an eyes model gets from
    // its owner.
    for (Mobs::IEyesOwner* owner : {static_cast<Mobs::IEyesOwner*>(&cable), static_cast<Mobs::IEyesOwner*>(&gun)}) {
        EXPECT_EQ(owner->GetActivationStatus(), 1.0f);
        EXPECT_TRUE(owner->GetEnemyInViewAreaState());
        EXPECT_EQ(owner->GetStunStatus(), 0.0f);
    }
    ASSERT_NE(cable.Eyes, nullptr);
    ASSERT_NE(gun.Eyes, nullptr);
    EXPECT_EQ(cable.Eyes->Owner(), &cable);
    EXPECT_EQ(gun.Eyes->Owner(), &gun);
    std::vector<Mobs::LookState> looks;
    // The listener is added before the steps, so that a look change in the first of them is noted
    // too. The 64 steps make one second of level time.
    cable.Eyes->OnLookChanged.Add([&](Mobs::LookState look) { looks.push_back(look); });
    Tick(64);
    EXPECT_FALSE(looks.empty()) << "the eyes' machine runs";
}

} // namespace
} // namespace TurretTests
