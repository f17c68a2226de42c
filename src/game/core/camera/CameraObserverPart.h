#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ModelsFwd.h"
#include "game/levelobjects/models/heromisc/LookAtTargetAxisMovementType.h"
#include "host/core/Fwd.h"
#include "host/core/Quaternion.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector2.h"
#include "host/core/Vector3.h"
#include "nodus/base/Subscription.h"

#include <cstdint>

namespace Assets::Scripts::Core {

class CameraLevelPart;

// Moves the persistent camera after the level's hero once per displayed frame, after all other per-frame
// work: a sideways lead in the walking direction, a look-down while crouch is held, look targets, a focus
// override and an attach mode that rides on a scripted transform. The level lies in the X-Y plane and the
// camera looks along +Z from in front of it. Every time step is the scaled frame time, so nothing moves while
// the game is paused. From the hero's start of destruction on, the camera holds the last observed point.
class CameraObserverPart : public Host::SceneComponent {
public:
    using HeroModel = LevelObjects::Models::HeroMisc::HeroModel;
    using LookAtTargetAxisMovementType = LevelObjects::Models::HeroMisc::LookAtTargetAxisMovementType;

    enum class MovingModel : std::int32_t { Delta = 0, Acceleration = 1 };

    static constexpr Host::Vector3 DefaultAxis{0.0f, 0.0f, -1.0f};
    static constexpr float DefaultDepthOffset = 8.0f;

    CameraObserverPart();
    ~CameraObserverPart() override;

    // Template-set, with these defaults.
    CameraLevelPart* Owner = nullptr;
    float MaxVelocity = 10.0f;
    float mAcceleration = 20.0f;
    float VerticalOffset = 0.5f;
    float SitDownVerticalOffset = -1.5f;
    float WaitBeforeLookDownTime = 0.25f;
    float SitDownMovingSpeed = 3.0f;
    float DepthOffset = DefaultDepthOffset;
    float MovingSpeed = 5.0f;
    float DepthMovingSpeed = 1.0f;
    float HeroMovingOffsetSpeed = 1.0f;
    float HeroMaxMovingOffset = 1.5f;

    HeroModel* Hero() const { return mHero.get(); }
    // How far in front of the observed point the camera stands now.
    float CurrentDepthOffset() const { return mDepthOffset; }
    // The observed point reached, the current look and focus offsets, the lead and the speed.
    const Host::Vector3& Position() const { return mPosition; }
    const Host::Vector3& LookOffset() const { return mLookOffset; }
    const Host::Vector3& FocusOffset() const { return mFocusOffset; }
    float HeroMovingOffset() const { return mHeroMovingOffset; }
    float Velocity() const { return mVelocity; }
    MovingModel Model() const { return mMovingModel; }

    // Takes up the hero of the owner's level, if it has one, and turns the camera to the view axis.
    void ManualEnable();
    void ManualDisable() {}

    void Attach(Host::Transform* target);
    void Detach();
    // Only the target: the axes followed and the moving model stay as they are.
    void LookAt(Host::Transform* target, bool smooth = true);
    void OverrideFocus(const Host::Vector2& offset, float depthOffset, bool smooth);
    void StopOverrideFocus(bool smooth);
    // Snaps to the hero and runs one frame.
    void SynchronizeWithHero();
    // Drops the lead; smooth has no effect.
    void ResetAccumulatedParams(bool smooth);

    static void Declare(ClassTable& table);

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ForgetHero();
    void OnCrouchChanged();
    void OnLookTargetChanged(const Host::Transform* target, LookAtTargetAxisMovementType axis, bool smooth);
    void OnLookFocusChanged(bool active, const Host::Vector2& offset, float depth, bool smooth);

    Host::Transform* LookTarget() const;
    Host::Transform* AttachTarget() const;
    float DeltaTime() const;
    void Snap();
    void FrameUpdate();
    // The look offset wanted now; advances the look-down timer.
    Host::Vector3 NewOffset();
    Host::Vector3 NewPosition();
    // The hero's position with the lead, which it advances.
    Host::Vector3 HeroPosition();
    void MoveTo(const Host::Vector3& position, float dt);
    void TurnToViewAxis(Host::Transform& controller, float dt) const;

    Host::Vector3 mPosition;
    Host::Vector3 mLookOffset;
    Host::Vector3 mFocusOffset;
    float mDepthOffset = 0.0f;
    Host::Vector3 mLastPosition;
    Host::Vector3 mTargetPosition;
    Host::Vector3 mDerivedViewAxis{0.0f, 0.0f, 1.0f};
    Host::Quaternion mTargetRotation;
    bool mHeroWantLookDown = false;
    float mHeroWaitBeforeLookDownTimer = 0.0f;
    bool mHeroLookDown = false;
    float mHeroMovingOffset = 0.0f;
    // Watched: the hero, and the objects of the look and attach targets, may go before the camera part does.
    Host::Ref<HeroModel> mHero;
    Host::Ref<Host::SceneObject> mLookAtTarget;
    LookAtTargetAxisMovementType mLookAtTargetAxisMovementType = LookAtTargetAxisMovementType::LockAll;
    Host::Ref<Host::SceneObject> mAttachTarget;
    bool mFocusOverride = false;
    Host::Vector2 mFocusOverrideOffset;
    float mFocusOverrideDepthOffset = 0.0f;
    MovingModel mMovingModel = MovingModel::Delta;
    float mVelocity = 0.0f;

    Nodus::Subscription mStartDestruction;
    Nodus::Subscription mCrouch;
    Nodus::Subscription mLookTarget;
    Nodus::Subscription mLookFocus;
};

} // namespace Assets::Scripts::Core
