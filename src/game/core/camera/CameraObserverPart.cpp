/*
 * Eases a camera rig toward an observed point, one step per frame while time runs. ManualEnable
 * binds the hero's events; their handlers and the public calls mainly set goals, and FrameUpdate
 * moves the stored state toward those goals and writes the rig and its anchors. The point, look
 * offset, focus offset and depth are eased separately and summed only when the rig is placed.
 * NewPosition and NewOffset also advance the lead and the crouch timer, so an extra call changes
 * the motion. An attach target overrides all of this.
 */
#include "game/core/camera/CameraObserverPart.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/camera/CameraController.h"
#include "game/core/camera/CameraLevelPart.h"
#include "game/core/gameplay/Level.h"
#include "game/levelobjects/models/heromisc/HeroInputController.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "nodus/statemachine/storage/SmValueCells.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/time/Time.h"
#include "nodus/base/Flip2.h"

#include <algorithm>
#include <cmath>

namespace Assets::Scripts::Core {

namespace {

// At this rate a turn of 90 degrees takes nine seconds.
constexpr float TurnDegreesPerSecond = 10.0f;

} // namespace

CameraObserverPart::CameraObserverPart() = default;
CameraObserverPart::~CameraObserverPart() = default;

// Can be called again: the old hero's subscriptions are dropped before new ones are made. Without
// a hero the view axis and depth are still set.
void CameraObserverPart::ManualEnable() {
    ForgetHero();
    HeroModel* hero = Owner != nullptr && Owner->Target != nullptr ? Owner->Target->Hero() : nullptr;
    if (hero != nullptr) {
        mHero = hero;
        // The handlers hold a bare this pointer, so the subscriptions must end before this part
        // does; OnDestroy sees to that through ForgetHero.
        mStartDestruction = hero->OnStartDestruction.Subscribe([this](const auto*) { ForgetHero(); });
        if (hero->InputPart != nullptr)
            mCrouch = hero->InputPart->OnSitDownBtnChanged.Subscribe([this] { OnCrouchChanged(); });
        mLookTarget = hero->OnLookTargetChanged.Subscribe(
            [this](const Host::Transform* target, LookAtTargetAxisMovementType axis, bool smooth) {
                OnLookTargetChanged(target, axis, smooth);
            });
        mLookFocus = hero->OnLookFocusChanged.Subscribe(
            [this](bool active, Nodus::Vector2f offset, float depth, bool smooth) {
                OnLookFocusChanged(active, {offset.X, offset.Y}, depth, smooth);
            });
        SynchronizeWithHero();
    }
    mDerivedViewAxis = -DefaultAxis;
    if (CameraController* controller = Owner != nullptr ? Owner->Controller : nullptr)
        controller->transform().SetRotation(Host::Quaternion::LookRotation(mDerivedViewAxis));
    // Set after the synchronizing frame, which only eases the depth by one step, so the next frame
    // starts from the full distance.
    mDepthOffset = DepthOffset;
}

void CameraObserverPart::OnDestroy() {
    ForgetHero();
}

// The look target and the lead survive this. With no look target the observed point then stays
// put, while the look offset eases back to zero.
void CameraObserverPart::ForgetHero() {
    mStartDestruction.Reset();
    mCrouch.Reset();
    mLookTarget.Reset();
    mLookFocus.Reset();
    mHero.reset();
}

// An unchanged button state returns early, so a repeated event can't restart the look-down wait.
void CameraObserverPart::OnCrouchChanged() {
    HeroModel* hero = mHero.get();
    if (hero == nullptr) return;
    const bool wanted = hero->InputPart != nullptr && hero->InputPart->SitDownBtnState();
    if (wanted == mHeroWantLookDown) return;
    mHeroWantLookDown = wanted;
    mHeroWaitBeforeLookDownTimer = 0.0f;
}

// The target and axis are stored before Snap, because NewPosition reads both. Following a target
// uses the accelerating model; losing it returns to the proportional one.
void CameraObserverPart::OnLookTargetChanged(const Host::Transform* target, LookAtTargetAxisMovementType axis,
                                             bool smooth) {
    mLookAtTarget = target != nullptr ? &target->sceneObject() : nullptr;
    mLookAtTargetAxisMovementType = axis;
    if (!smooth) Snap();
    mMovingModel = target != nullptr ? MovingModel::Acceleration : MovingModel::Delta;
}

void CameraObserverPart::OnLookFocusChanged(bool active, const Host::Vector2& offset, float depth,
                                            bool smooth) {
    if (active)
        OverrideFocus(offset, depth, smooth);
    else
        StopOverrideFocus(smooth);
}

Host::Transform* CameraObserverPart::LookTarget() const {
    Host::SceneObject* target = mLookAtTarget.get();
    return target != nullptr ? &target->transform() : nullptr;
}

Host::Transform* CameraObserverPart::AttachTarget() const {
    Host::SceneObject* target = mAttachTarget.get();
    return target != nullptr ? &target->transform() : nullptr;
}

float CameraObserverPart::DeltaTime() const {
    return Host::Engine::Current().time().deltaTime();
}

// While attached, mPosition takes the target's full position, z included; Detach turns that z back
// into a depth.
void CameraObserverPart::Attach(Host::Transform* target) {
    mAttachTarget = target != nullptr ? &target->sceneObject() : nullptr;
}

// Lets the camera go on from where it stood. Attached at z -6, it gets depth 6 and a point at z 0,
// which again places the rig at -6; the depth then eases to its goal.
void CameraObserverPart::Detach() {
    mDepthOffset = std::fabs(mPosition.z);
    mPosition.z = 0.0f;
    mLastPosition.z = 0.0f;
    mDerivedViewAxis = -DefaultAxis;
    mAttachTarget.reset();
    mLookOffset = Host::Vector3::zero();
}

void CameraObserverPart::LookAt(Host::Transform* target, bool smooth) {
    mLookAtTarget = target != nullptr ? &target->sceneObject() : nullptr;
    if (!smooth) Snap();
}

// Without smooth only the depth jumps; the offset is eased by FrameUpdate either way.
void CameraObserverPart::OverrideFocus(const Host::Vector2& offset, float depthOffset, bool smooth) {
    mFocusOverride = true;
    mFocusOverrideOffset = offset;
    mFocusOverrideDepthOffset = depthOffset;
    if (!smooth) mDepthOffset = depthOffset;
}

void CameraObserverPart::StopOverrideFocus(bool smooth) {
    mFocusOverride = false;
    if (!smooth) mDepthOffset = DepthOffset;
}

// While time stands still FrameUpdate returns at once, so only the snap takes effect and the rig
// moves on a later frame.
void CameraObserverPart::SynchronizeWithHero() {
    Snap();
    FrameUpdate();
}

void CameraObserverPart::ResetAccumulatedParams(bool) {
    mHeroMovingOffset = 0.0f;
}

// Jumps the look offset and the point to their goals; depth, focus offset and velocity are left
// alone.
void CameraObserverPart::Snap() {
    mLookOffset = NewOffset();
    mPosition = NewPosition();
}

// The offset runs along the hero's own up direction, so it tilts with the hero. A look target
// holds it at VerticalOffset and stops the crouch timer.
Host::Vector3 CameraObserverPart::NewOffset() {
    HeroModel* hero = mHero.get();
    if (hero == nullptr) return Host::Vector3::zero();
    float amount = VerticalOffset;
    if (LookTarget() != nullptr) {
        amount = VerticalOffset;
    } else if (!mHeroWantLookDown) {
        mHeroLookDown = false;
    } else if (mHeroLookDown) {
        amount = SitDownVerticalOffset;
    } else {
        // Time adds up over calls: by default, after 0.25 seconds of crouching the goal drops from
        // 0.5 to -1.5.
        mHeroWaitBeforeLookDownTimer += DeltaTime();
        if (mHeroWaitBeforeLookDownTimer >= WaitBeforeLookDownTime) {
            mHeroLookDown = true;
            amount = SitDownVerticalOffset;
        }
    }
    return hero->transform().up() * amount;
}

// Needs a living hero, which NewPosition checks before calling.
Host::Vector3 CameraObserverPart::HeroPosition() {
    HeroModel& hero = *mHero.get();
    const float step = HeroMovingOffsetSpeed * DeltaTime();
    const bool facesRight = hero.Orientation().Flip == Nodus::Flip2::No;
    if (hero.Moving()) {
        // The lead grows toward the facing side and holds during depth movement. By default it
        // fills from 0 to 1.5 in 1.5 seconds, and a reversal from 1.5 to -1.5 takes 3.
        if (!hero.DepthMoving()) mHeroMovingOffset += facesRight ? step : -step;
        mHeroMovingOffset = std::clamp(mHeroMovingOffset, -HeroMaxMovingOffset, HeroMaxMovingOffset);
    } else if (facesRight && mHeroMovingOffset < 0.0f) {
        // Standing, a lead behind the facing fades; one ahead of it stays.
        mHeroMovingOffset = std::min(0.0f, mHeroMovingOffset + step);
    } else if (!facesRight && mHeroMovingOffset > 0.0f) {
        mHeroMovingOffset = std::max(0.0f, mHeroMovingOffset - step);
    }
    const Host::Transform& t = hero.transform();
    // Stored without the lead, so the sound listener stays at the hero while the view runs ahead.
    mTargetPosition = t.position();
    mTargetRotation = t.rotation();
    return mTargetPosition + Host::Vector3(mHeroMovingOffset, 0.0f, 0.0f);
}

Host::Vector3 CameraObserverPart::NewPosition() {
    const bool hasHero = mHero.get() != nullptr;
    if (Host::Transform* target = LookTarget()) {
        const Host::Vector3 targetPosition = target->position();
        if (mLookAtTargetAxisMovementType == LookAtTargetAxisMovementType::LockAll) {
            mTargetPosition = targetPosition;
            return targetPosition;
        }
        Host::Vector3 hero;
        if (hasHero) {
            hero = HeroPosition();
        } else {
            mTargetPosition = Host::Vector3::zero();
        }
        // A free axis follows the hero and the others follow the target. With no lead, a hero at
        // (3, 1, 0) and a target at (10, 4, 0) give (3, 4, 0) for FreeX, otherwise (10, 1, 0).
        if (mLookAtTargetAxisMovementType == LookAtTargetAxisMovementType::FreeX)
            return {hero.x, targetPosition.y, targetPosition.z};
        return {targetPosition.x, hero.y, targetPosition.z};
    }
    if (hasHero) return HeroPosition();
    // FrameUpdate stores the reached point here after each move, so with nobody to follow the goal
    // equals the current place and the camera holds still.
    mTargetPosition = mLastPosition;
    return mLastPosition;
}

// Needs dt above zero, since the proportional model divides by it; FrameUpdate ensures this.
void CameraObserverPart::MoveTo(const Host::Vector3& position, float dt) {
    const Host::Vector3 difference = position - mPosition;
    if (mMovingModel == MovingModel::Delta) {
        // Covers a share of the remaining way: with dt 0.02 and speed 5 that is a tenth, so 2
        // units give a step of 0.2. The speed, here 10, is recorded so that the accelerating model
        // can take over from it.
        const Host::Vector3 step = difference * (dt * MovingSpeed);
        mPosition = mPosition + step;
        mVelocity = step.magnitude() / dt;
        return;
    }
    const float distance = difference.magnitude();
    // Already there; going on would divide by a zero distance below.
    if (!(distance > 0.0f)) return;
    const Host::Vector3 direction = distance > 0.00001f ? difference / distance : Host::Vector3::zero();
    // The stopping distance is v²/(2a): at speed 4 and acceleration 20 it is 0.4. From exactly
    // there the braking rate is 16/0.8 = 20, so a step of 0.02 lowers the speed to 3.6.
    if (distance <= mVelocity * mVelocity / (2.0f * mAcceleration)) {
        // Within braking distance: slow down so as to stop on the point.
        mVelocity = std::max(0.0f, mVelocity - mVelocity * mVelocity / (2.0f * distance) * dt);
    } else {
        // A speed carried over from the proportional model may exceed MaxVelocity and is cut to it
        // here.
        mVelocity =
            mVelocity >= MaxVelocity ? MaxVelocity : std::min(MaxVelocity, mVelocity + mAcceleration * dt);
    }
    // A step that would reach or pass the goal lands exactly on it, which prevents swinging around
    // the point.
    if (distance > mVelocity * dt)
        mPosition = mPosition + direction * (mVelocity * dt);
    else
        mPosition = position;
}

// Brings the rig back to the view axis step by step, for instance after an attach target left it
// rotated.
void CameraObserverPart::TurnToViewAxis(Host::Transform& controller, float dt) const {
    if (!(Host::Vector3::Angle(controller.forward(), mDerivedViewAxis) > 0.0f)) return;
    const Host::Quaternion goal = Host::Quaternion::LookRotation(mDerivedViewAxis);
    controller.SetRotation(
        Host::Quaternion::RotateTowards(controller.rotation(), goal, TurnDegreesPerSecond * dt));
}

void CameraObserverPart::LateUpdate() {
    FrameUpdate();
}

void CameraObserverPart::FrameUpdate() {
    const float dt = DeltaTime();
    // Paused: nothing moves, and nothing is divided by the empty step.
    if (!(dt > 0.0f)) return;
    CameraController* controller = Owner != nullptr ? Owner->Controller : nullptr;

    if (Host::Transform* attached = AttachTarget()) {
        const Host::Vector3 position = attached->position();
        if (controller != nullptr) {
            controller->transform().SetPosition(position);
            controller->transform().SetRotation(attached->rotation());
            if (controller->AudioListenerAnchor != nullptr)
                controller->AudioListenerAnchor->SetPosition({position.x, position.y, 0.0f});
        }
        // Keeps the followed state at the attached place, so that leaving this mode continues from
        // there instead of from an old point.
        mPosition = position;
        mLastPosition = position;
        mTargetPosition = position;
        mTargetRotation = Host::Quaternion::identity();
        return;
    }

    // Called once each per frame, as both advance timers or the lead by this frame's time.
    const Host::Vector3 position = NewPosition();
    const Host::Vector3 offset = NewOffset();
    // The slower crouch speed applies only while the hero itself is followed.
    const float lookSpeed =
        mHero.get() != nullptr && LookTarget() == nullptr ? SitDownMovingSpeed : MovingSpeed;
    const Host::Vector3 focusGoal = mFocusOverride
                                        ? Host::Vector3(mFocusOverrideOffset.x, mFocusOverrideOffset.y, 0.0f)
                                        : Host::Vector3::zero();
    const float depthGoal = mFocusOverride ? mFocusOverrideDepthOffset : DepthOffset;

    MoveTo(position, dt);
    mLastPosition = mPosition;
    // Each value closes a share of its gap per frame: at speed 3 and dt 0.02 that is 6 percent.
    mLookOffset = mLookOffset + (offset - mLookOffset) * (dt * lookSpeed);
    mFocusOffset = mFocusOffset + (focusGoal - mFocusOffset) * (dt * MovingSpeed);
    mDepthOffset += (depthGoal - mDepthOffset) * dt * DepthMovingSpeed;

    if (controller == nullptr) return;
    Host::Transform& rig = controller->transform();
    // DefaultAxis points toward the viewer, so depth lowers z: point (3, 1, 0), look offset 0.5 up
    // and depth 8 place the rig at (3, 1.5, -8).
    rig.SetPosition(mPosition + mLookOffset + mFocusOffset + DefaultAxis * mDepthOffset);
    TurnToViewAxis(rig, dt);
    // After the rig, so that anchors hung under it end where they are put.
    if (controller->AudioListenerAnchor != nullptr)
        controller->AudioListenerAnchor->SetPosition(mTargetPosition);
    if (controller->TargetAnchor != nullptr) controller->TargetAnchor->SetPosition(mPosition);
}

// mAcceleration can be set from content despite its prefix, and it must be above zero because
// MoveTo divides by it.
void CameraObserverPart::Declare(ClassTable& table) {
    table.Class<CameraObserverPart>("CameraObserverPart")
        .Field("Owner", &CameraObserverPart::Owner)
        .Field("MaxVelocity", &CameraObserverPart::MaxVelocity)
        .Field("mAcceleration", &CameraObserverPart::mAcceleration)
        .Field("VerticalOffset", &CameraObserverPart::VerticalOffset)
        .Field("SitDownVerticalOffset", &CameraObserverPart::SitDownVerticalOffset)
        .Field("WaitBeforeLookDownTime", &CameraObserverPart::WaitBeforeLookDownTime)
        .Field("SitDownMovingSpeed", &CameraObserverPart::SitDownMovingSpeed)
        .Field("DepthOffset", &CameraObserverPart::DepthOffset)
        .Field("MovingSpeed", &CameraObserverPart::MovingSpeed)
        .Field("DepthMovingSpeed", &CameraObserverPart::DepthMovingSpeed)
        .Field("HeroMovingOffsetSpeed", &CameraObserverPart::HeroMovingOffsetSpeed)
        .Field("HeroMaxMovingOffset", &CameraObserverPart::HeroMaxMovingOffset);
}

} // namespace Assets::Scripts::Core
