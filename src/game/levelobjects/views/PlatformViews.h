#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/effects/AnimationClipCache.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "host/core/Bounds.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector2.h"
#include "nodus/base/Object.h"
#include "nodus/base/Subscription.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Host {
class Animation;
class AnimationClip;
class SkinnedMeshRenderer;
} // namespace Host

namespace Nodus::StateMachine {
class ISmMachine;
}

namespace Assets::Scripts::Effects {
class AudioSourceExtended;
class CommonMaterialPropertyBlock;
class FloatSetter;
class FragmentsFromExplosionEffect;
class ShakeEffect;
} // namespace Assets::Scripts::Effects

namespace Assets::Scripts::LevelObjects::Models::Static {
class AerialPlatformModel;
class CraneModel;
class CrumblingBrickModel;
class InclinedPlatformModel;
class JumperModel;
class RocketPlatformModel;
class ThroughLedgeModel;
class TransporterModel;
class TurnLedgeModel;
} // namespace Assets::Scripts::LevelObjects::Models::Static

namespace Assets::Scripts::LevelObjects::Views {

// The flying platform: a clip per direction of travel, its head tilted toward it, and a hum for its whole life.
class AerialPlatformView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    static constexpr float mHeadAngleChangingSpeed = 160.0f;
    static constexpr float mMaxHeadHorizontalAngle = 25.0f;
    static constexpr float mIdleHeadAngle = 0.0f;

    // Editor-set.
    Host::Animation* ClipAnimation = nullptr;
    Host::AnimationClip* MoveIdle = nullptr;
    Host::AnimationClip* MoveUp = nullptr;
    Host::AnimationClip* MoveDown = nullptr;
    Host::AnimationClip* MoveRight = nullptr;
    Host::AnimationClip* MoveLeft = nullptr;
    Models::Static::AerialPlatformModel* Model = nullptr;
    Host::Transform* Head = nullptr;
    Effects::AudioSourceExtended* WorkSound = nullptr;

    float HeadAngle() const { return mCurrentHeadAngle; }
    bool Turning() const { return mNeedToChangeHeadAngle; }
    // The clip last played, or none.
    const Effects::AnimationClipCache* ShownClip() const { return mShown; }

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    void OnStartMoving();
    void OnStopMoving();
    void OnChangeMovingDirection();
    void StartHeadTurn(float angle);
    void Show(Effects::AnimationClipCache& cache);

    Effects::AnimationClipCache mMoveIdleCache;
    Effects::AnimationClipCache mMoveUpCache;
    Effects::AnimationClipCache mMoveDownCache;
    Effects::AnimationClipCache mMoveRightCache;
    Effects::AnimationClipCache mMoveLeftCache;
    bool mNeedToChangeHeadAngle = false;
    float mCurrentHeadAngle = 0.0f;
    float mStartHeadAngle = 0.0f;
    float mDesiredHeadAngle = 0.0f;
    float mChangingHeadAngleTime = 0.0f;
    float mTimer = 0.0f;
    const Effects::AnimationClipCache* mShown = nullptr;
    Nodus::Subscription mStartMoving;
    Nodus::Subscription mStopMoving;
    Nodus::Subscription mChangeDirection;
};

// Snaps its head toward the platform's sideways travel whenever its machine enters the direction change.
class RocketPlatformView : public Host::SceneComponent, public Nodus::Object, public Models::Common::ISecondary {
public:
    static constexpr float HeadAngle = 7.0f;

    // Editor-set.
    Models::Static::RocketPlatformModel* Model = nullptr;
    Host::Transform* Head = nullptr;

    RocketPlatformView();
    ~RocketPlatformView() override;

    // None while disabled or without a platform whose machine is made.
    Nodus::StateMachine::ISmMachine* Machine() const { return mMachine.get(); }

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}

    // Machine callback.
    void ChangeDirectionOnEnter();

    static void Declare(ClassTable& table);

private:
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
};

// Plays its open-close clip forwards to open and backwards to close, with its sound each time.
class InclinedPlatformView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    static constexpr float AnimationOpenCloseSpeed = 3.0f;

    // Editor-set.
    Models::Static::InclinedPlatformModel* Model = nullptr;
    Host::Animation* ClipAnimation = nullptr;
    // Closed at time 0, open at time 1.
    Host::AnimationClip* OpenCloseClip = nullptr;
    Effects::AudioSourceExtended* OpenCloseSound = nullptr;

    const Effects::AnimationClipCache& Clip() const { return mOpenCloseClipCache; }

    void OnManagedEnable() override;
    void OnManagedDisable() override { mStateChanged.Reset(); }
    void Rebuild() override {}

    static void Declare(ClassTable& table);

private:
    void OnStateChanged();

    Effects::AnimationClipCache mOpenCloseClipCache;
    Nodus::Subscription mStateChanged;
};

