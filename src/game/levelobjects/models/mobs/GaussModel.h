#pragma once

#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/StrategyFlipModel.h"
#include "game/levelobjects/models/mobs/IExternalContact.h"
#include "game/levelobjects/models/mobs/IMetal.h"
#include "game/levelobjects/models/mobs/INpc.h"
#include "game/levelobjects/models/mobs/MobDamageIntake.h"
#include "game/levelobjects/models/mobs/WalkerModel.h"
#include "host/core/Fwd.h"
#include "nodus/base/Bounds2f.h"
#include "nodus/base/Event.h"
#include "nodus/base/Vector2f.h"
#include "nodus/statemachine/SmFwd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// The gauss walker: it walks on its flip walk controller under its machine, looks for the hero in a long box
// ahead of it and fires gauss slugs from just beyond the front of its box. It turns as its machine animates
// the turn, taking the new flip when the turn reaches its end.
class GaussModel : public WalkerModel<Common::StrategyFlipModel>,
                   public virtual INpc,
                   public virtual IMetal,
                   public virtual IExternalContact,
                   public virtual ILastTakenDamage,
                   public virtual Common::ILabel,
                   public virtual Common::ICellLockForPlacing,
                   public virtual Common::IPressureDamageTaker,
                   public virtual Common::IAcidDamageTaker,
                   public virtual Common::IElectricalDamageTaker,
                   public virtual Common::IVirusDamageSource {
public:
    // The shooting box in the walker's own frame.
    static constexpr Nodus::Bounds2f ShootingBox{0.0f, -1.5f, 10.0f, 1.5f};
    // How far beyond the front of its box a slug starts.
    static constexpr float BulletGap = 0.1f + 1.0f / 64.0f;

    Nodus::Event<> OnStartActivation;
    Nodus::Event<> OnStartMoving;
    Nodus::Event<> OnEndMoving;
    Nodus::Event<> OnMove;
    Nodus::Event<> OnStartRotation;
    Nodus::Event<> OnEndRotation;
    // How far the turn is: 0 facing unmirrored, 1 mirrored.
    Nodus::Event<float> OnRotate;
    Nodus::Event<> OnStartFreefall;
    Nodus::Event<> OnStartAttack;
    // A slug is on its way.
    Nodus::Event<> OnAttack;
    Nodus::Event<> OnStartReloading;
    // The last hit recorded, if any; raised after the body is gone.
    Nodus::Event<const Common::DamageSourceInfo*> OnStartDestruction;
    Nodus::Event<> OnElectricStunChanged;

    GaussModel();
    ~GaussModel() override;

    // Editor-set.
    Host::SceneObject* BulletTemplate = nullptr;
    // Not used by the walker itself.
    float Damage = 0.0f;
    float Stun = 1.0f;
    std::string mLabel;

    // Where a slug starts in the walker's own frame; set at enable.
    Nodus::Vector2f BulletStart() const { return mBulletStart; }
    // The machine's "CurrentFlip", the facing a turn goes to; 0 while unbound.
    std::int32_t CurrentFlip() const;
    // Whether the last hero search saw the hero in the shooting box.
    bool EnemyInViewArea() const { return mEnemyInViewArea; }

    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    bool PlacingLocked() const override { return true; }

    // Recorded; electrical hits go to "ElectricalDamage", every other kind to "PhysicalDamage".
    void TakeDamage(const Common::DamageSourceInfo& info) override;
    const Common::DamageSourceInfo* LastTakenDamage() const override { return mIntake.LastTakenDamage(); }
    // An electrical taker touching it takes Virus 1.
    void ExternalContact(Common::IModel& toucher) override;

    float GetActivationStatus() const override;
    bool GetEnemyInViewAreaState() const override { return mEnemyInViewArea; }
    float GetStunStatus() const override;

    // Machine callbacks.
    // "CurrentFlip" asks for the other facing.
    void ChangeDirectionOnEnter();
    // The flip is taken once "CurrentDirection" reaches 0 or 1.
    void RotationOnUpdate();
    void RotationOnFinally() { OnEndRotation.Raise(); }
    void HeroSearch();
    void StartDyingOnEnter();
    void DieOnEnter();
    void ShootingOnEnter() { OnStartAttack.Raise(); }
    void ReloadOnEnter() { OnStartReloading.Raise(); }
    // One slug per call, made by the level at the start of the next step.
    void ShotOnUpdate();
    void BodyActivationOnEnter() { OnStartActivation.Raise(); }
    void ElectricStunOnEnter() { OnElectricStunChanged.Raise(); }
    void ElectricStunOnExit() { OnElectricStunChanged.Raise(); }
    void BodyFreefallOnEnter() { OnStartFreefall.Raise(); }
    void MoveOnEnter() { OnStartMoving.Raise(); }
    void MoveOnFinally() { OnEndMoving.Raise(); }
    void MoveOnUpdate() { OnMove.Raise(); }
    void RotationOnEnter() { OnStartRotation.Raise(); }

    static void Declare(ClassTable& table);

protected:
    void BindMachine(Nodus::StateMachine::ISmMachine& machine) override;
    void UnbindMachine() override;
    Nodus::Physics::PxLayer Layer() const override { return Nodus::Physics::PxLayer::Npc; }

private:
    bool mEnemyInViewArea = false;
    Nodus::Vector2f mBulletStart;
    MobDamageIntake mIntake{true};
    Nodus::StateMachine::SmInt* mCurrentFlipValue = nullptr;
    Nodus::StateMachine::SmFloat* ActivationStatus = nullptr;
    Nodus::StateMachine::SmFloat* CurrentDirection = nullptr;
    Nodus::StateMachine::SmBool* HeroInAreaAttack = nullptr;
    Nodus::StateMachine::SmFloat* ElectricStunState = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
