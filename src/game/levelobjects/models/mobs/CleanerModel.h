#pragma once

#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/IMoveSpeed.h"
#include "game/levelobjects/models/common/ISpeechActor.h"
#include "game/levelobjects/models/common/StrategyDirectionModel.h"
#include "game/levelobjects/models/mobs/IExternalContact.h"
#include "game/levelobjects/models/mobs/IReasonableNpc.h"
#include "game/levelobjects/models/mobs/MobDamageIntake.h"
#include "game/levelobjects/models/mobs/WalkerModel.h"
#include "host/core/Fwd.h"
#include "nodus/base/Event.h"
#include "nodus/statemachine/SmFwd.h"

#include <memory>
#include <optional>
#include <string>

namespace Assets::Scripts::LevelObjects::Views {
class CleanerView;
}

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// The cleaner robot: it patrols on its walk controller under its machine, turns toward the hero behind it,
// rusts what stands right ahead, can be stunned electrically and can speak. A limited lifetime, counted by
// its machine, ends in a burn-out: the cleaner sets itself on fire.
class CleanerModel : public WalkerModel<Common::StrategyDirectionModel>,
                     public virtual IReasonableNpc,
                     public virtual IExternalContact,
                     public virtual ILastTakenDamage,
                     public virtual Common::ILabel,
                     public virtual Common::IMoveSpeed,
                     public virtual Common::ISpeechActor,
                     public virtual Common::ICellLockForPlacing,
                     public virtual Common::IPressureDamageTaker,
                     public virtual Common::IPhysicalDamageTaker,
                     public virtual Common::IFireDamageTaker,
                     public virtual Common::IElectricalDamageTaker,
                     public virtual Common::IAcidDamageTaker,
                     public virtual Common::IVirusDamageSource,
                     public virtual Common::IRustDamageSource {
public:
    Nodus::Event<> OnStartActivation;
    Nodus::Event<> OnDeactivated;
    // The rust taker the attack is aimed at.
    Nodus::Event<Common::IRustDamageTaker*> OnStartAttack;
    Nodus::Event<> OnAttack;
    Nodus::Event<> OnEndOfAttack;
    // The last hit recorded, if any; raised before the body goes.
    Nodus::Event<const Common::DamageSourceInfo*> OnStartDestruction;
    Nodus::Event<> OnElectricStunChanged;

    CleanerModel();
    ~CleanerModel() override;

    // Editor-set.
    float mMoveSpeed = 2.0f;
    // Seconds; -1 (any value of 0 or less) for no end.
    float mInitLifeTime = -1.0f;
    std::string mLabel;
    // Set: the first hero search does not turn the cleaner.
    bool mInitIgnoreInitMovingDirection = false;
    Effects::BubbleSpeakEffect* SpeakEffect = nullptr;
    Host::Transform* SpeechAnchor = nullptr;
    Views::CleanerView* View = nullptr;

    // What is left of the lifetime, as the machine counts it; the initial one while unbound.
    float Lifetime() const;
    float InitLifetime() const { return mInitLifeTime; }
    // Seconds, from the machine; 0 while unbound.
    float ActivationTime() const;
    float AttackTime() const;

    float GetMoveSpeed() const override { return mMoveSpeed; }
    void SetMoveSpeed(float speed) override { mMoveSpeed = speed; }
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    bool PlacingLocked() const override { return true; }

    // Electrical hits go to "ElectricalDamage" and are not recorded; every other kind goes to
    // "PhysicalDamage" and is.
    void TakeDamage(const Common::DamageSourceInfo& info) override;
    const Common::DamageSourceInfo* LastTakenDamage() const override;
    // A virus taker touching it takes Virus 1.
    void ExternalContact(Common::IModel& toucher) override;

    float GetActivationStatus() const override;
    // Whether the level has a hero.
    bool GetEnemyInViewAreaState() const override;
    float GetStunStatus() const override;

    Host::Transform* GetSpeechAnchor() override { return SpeechAnchor; }
    Effects::BubbleSpeakEffect* GetSpeakEffect() override { return SpeakEffect; }
    Host::Color GetColor() const override;
    // NotImplementedException: no script may ask a cleaner to act.
    Host::Routine MakeSomething(Common::SpeechActorActions action, const void* sender) override;

    // The placed part and flip, then the speed, label, lifetime and first-search flag the record offers.
    void Initialization(Common::InitializationData& data) override;
    void OnManagedEnable() override;
    void ManagedUpdate() override;

    // Machine callbacks.
    void ChangeDirectionOnEnter();
    // Sets "Attack" (and "HeroAttack" for the hero) for a rust taker within "Distance" ahead, unless it is
    // set unbreakable; never clears them.
    void TypeCheckOnUpdate();
    // Rust 0.5 into the rust taker within "AttackDistance" ahead, unless it is set unbreakable.
    void Hit();
    // Sets "ChangeDirection" when the hero is behind.
    void HeroSearchOnEnter();
    void DyingOnEnter();
    void DieOnEnter();
    void ElectricStunOnEnter() { OnElectricStunChanged.Raise(); }
    void ElectricStunOnExit() { OnElectricStunChanged.Raise(); }
    void BodyActivationOnEnter() { OnStartActivation.Raise(); }
    void BodyDeactivatedOnEnter() { OnDeactivated.Raise(); }
    void AttackOnEnter();
    void AttackOnUpdate() { OnAttack.Raise(); }
    void AttackOnExit() { OnEndOfAttack.Raise(); }
    // The end of the living state: the cleaner takes Fire 1 from itself.
    void LiveLifeOnExit();

    static void Declare(ClassTable& table);

protected:
    void BindMachine(Nodus::StateMachine::ISmMachine& machine) override;
    void UnbindMachine() override;
    Nodus::Physics::PxLayer Layer() const override { return Nodus::Physics::PxLayer::Npc; }

private:
    // The nearest rust taker in the strip of that depth ahead, or none.
    Common::IRustDamageTaker* RustTakerAhead(float distance) const;

    std::optional<Common::DamageSourceInfo> mLastTakenDamage;
    MobDamageIntake mIntake{false};
    Nodus::StateMachine::SmBool* Attack = nullptr;
    Nodus::StateMachine::SmBool* HeroAttack = nullptr;
    Nodus::StateMachine::SmFloat* Distance = nullptr;
    Nodus::StateMachine::SmFloat* AttackDistance = nullptr;
    Nodus::StateMachine::SmBool* ChangeDirection = nullptr;
    Nodus::StateMachine::SmFloat* mLifetime = nullptr;
    Nodus::StateMachine::SmBool* IgnoreInitMovingDirection = nullptr;
    Nodus::StateMachine::SmFloat* ActivationStatus = nullptr;
    Nodus::StateMachine::SmFloat* mActivationTime = nullptr;
    Nodus::StateMachine::SmFloat* ElectricStunState = nullptr;
    Nodus::StateMachine::SmFloat* mAttackTime = nullptr;
    Nodus::StateMachine::SmFloat* MoveSpeed = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