// The launch pad: its extension scrubs the up and down clips, and its renderer's box grows with it so the
// stretched skin is not culled.
class JumperView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Static::JumperModel* Model = nullptr;
    Host::SkinnedMeshRenderer* BodyRenderer = nullptr;
    Host::Animation* ClipAnimation = nullptr;
    Host::AnimationClip* MoveUp = nullptr;
    Effects::AudioSourceExtended* UpSound = nullptr;
    Host::AnimationClip* StayInUp = nullptr;
    Host::AnimationClip* MoveDown = nullptr;

    const Host::Bounds& InitialLocalBounds() const { return mInitialLocalBounds; }
    // The clip last played, or none.
    const Effects::AnimationClipCache* ShownClip() const { return mShown; }

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}

    static void Declare(ClassTable& table);

private:
    void OnStartMoveUp();
    void OnMoveUp(float extension);
    void OnStartStayInUp();
    void OnStartMoveDown();
    void OnMoveDown(float extension);
    void Show(Effects::AnimationClipCache& cache);

    Effects::AnimationClipCache mMoveUpCache;
    Effects::AnimationClipCache mStayInUpCache;
    Effects::AnimationClipCache mMoveDownCache;
    Host::Bounds mInitialLocalBounds;
    const Effects::AnimationClipCache* mShown = nullptr;
    Nodus::Subscription mStartMoveUp;
    Nodus::Subscription mMoveUpChanged;
    Nodus::Subscription mStartStayInUp;
    Nodus::Subscription mStartMoveDown;
    Nodus::Subscription mMoveDownChanged;
};

// The conveyor: its belt scrolls at the surface speed, and its sound runs while it works.
class TransporterView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    static constexpr float WorkingSoundTransitionTime = 0.3f;

    // Editor-set.
    Models::Static::TransporterModel* Model = nullptr;
    Effects::FloatSetter* SpeedSetter = nullptr;
    Effects::AudioSourceExtended* WorkingSound = nullptr;

    // Starts in the belt's present state.
    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}

    static void Declare(ClassTable& table);

private:
    void OnWorkStateChanged();
    void OnDerivedSpeedChanged();

    Nodus::Subscription mWorkChanged;
    Nodus::Subscription mSpeedChanged;
};

// One clip from the open pose (time 0) to the closed one (time 1), played once at enable and from then on
// moved by its time and speed alone.
class TurnLedgeView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    static constexpr float TurnSpeed = 5.0f;

    // Editor-set.
    Models::Static::TurnLedgeModel* Model = nullptr;
    Host::Animation* ClipAnimation = nullptr;
    Host::AnimationClip* CloseClip = nullptr;
    Effects::CommonMaterialPropertyBlock* BodyPropertyBlock = nullptr;
    Effects::AudioSourceExtended* OpenCloseSound = nullptr;

    const Effects::AnimationClipCache& Clip() const { return mCloseClipCache; }

    void OnManagedEnable() override;
    void OnManagedDisable() override { mStateChanged.Reset(); }
    void Rebuild() override;

    static void Declare(ClassTable& table);

private:
    void OnStateChanged();

    Effects::AnimationClipCache mCloseClipCache;
    Nodus::Subscription mStateChanged;
};

// One group of the brick's pieces and when it flies, as shares of the brick's destruction time (x <= y).
struct FragmentInfo {
    Effects::FragmentsFromExplosionEffect* Fragment = nullptr;
    Host::Vector2 TimeRange;
};

// A brick stepped on shakes and falls apart group by group; one destroyed by a hit bursts at once.
class CrumblingBrickView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Static::CrumblingBrickModel* Model = nullptr;
    Effects::ShakeEffect* ShakeAtDestruction = nullptr;
    std::vector<FragmentInfo> FragmentsAtDestruction;

    // The cause of the destruction started, -1 before one.
    std::int32_t Cause() const { return mCause; }
    // Groups whose pieces have begun to fly.
    int Flown() const;

    void OnManagedEnable() override;
    void OnManagedDisable() override { mStartDestruction.Reset(); }
    void Rebuild() override {}

    static void Declare(ClassTable& table);

private:
    void OnStartDestruction(std::int32_t cause);

    Nodus::Subscription mStartDestruction;
    std::int32_t mCause = -1;
};

// The pass-through ledge's model is shown while the ledge is active.
class ThroughLedgeView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Static::ThroughLedgeModel* Model = nullptr;
    Host::SceneObject* ModelRoot = nullptr;

    void OnManagedEnable() override {}
    void OnManagedDisable() override {}
    void Rebuild() override;

    static void Declare(ClassTable& table);
};

// The crane's look is all authored.
class CraneView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Static::CraneModel* Model = nullptr;

    void OnManagedEnable() override {}
    void OnManagedDisable() override {}
    void Rebuild() override {}

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Views
