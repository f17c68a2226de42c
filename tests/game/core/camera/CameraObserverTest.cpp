/*
 * Checks how the camera follows the hero, frame by frame, in a loaded Level01. The observer keeps
 * a followed point, a look offset, a lead in the walking direction, a focus offset and a depth,
 * and each frame it places the camera from them. Tests change the hero or the observer, run a
 * number of frames and compare the result with a rate times the elapsed time. Calls made without
 * smoothing change the point or depth at once, while the camera itself moves on the next frame.
 */
#include "support/StartupFixture.h"

#include "game/core/camera/CameraLevelPart.h"
#include "game/core/camera/CameraObserverPart.h"
#include "game/levelobjects/models/heromisc/HeroInputController.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "nodus/statemachine/storage/SmValueCells.h"
#include "host/audio/AudioListener.h"
#include "host/time/Time.h"
#include "nodus/base/Flip2.h"
#include "nodus/base/Orientation2.h"

#include <cmath>
#include <string>

namespace Host {
// Googletest finds this by argument-dependent lookup, so it has to stand in the namespace of
// Vector3. It makes a failed comparison print coordinates.
inline void PrintTo(const Vector3& v, std::ostream* out) {
    *out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
} // namespace Host

namespace StartupTests {
namespace {

// What the hero's machine keeps while the hero walks, or moves in depth into a door.
void SetMoving(Assets::Scripts::LevelObjects::Models::HeroMisc::HeroModel& hero, bool moving, bool depthMoving) {
    // All three values are written on each call, so nothing remains from an earlier one.
    hero.MovingPrm->Set(moving);
    hero.ObstaclePrm->Set(false);
    hero.DepthMovingPrm->Set(depthMoving);
}


using Assets::Scripts::LevelObjects::Models::HeroMisc::HeroModel;
using Assets::Scripts::LevelObjects::Models::HeroMisc::LookAtTargetAxisMovementType;
using Core::CameraObserverPart;
using Host::Vector3;

// Simulated seconds per frame. Multiplied by a rate per second it gives the change expected from
// one RunFrames(1).
constexpr float Frame = 1.0f / 60.0f;

// The tolerance applies to each axis separately, not to the distance between the points.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance,
                const std::string& what = {}) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Level01 awake with its hero at (3, 1.5, 0), its camera part on the persistent camera, which has its
// anchors.
class CameraObserverTest : public LevelStartupTest {
protected:
    // The anchors are handed over before the level loads, and the hero and observer are read after
    // the level wakes. They are parented to the camera, so they would move with it if the observer
    // did not place them.
    CameraObserverTest() {
        Host::Transform& rig = cameras->transform();
        targetAnchor = &Host::SceneObject::Create("Target", &rig)->transform();
        listenerAnchor = &Host::SceneObject::Create("Listener", &rig)->transform();
        cameras->TargetAnchor = targetAnchor;
        cameras->AudioListenerAnchor = listenerAnchor;
        LoadLevel();
        level->ManualAwake();
        hero = level->Hero();
        observer = level->CameraPart()->Observer;
    }

    // Where the camera object stands, as opposed to observer->Position(), the point it follows.
    // For a followed point (3, 1.5, 0) with offset 0.5 up and depth 8, the camera is at (3, 2,
    // -8).
    Vector3 Rig() const { return cameras->transform().position(); }
    Vector3 HeroAt() const { return hero->transform().position(); }
    Host::Transform& Marker(const char* name, const Vector3& position) {
        Host::Transform& t = Host::SceneObject::Create(name)->transform();
        t.SetPosition(position);
        return t;
    }

