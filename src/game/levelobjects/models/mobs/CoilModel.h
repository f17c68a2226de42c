#pragma once

#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/common/ICreateBySpawner.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/IMoveSpeed.h"
#include "game/levelobjects/models/common/StrategyDirectionModel.h"
#include "game/levelobjects/models/mobs/IExternalContact.h"
#include "game/levelobjects/models/mobs/INpc.h"
#include "game/levelobjects/models/mobs/MobDamageIntake.h"
#include "game/levelobjects/models/mobs/WalkerModel.h"
#include "game/levelobjects/models/strategies/ICustomVelocityAffector.h"
#include "game/levelobjects/models/strategies/ISpeedControl.h"
#include "host/core/Fwd.h"
#include "nodus/base/Event.h"
#include "nodus/statemachine/SmFwd.h"

#include <memory>
#include <string>

namespace Assets::Scripts::LevelObjects::Views {
class CoilView;
}

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// The rolling coil: it rolls on its walk controller under its machine, strikes what is right ahead with
// physical damage (sparing other characters, but not briquettes) and carries what rides on it at its rolling
// speed. One made by a spawner waits inactive until the conveyor delivers it.
class CoilModel : public WalkerModel<Common::StrategyDirectionModel>,
                  public virtual INpc,
                  public virtual IExternalContact,
                  public Strategies::ICustomVelocityAffector,
                  public virtual Strategies::ISpeedControl,
                  public virtual Common::ICreateBySpawner,
                  public virtual Common::ILabel,
                  public virtual Common::IMoveSpeed,
                  public virtual Common::ICellLockForPlacing,
                  public virtual Common::IPressureDamageTaker,
                  public virtual Common::IFireDamageTaker,
                  public virtual Common::IPhysicalDamageTaker,
                  public virtual Common::IAcidDamageTaker,
                  public virtual Common::IPhysicalDamageSource {
public:
    // The value of a strike and of a touch.
    static constexpr float Damage = 0.5f;

    // Raised as the move state is entered and as it ends.
    Nodus::Event<> OnMoveStateChanged;
    Nodus::Event<> OnLanded;
    Nodus::Event<> OnObstacleCollision;
    Nodus::Event<> OnStartFreefall;
    // Raised after the body is gone.
    Nodus::Event<> OnDyingStart;

    CoilModel();
    ~CoilModel() override;

    // Editor-set.
    Views::CoilView* ViewPart = nullptr;
    float mMoveSpeed = 1.5f;
    std::string mLabel;
    bool mInitialActiveState = true;

    // The machine's "IsActive"; the initial state while unbound.
    bool IsActive() const;

    float GetMoveSpeed() const override { return mMoveSpeed; }
    void SetMoveSpeed(float speed) override { mMoveSpeed = speed; }
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    bool PlacingLocked() const override { return true; }
    Strategies::BehaviourType BehaviourType() const override { return Strategies::BehaviourType::Elevator; }

    // A briquette's blow is written into "PhysicalDamage" as it is; every other hit by the stronger-hit rule.
    void TakeDamage(const Common::DamageSourceInfo& info) override;
    // A virus taker touching it takes Physical 0.5.
    void ExternalContact(Common::IModel& toucher) override;

    // Forwarded to the landing part of its walk controller.
    Nodus::Vector2f Speed() const override;
    void AddSpeedOneFrame(const Nodus::Vector2f& speed) override;
    void AddSpeed(const Nodus::Vector2f& speed) override;
    // The conveyor has delivered it: it wakes.
    void OnCreationComplete() override;

    // 1 while active, else 0.
    float GetActivationStatus() const override;
    // NotImplementedException: a coil cannot tell; its eyes search on their own.
    bool GetEnemyInViewAreaState() const override;
    bool HasEnemyTest() const override { return false; }
    float GetStunStatus() const override { return 0.0f; }

    // The placed part and flip, then the active state, speed and label the record offers.
    void Initialization(Common::InitializationData& data) override;
    void OnManagedDisable() override;
    // The walk, then the view's step.
    void ManagedFixedUpdate() override;

    // Machine callbacks.
    void ChangeDirectionOnEnter();
    void DyingOnEnter();
    void DieOnEnter();
    // Physical 0.5 into the physical taker within "AttackDistance" ahead, unless it is a character other than
    // a briquette.
    void Hit();
    // Riders are carried at "MoveSpeed" along the coil's facing from now on.
    void MoveOnEnter();
    void MoveOnFinally() { OnMoveStateChanged.Raise(); }
    void FlyOnEnter() { OnStartFreefall.Raise(); }
    void FlyOnExit() { OnLanded.Raise(); }

    static void Declare(ClassTable& table);

protected:
    void BindMachine(Nodus::StateMachine::ISmMachine& machine) override;
    void UnbindMachine() override;
    Nodus::Physics::PxLayer Layer() const override { return Nodus::Physics::PxLayer::Npc; }

private:
    MobDamageIntake mIntake{false};
    Nodus::StateMachine::SmBool* IsStuck = nullptr;
    Nodus::StateMachine::SmBool* mIsActive = nullptr;
    Nodus::StateMachine::SmFloat* AttackDistance = nullptr;
    Nodus::StateMachine::SmFloat* MoveSpeed = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
