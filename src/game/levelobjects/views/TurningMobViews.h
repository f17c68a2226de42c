#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "host/core/Fwd.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Object.h"
#include "nodus/base/Subscription.h"
#include "nodus/statemachine/SmFwd.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Host {
class Animator;
class AnimationClip;
} // namespace Host

namespace Assets::Scripts::Effects {
class AcidDestructionEffect;
class AudioSourceExtended;
class CameraShakeSource;
class EventGenerator;
class FragmentsFromExplosionEffect;
class ParticlesEffect;
class ShakeEffect;
class SkinEffect;
} // namespace Assets::Scripts::Effects

namespace Assets::Scripts::LevelObjects::Models::Common {
struct DamageSourceInfo;
class IPositioned;
}

namespace Assets::Scripts::LevelObjects::Models::Mobs {
class CopterModel;
class CrusherModel;
class GaussModel;
class IDefaultAttacked;
} // namespace Assets::Scripts::LevelObjects::Models::Mobs

namespace Assets::Scripts::LevelObjects::Views {

// The two ends of a mob's half turn about the vertical axis; the turn's progress puts the mob's own object
// between them.
struct MobTurn {
    Host::Quaternion Start;
    Host::Quaternion End;

    // From the identity to half a turn: clockwise (-180 degrees) or not. Gives false for a flip other than 0
    // or 1, which leaves both ends as they were.
    bool Setup(std::int32_t flip, bool alwaysClockwise);
    // The progress's size, clamped to 0..1, is the share of the turn.
    void Step(Host::Transform& model, float progress) const;
};

// How a killed walker was last shown.
enum class MobDestruction : std::int32_t { None = 0, Acid = 1, Fragments = 2 };

// What the gauss walker and the crusher share: the integer "state" of their animation state machine, the fall
// flip of the body and the destruction chosen by the killing hit.
class WalkerMobView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // The values of "state".
    enum class AnimatorState : std::int32_t { Idle = 0, Move = 1, Turn = 2, Attack = 10, Stun = 20 };

    static constexpr float FallFlipTime = 0.5f;

    // Editor-set.
    Host::Animator* Animator = nullptr;
    Host::Transform* CenterRoot = nullptr;
    Host::SceneObject* WholeModel = nullptr;
    Host::SceneObject* BrokenModel = nullptr;
    Effects::SkinEffect* ElectricityEffect = nullptr;
    Effects::FragmentsFromExplosionEffect* DefaultDestruction = nullptr;
    Effects::AcidDestructionEffect* AcidDestruction = nullptr;
    Effects::AudioSourceExtended* MoveSound = nullptr;
    Effects::AudioSourceExtended* AttackSound = nullptr;

    void Rebuild() override {}

    const MobTurn& Turn() const { return mTurn; }
    int Turns() const { return mTurns; }
    MobDestruction Destruction() const { return mDestruction; }
    int FallFlips() const { return mFallFlips; }

    static void Declare(ClassTable& table);

protected:
    void SetState(AnimatorState state);
    void TurnSetup(std::int32_t flip, bool alwaysClockwise);
    // A new fall starts a further flip beside a running one.
    void StartFallFlip();
    // Acid dissolves the whole body from the source's box; any other hit breaks it into fragments.
    void ChooseDestruction(const Models::Common::DamageSourceInfo* damage, const Models::Common::IPositioned* model);

    MobTurn mTurn;

private:
    Host::Routine FallFlip(Host::Transform* root);

    int mTurns = 0;
    int mFallFlips = 0;
    MobDestruction mDestruction = MobDestruction::None;
};

// The gauss walker: turns both ways along the same path, telling its animation which way by "turnClockwise";
// fires with a muzzle flash and its shot sound.
class GaussView : public WalkerMobView {
public:
    static constexpr float MoveSoundTransition = 0.2f;

    // Editor-set.
    Models::Mobs::GaussModel* Model = nullptr;
    Effects::ParticlesEffect* ShotEffect = nullptr;

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    int Shots() const { return mShots; }

    static void Declare(ClassTable& table);

private:
    void OnStartActivation();
    void OnStartMoving();
    void OnEndMoving();
    void OnStartRotation();
    void OnEndRotation();
    void OnRotate(float nAngle);
    void OnStartAttack();
    void OnStartReloading();
    void OnAttack();
    void OnStartFreefall();
    void OnStartDestruction(const Models::Common::DamageSourceInfo* damage);
    void OnElectricStunChanged();

    std::vector<Nodus::Subscription> mSubscriptions;
    int mShots = 0;
};

// The crusher: turns opposite ways for the two flips, scales its walk by "moveSpeedScale" and, at each
// footstep of its walking clip, shakes the camera and restarts its sounds.
class CrusherView : public WalkerMobView {
public:
    using AnimatorState = WalkerMobView::AnimatorState;

    // Editor-set.
    Models::Mobs::CrusherModel* Model = nullptr;
    // Only its length counts: each step and move sound lasts a quarter of it.
    Host::AnimationClip* Move = nullptr;
    Effects::AudioSourceExtended* StepSound = nullptr;
    Effects::EventGenerator* StepEventGenerator = nullptr;
    Effects::CameraShakeSource* StepShakeEffect = nullptr;

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    int Footsteps() const { return mFootsteps; }

    static void Declare(ClassTable& table);

private:
    void StepEventGenerator_OnEventStart(Effects::EventGenerator& generator);
    void OnStartActivation();
    void OnStartMoving();
    void OnMove();
    void OnStartRotation();
    void OnRotate(float nAngle);
    void OnStartAttack();
    void OnAttack(Models::Mobs::IDefaultAttacked* attacked);
    void OnStartFreefall();
    void OnStartDestruction(const Models::Common::DamageSourceInfo* damage);
    void OnElectricStunChanged();
    void SetPitchToQuarterOfMove(Effects::AudioSourceExtended* sound);

    std::vector<Nodus::Subscription> mSubscriptions;
    int mFootsteps = 0;
};

// The copter follows its own machine through a handle of its own: the machine calls Hit, RotationOnEnter and
// RotationOnUpdate on it as on the copter.
class CopterView : public Host::SceneComponent, public Nodus::Object, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Mobs::CopterModel* Model = nullptr;
    Effects::ShakeEffect* BodyShakeEffect = nullptr;

    CopterView();
    ~CopterView() override;

    // Fails as the machine scene does for a copter without a machine.
    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}

    // Machine callbacks.
    void Hit();
    void RotationOnEnter();
    void RotationOnUpdate();

    Nodus::StateMachine::ISmMachine* Machine() const { return mMachine.get(); }
    const MobTurn& Turn() const { return mTurn; }
    int Hits() const { return mHits; }
    int Turns() const { return mTurns; }

    static void Declare(ClassTable& table);

private:
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    MobTurn mTurn;
    int mHits = 0;
    int mTurns = 0;
};

} // namespace Assets::Scripts::LevelObjects::Views
