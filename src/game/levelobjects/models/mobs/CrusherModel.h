#pragma once

#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/IMoveSpeed.h"
#include "game/levelobjects/models/common/StrategyFlipModel.h"
#include "game/levelobjects/models/mobs/IExternalContact.h"
#include "game/levelobjects/models/mobs/INpc.h"
#include "game/levelobjects/models/mobs/MobDamageIntake.h"
#include "game/levelobjects/models/mobs/WalkerModel.h"
#include "host/core/Fwd.h"
#include "nodus/base/Bounds2f.h"
#include "nodus/base/Event.h"
#include "nodus/statemachine/SmFwd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Assets::Scripts::LevelObjects::Models::Mobs {

class EyesModel;
class IDefaultAttacked;

// The crusher: it walks on its flip walk controller under its machine, looks for the hero in three boxes
// ahead of it (seen, near enough to charge, near enough to smash) and smashes the default-attacked target
// right in front of it. It turns as its machine animates the turn, taking the new flip at the end.
class CrusherModel : public WalkerModel<Common::StrategyFlipModel>,
                     public virtual INpc,
                     public virtual IExternalContact,
                     public virtual ILastTakenDamage,
                     public virtual Common::ILabel,
                     public virtual Common::IMoveSpeed,
                     public virtual Common::ICellLockForPlacing,
                     public virtual Common::IPhysicalDamageTaker,
                     public virtual Common::IPressureDamageTaker,
                     public virtual Common::IFireDamageTaker,
                     public virtual Common::IAcidDamageTaker,
                     public virtual Common::IElectricalDamageTaker,
                     public virtual Common::IVirusDamageSource,
                     public virtual Common::IPhysicalDamageSource {
public:
    // The value of a smash.
    static constexpr float mDamage = 1.0f;
    // How far beyond its box the view box and the attack box reach, and how far the view box reaches above
    // and below it.
    static constexpr float ViewDistance = 5.0f;
    static constexpr float ViewMargin = 2.0f;
    static constexpr float AttackBoxDistance = 3.0f;

    Nodus::Event<> OnStartActivation;
    Nodus::Event<> OnStartMoving;
    Nodus::Event<> OnMove;
    Nodus::Event<> OnStartRotation;
    // How far the turn is: 0 facing unmirrored, 1 mirrored.
    Nodus::Event<float> OnRotate;
    Nodus::Event<> OnStartFreefall;
    Nodus::Event<> OnStartAttack;
    // The target of the smash, none when there was none.
    Nodus::Event<IDefaultAttacked*> OnAttack;
    // The last hit recorded, if any; raised after the body is gone.
    Nodus::Event<const Common::DamageSourceInfo*> OnStartDestruction;
    Nodus::Event<> OnElectricStunChanged;

    CrusherModel();
    ~CrusherModel() override;

    // Editor-set.
    float mCalmMoveSpeed = 1.0f;
    std::string mLabel;

    // The machine's "CurrentFlip", the facing a turn goes to; 0 while unbound.
    std::int32_t CurrentFlip() const;
    // Whether the last hero search saw the hero in the view box.
    bool EnemyInViewArea() const { return mEnemyInViewArea; }
    // While the walk controller reports flying.
    bool Freefall() const;
    // The machine's walking speeds; the calm one from the editor while unbound, 0 for the other.
    float CalmMoveSpeed() const;
    float MoveSpeed() const;

    float GetMoveSpeed() const override { return mCalmMoveSpeed; }
    void SetMoveSpeed(float speed) override { mCalmMoveSpeed = speed; }
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    bool PlacingLocked() const override { return true; }

    // Recorded; electrical hits go to "ElectricalDamage", every other kind to "PhysicalDamage".
    void TakeDamage(const Common::DamageSourceInfo& info) override;
    const Common::DamageSourceInfo* LastTakenDamage() const override { return mIntake.LastTakenDamage(); }
    // A virus taker touching it takes Virus 1.
    void ExternalContact(Common::IModel& toucher) override;

    float GetActivationStatus() const override;
    bool GetEnemyInViewAreaState() const override { return mEnemyInViewArea; }
    float GetStunStatus() const override;

    // The placed part and flip, then the speed and label the record offers.
    void Initialization(Common::InitializationData& data) override;

    // The boxes of the hero search in the crusher's own frame: view, attack and hit.
    Nodus::Bounds2f ViewBox() const;
    Nodus::Bounds2f AttackBox() const;
    Nodus::Bounds2f HitBox() const;

    // Machine callbacks.
    // "CurrentFlip" asks for the other facing.
    void ChangeDirectionOnEnter();
    void RotationFlipNoOnExit();
    void RotationFlipYesOnExit();
    // The view box, then the attack box, then the hit box, each tested only when the one before saw the hero.
    void HeroSearch();
    // "DefaultAttackedInAreaHit" := a default-attacked target within "CheckDistance" ahead, not set
    // unbreakable.
    void DefaultAttackedSearch();
    // Physical 1 into the default-attacked target within "AttackDistance" ahead, then OnAttack.
    void Hit();
    void DyingOnEnter();
    void DieOnEnter();
    void BodyActivationOnEnter() { OnStartActivation.Raise(); }
    void BodyTakeElectricDamageOnEnter() {}
    void ElectricStunOnEnter() { OnElectricStunChanged.Raise(); }
    void ElectricStunOnExit() { OnElectricStunChanged.Raise(); }
    void BodyFreefallOnEnter() { OnStartFreefall.Raise(); }
    void HitOnEnter() { OnStartAttack.Raise(); }
    void MoveOnEnter() { OnStartMoving.Raise(); }
    void MoveOnUpdate() { OnMove.Raise(); }
    void RotationOnEnter() { OnStartRotation.Raise(); }
    void RotationOnUpdate();

    static void Declare(ClassTable& table);

protected:
    void BindMachine(Nodus::StateMachine::ISmMachine& machine) override;
    void UnbindMachine() override;
    Nodus::Physics::PxLayer Layer() const override { return Nodus::Physics::PxLayer::Npc; }

private:
    IDefaultAttacked* TargetAhead(float distance) const;

    bool mEnemyInViewArea = false;
    MobDamageIntake mIntake{true};
    Nodus::StateMachine::SmFloat* ActivationStatus = nullptr;
    Nodus::StateMachine::SmInt* mCurrentFlipValue = nullptr;
    Nodus::StateMachine::SmFloat* CurrentDirection = nullptr;
    Nodus::StateMachine::SmBool* HeroInAreaAttack = nullptr;
    Nodus::StateMachine::SmBool* HeroInAreaHit = nullptr;
    Nodus::StateMachine::SmBool* DefaultAttackedInAreaHit = nullptr;
    Nodus::StateMachine::SmFloat* CheckDistance = nullptr;
    Nodus::StateMachine::SmFloat* AttackDistance = nullptr;
    Nodus::StateMachine::SmBool* Obstacle = nullptr;
    Nodus::StateMachine::SmFloat* ElectricStunState = nullptr;
    Nodus::StateMachine::SmFloat* AttackMoveSpeed = nullptr;
    Nodus::StateMachine::SmFloat* Rotation = nullptr;
    Nodus::StateMachine::SmFloat* mMoveSpeed = nullptr;
    Nodus::StateMachine::SmFloat* mCalmMoveSpeedVariable = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