    // These four point into the scene and the level; the fixture does not own them.
    HeroModel* hero = nullptr;
    CameraObserverPart* observer = nullptr;
    Host::Transform* targetAnchor = nullptr;
    Host::Transform* listenerAnchor = nullptr;
};

TEST_F(CameraObserverTest, TheCameraStandsInFrontOfTheHeroAboveItAndEasesAfterIt) {
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(observer, nullptr);
    EXPECT_EQ(observer->CurrentDepthOffset(), CameraObserverPart::DefaultDepthOffset);
    EXPECT_EQ(cameras->transform().rotation(), Host::Quaternion::identity()) << "looking along +Z";

    RunFrames(1);
    EXPECT_EQ(Rig(), Vector3(3.0f, 2.0f, -8.0f));
    EXPECT_EQ(targetAnchor->position(), Vector3(3.0f, 1.5f, 0.0f));
    EXPECT_EQ(listenerAnchor->position(), Vector3(3.0f, 1.5f, 0.0f));

    // A jump of 4 along X, so the first eased step is 4 * 5 / 60, about 0.333.
    hero->transform().SetPosition({7.0f, 1.5f, 0.0f});
    RunFrames(1);
    // One frame of the Delta model: a twelfth of the way at 5 per second.
    EXPECT_NEAR(observer->Position().x, 3.0f + 4.0f * 5.0f * Frame, 1e-5f);
    // Velocity is the distance of that step divided by the frame time: 0.333 * 60 = 20.
    EXPECT_NEAR(observer->Velocity(), 4.0f * 5.0f, 1e-3f);
    EXPECT_EQ(listenerAnchor->position(), HeroAt()) << "the listener goes to the hero at once";
    // Each frame leaves 11/12 of the distance, so after three seconds the remainder is far below
    // the tolerance.
    RunFrames(180);
    ExpectNear(Rig(), {7.0f, 2.0f, -8.0f}, 1e-4f);
}

TEST_F(CameraObserverTest, CrouchHeldUnderAQuarterSecondKeepsTheViewAndLongerLooksDown) {
    RunFrames(1);
    hero->InputPart->ChangeSitDownBtnState(true);
    // 12 frames are 0.2 s, short of the quarter second.
    RunFrames(12);
    hero->InputPart->ChangeSitDownBtnState(false);
    RunFrames(30);
    EXPECT_FLOAT_EQ(observer->LookOffset().y, 0.5f) << "a short crouch does not move the view";

    hero->InputPart->ChangeSitDownBtnState(true);
    // 14 frames are 0.233 s. Added to the earlier 12 they would pass the limit, so this also shows
    // that releasing the button restarts the wait.
    RunFrames(14);
    EXPECT_FLOAT_EQ(observer->LookOffset().y, 0.5f) << "still waiting";
    // 17 frames in all are 0.283 s, which is past the wait, so the view has begun to drop.
    RunFrames(3);
    EXPECT_LT(observer->LookOffset().y, 0.5f);
    RunFrames(180);
    EXPECT_NEAR(observer->LookOffset().y, -1.5f, 1e-3f);
    // The hero's height of 1.5 plus the look offset of -1.5.
    EXPECT_NEAR(Rig().y, 1.5f - 1.5f, 1e-3f);

    hero->InputPart->ChangeSitDownBtnState(false);
    RunFrames(1);
    // Back toward +0.5 at once, at 3 per second.
    EXPECT_NEAR(observer->LookOffset().y, -1.5f + 2.0f * 3.0f * Frame, 1e-3f);
}

TEST_F(CameraObserverTest, WalkingBuildsTheLeadAndTurningWhileStandingDecaysIt) {
    SetMoving(*hero, true, false);
    // The lead grows by 1 per second; the next 40 frames would bring it to 1.67, but it is held at
    // 1.5.
    RunFrames(60);
    EXPECT_NEAR(observer->HeroMovingOffset(), 1.0f, 1e-4f);
    RunFrames(40);
    EXPECT_EQ(observer->HeroMovingOffset(), 1.5f) << "at most the maximum";

    SetMoving(*hero, false, false);
    RunFrames(60);
    EXPECT_EQ(observer->HeroMovingOffset(), 1.5f) << "a lead in the facing direction stays";

    // The flip makes the hero face -X, so the positive lead now points behind it and shrinks by 1
    // per second: 1.5 to 0.5 in 60 frames.
    hero->SetOrientation({Nodus::Rotation2::Angle0, Nodus::Flip2::Yes});
    RunFrames(60);
    EXPECT_NEAR(observer->HeroMovingOffset(), 0.5f, 1e-4f);
    // 30 frames would use up the remaining 0.5; the extra one shows that the lead stops at 0 while
    // the hero stands.
    RunFrames(31);
    EXPECT_EQ(observer->HeroMovingOffset(), 0.0f) << "gone within 1.5 s, and not past 0";

    // Both flags are set, and the depth flag wins.
    SetMoving(*hero, true, true);
    RunFrames(30);
    EXPECT_EQ(observer->HeroMovingOffset(), 0.0f) << "moving in depth builds no lead";
    SetMoving(*hero, true, false);
    RunFrames(30);
    EXPECT_NEAR(observer->HeroMovingOffset(), -0.5f, 1e-4f) << "facing -X the lead goes left";
    // Clears the lead at once, with no frame run.
    observer->ResetAccumulatedParams(true);
    EXPECT_EQ(observer->HeroMovingOffset(), 0.0f);
}

TEST_F(CameraObserverTest, AfterRidingAnAttachTargetTheDepthEasesBackFromItsDistance) {
    // Its depth of -12 differs from the usual -8, and it is turned by 30 degrees, so the easing of
    // both can be seen after Detach.
    Host::Transform& rail = Marker("Rail", {1.0f, 2.0f, -12.0f});
    rail.SetEulerAngles({0.0f, 30.0f, 0.0f});
    observer->Attach(&rail);
    RunFrames(1);
    // While attached, the camera takes the target's pose as it is, with no look offset or depth
    // added.
    EXPECT_EQ(Rig(), rail.position());
    EXPECT_EQ(cameras->transform().rotation(), rail.rotation());
    // The listener takes the rail's x and y but stays in the plane z = 0.
    ExpectNear(listenerAnchor->position(), {1.0f, 2.0f, 0.0f}, 1e-5f);

    observer->Detach();
    // Detach turns the camera's z of -12 into a depth of 12 from a point at z = 0, so the view
    // does not jump.
    EXPECT_EQ(observer->CurrentDepthOffset(), 12.0f);
    EXPECT_EQ(observer->Position().z, 0.0f);
    RunFrames(1);
    // The first step back toward 8 is 4 / 60, about 0.067.
    EXPECT_NEAR(observer->CurrentDepthOffset(), 12.0f - 4.0f * Frame, 1e-5f);
    const float turned =
        Host::Quaternion::Angle(cameras->transform().rotation(), Host::Quaternion::identity());
    EXPECT_NEAR(turned, 30.0f - 10.0f * Frame, 1e-2f) << "turning back at 10 degrees per second";
    // Twelve seconds: the 30 degree turn takes 3 of them, and the depth has time to settle within
    // its tolerance.
    RunFrames(60 * 12);
    EXPECT_NEAR(observer->CurrentDepthOffset(), 8.0f, 1e-3f);
    EXPECT_EQ(cameras->transform().rotation(), Host::Quaternion::identity());
}

TEST_F(CameraObserverTest, TheAccelerationModelReachesItsTopSpeedAndStopsOnTheTargetWithoutOvershoot) {
    RunFrames(1);
    const float start = observer->Position().x;
    // At the height of the followed point, so the motion runs along X alone and y must stay
    // exactly 1.5.
    Host::Transform& far = Marker("Far", {start + 100.0f, 1.5f, 0.0f});
    hero->LookAt(&far, LookAtTargetAxisMovementType::LockAll);
    ASSERT_EQ(observer->Model(), CameraObserverPart::MovingModel::Acceleration);

    float top = 0.0f;
    int frames = 0;
    // Exact comparison is intended: the point has to land on the target, not just come near. The
    // limit of 20 seconds ends the loop if it never does.
    while (observer->Position().x != far.position().x && frames < 60 * 20) {
        RunFrames(1);
        ++frames;
        top = std::max(top, observer->Velocity());
        ASSERT_LE(observer->Position().x, far.position().x) << "frame " << frames;
        ASSERT_EQ(observer->Position().y, 1.5f);
    }
    // Exact as well, because the speed is capped at 10.
    EXPECT_EQ(top, 10.0f);
    EXPECT_EQ(observer->Position(), far.position());
    // 0.5 s to speed up, 9.5 s at 10 per second, about a second to brake.
    EXPECT_GT(frames, 60 * 10);
    EXPECT_LT(frames, 60 * 12);

    // Without a target the observer follows the hero again and returns to the Delta model.
    hero->LookAt(nullptr, LookAtTargetAxisMovementType::LockAll);
    EXPECT_EQ(observer->Model(), CameraObserverPart::MovingModel::Delta);
}

TEST_F(CameraObserverTest, LookTargetsLockOrFreeAnAxisAndSnapWhenNotSmooth) {
    struct Case {
        LookAtTargetAxisMovementType axis;
        Vector3 position;
        Vector3 listener;
    };
    const Vector3 target(10.0f, 7.0f, 3.0f);
    const Vector3 heroAt(3.0f, 1.5f, 0.0f);
    // The free axis comes from the hero and the others from the target: FreeX gives x = 3 with y
    // and z of (10, 7, 3). The listener goes to the target under LockAll, and stays with the hero
    // when an axis is free.
    const Case cases[] = {
        {LookAtTargetAxisMovementType::LockAll, target, target},
        {LookAtTargetAxisMovementType::FreeX, {3.0f, 7.0f, 3.0f}, heroAt},
        {LookAtTargetAxisMovementType::FreeY, {10.0f, 1.5f, 3.0f}, heroAt},
    };
    Host::Transform& mark = Marker("Mark", target);
    for (const Case& c : cases) {
        hero->LookAt(&mark, c.axis, false);
        // Read before a frame has run: without smoothing, LookAt itself moves the point.
        EXPECT_EQ(observer->Position(), c.position) << static_cast<int>(c.axis);
        RunFrames(1);
        EXPECT_EQ(listenerAnchor->position(), c.listener) << static_cast<int>(c.axis);
        EXPECT_EQ(observer->LookOffset(), Vector3(0.0f, 0.5f, 0.0f));
        // Puts the point back on the hero, so the next case starts from the same place.
        hero->LookAt(nullptr, LookAtTargetAxisMovementType::LockAll, false);
        EXPECT_EQ(observer->Position(), heroAt);
    }

    // The observer's own LookAt keeps the axes and the model.
    hero->LookAt(&mark, LookAtTargetAxisMovementType::FreeY, false);
    observer->LookAt(&Marker("Other", {-4.0f, -4.0f, 0.0f}), false);
    // FreeY is still in force: x and z come from the new target, while y stays at the hero's 1.5
    // instead of -4.
    EXPECT_EQ(observer->Position(), Vector3(-4.0f, 1.5f, 0.0f));
    EXPECT_EQ(observer->Model(), CameraObserverPart::MovingModel::Acceleration);
}

TEST_F(CameraObserverTest, AFocusOverrideWithoutSmoothingSetsTheDepthAtOnceButEasesItsOffset) {
    RunFrames(1);
    observer->OverrideFocus({1.0f, 2.0f}, 4.0f, false);
    EXPECT_EQ(observer->CurrentDepthOffset(), 4.0f);
    // The depth has already jumped to 4, but the offset starts from zero and moves 5 / 60 of the
    // way to (1, 2) in the next frame.
    EXPECT_EQ(observer->FocusOffset(), Vector3());
    RunFrames(1);
    ExpectNear(observer->FocusOffset(), {5.0f * Frame, 10.0f * Frame, 0.0f}, 1e-5f);
    EXPECT_EQ(observer->CurrentDepthOffset(), 4.0f);
    // Without smoothing, the end of the override restores the default depth of 8 in the same call.
    observer->StopOverrideFocus(false);
    EXPECT_EQ(observer->CurrentDepthOffset(), 8.0f);

    // The hero's focus events do the same.
    hero->ChangeLookFocus({0.0f, 0.0f}, 4.0f, true);
    RunFrames(1);
    EXPECT_NEAR(observer->CurrentDepthOffset(), 8.0f - 4.0f * Frame, 1e-5f) << "smooth: it eases";
    hero->ResetLookFocus(false);
    EXPECT_EQ(observer->CurrentDepthOffset(), 8.0f);
}

TEST_F(CameraObserverTest, WhilePausedTheCameraMovesNothing) {
    RunFrames(1);
    const Vector3 rig = Rig();
    // A scale of 0 gives frames that take no simulated time. Velocity divides by that time, hence
    // the checks for finite values.
    engine.time().SetTimeScale(0.0f);
    // The hero's position, its walking and the crouch are all changed, so each input that could
    // move the camera is pending during the pause.
    hero->transform().SetPosition({20.0f, 9.0f, 0.0f});
    SetMoving(*hero, true, false);
    hero->InputPart->ChangeSitDownBtnState(true);
    RunFrames(60);
    EXPECT_EQ(Rig(), rig);
    EXPECT_TRUE(Finite(observer->Position()));
    EXPECT_TRUE(std::isfinite(observer->Velocity()));
    EXPECT_EQ(observer->HeroMovingOffset(), 0.0f);
    observer->SynchronizeWithHero();
    EXPECT_EQ(Rig(), rig) << "a synchronisation while paused snaps the point but runs no frame";

    // The same check for the Acceleration model, which this target selects.
    hero->LookAt(&Marker("Far", {80.0f, 9.0f, 0.0f}), LookAtTargetAxisMovementType::LockAll);
    RunFrames(30);
    EXPECT_EQ(Rig(), rig);
    EXPECT_TRUE(std::isfinite(observer->Velocity()));

    engine.time().SetTimeScale(1.0f);
    // The first frame after the pause picks up the pending changes, so the camera moves, and to a
    // finite place.
    RunFrames(1);
    EXPECT_NE(Rig(), rig);
    EXPECT_TRUE(Finite(Rig()));
}

TEST_F(CameraObserverTest, FromTheHerosStartOfDestructionTheCameraHoldsItsLastPoint) {
    RunFrames(1);
    hero->OnStartDestruction.Raise(nullptr);
    // The observer drops its hero when the event is raised, before the hero is destroyed.
    EXPECT_EQ(observer->Hero(), nullptr);
    const Vector3 rig = Rig();
    // Position, crouch and focus all change after the hero was dropped, and none of them may reach
    // the camera.
    hero->transform().SetPosition({30.0f, 5.0f, 0.0f});
    hero->InputPart->ChangeSitDownBtnState(true);
    hero->ChangeLookFocus({3.0f, 3.0f}, 2.0f, false);
    RunFrames(120);
    EXPECT_EQ(observer->Position(), Vector3(3.0f, 1.5f, 0.0f));
    EXPECT_NEAR(observer->CurrentDepthOffset(), 8.0f, 1e-6f) << "its events are no longer heard";
    // Without a hero the look offset eases to nothing.
    ExpectNear(Rig(), {3.0f, 1.5f, -8.0f}, 1e-3f);
    // The followed point has not moved; the camera differs from before because it sank from y = 2
    // to 1.5 as the look offset went.
    EXPECT_NE(Rig(), rig);
}

} // namespace
} // namespace StartupTests
