#pragma once

#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/logic/BlockAccessors.h"
#include "game/levelobjects/models/mobs/IEyesOwner.h"
#include "game/levelobjects/models/mobs/IMetal.h"
#include "game/levelobjects/models/mobs/IReasonableNpc.h"
#include "game/levelobjects/models/mobs/MobAccessors.h"
#include "game/levelobjects/models/strategies/ICustomVelocityAffector.h"
#include "host/core/Fwd.h"
#include "host/core/Ref.h"
#include "nodus/base/Bounds2f.h"
#include "nodus/base/Direction2.h"
#include "nodus/base/Event.h"
#include "nodus/physics/PxFilter.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/statemachine/SmFwd.h"

#include <memory>
#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Mobs {

class EyesModel;

// What the press's holding body stops: the bodies of the model it holds now, and nothing once that model is
// gone.
class PressCompensator : public Nodus::Physics::PxFilter {
public:
    Common::Model* Model() const { return mModel.get(); }
    void SetModel(Common::Model* model) { mModel = model; }
    bool Compare(const Nodus::Physics::PxBody* body) const override;

private:
    Host::Ref<Common::Model> mModel;
};

// A plate pushed down out of a fixed housing along the press's local -y. The plate's box grows upward as much
// as the body goes down, so it stays joined to the housing. What the plate comes down on is crushed: the
// first pressure taker squeezed beyond it (or a girder block right under it) takes pressure 1 and is held by
// a body of its own below it; the machine learns whether the way is free. Electric hits add up in the
// machine.
class PressModel : public Common::Primary<Common::PositionedModel>,
                   public Strategies::ICustomVelocityAffector,
                   public virtual IForwardSpeed,
                   public virtual IBackwardSpeed,
                   public virtual Logic::IDelay,
                   public virtual Common::IInPorts,
                   public virtual Common::IOutPorts,
                   public virtual IReasonableNpc,
                   public virtual IMaxLength,
                   public virtual IMetal,
                   public virtual Common::ICellLockForPlacing,
                   public virtual Common::IPhysicalDamageSource,
                   public virtual Common::IPressureDamageSource,
                   public virtual Common::IElectricalDamageTaker,
                   public virtual IEyesOwner {
public:
    // The plate's own height, also its reach into the housing when it is in.
    static constexpr float PlateHeight = 0.4f;
    static constexpr float HousingHeight = 0.6f;
    static constexpr float MaxSpeed = 8.0f;
    // What a press deals to what it crushes.
    static constexpr float mDamage = 1.0f;

    Nodus::Event<> OnBeforeIncreasing;
    Nodus::Event<> OnStartResizing;
    Nodus::Event<> OnResizing;
    Nodus::Event<> OnStopResizing;
    Nodus::Event<> OnStartIncreasing;
    Nodus::Event<> OnStartDecreasing;
    Nodus::Event<> OnHit;
    Nodus::Event<> OnElectricStunChanged;

    // Editor-set.
    Host::TextAsset* StateMachine = nullptr;
    Common::InPort* StartPort = nullptr;
    Common::InPort* MoveOnPort = nullptr;
    Common::InPort* MoveOffPort = nullptr;
    Common::OutPort* RaisedPort = nullptr;
    Common::OutPort* DescendsPort = nullptr;
    EyesModel* Eyes = nullptr;
    std::string mLabel;

    PressModel();
    ~PressModel() override;

    Nodus::Physics::PxBody* Press() const { return mPress; }
    Nodus::Physics::PxBody* Bottom() const { return mBottom; }
    Nodus::Physics::PxBody* Compensator() const { return mCompensator; }
    // The model held under the plate, or none.
    Common::Model* HeldModel() const { return mPressCompensator.Model(); }
    // The machine's "CurrentLength"; 0 while disabled.
    float CurrentLength() const;

    Strategies::BehaviourType BehaviourType() const override { return Strategies::BehaviourType::Elevator; }
    Nodus::Direction2 PressureDirection() const override;
    // Every hit adds its value to "TakeElectricDamage", whatever its kind.
    void TakeDamage(const Common::DamageSourceInfo& info) override;

    float GetForwardSpeed() const override { return mForwardSpeed; }
    // Stores at most 8.
    void SetForwardSpeed(float speed) override;
    float GetBackwardSpeed() const override { return mBackwardSpeed; }
    // Stores at most 8.
    void SetBackwardSpeed(float speed) override;
    float GetMaxLength() const override { return mMaxLength; }
    void SetMaxLength(float length) override { mMaxLength = length; }
    // The wait after a hit, seconds.
    float GetDelay() const override { return mWaitAfterHitTime; }
    void SetDelay(float delay) override { mWaitAfterHitTime = delay; }
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    bool PlacingLocked() const override { return true; }
    // Start, MoveOn, MoveOff.
    std::vector<Common::InPort*> GetInPorts() override { return {StartPort, MoveOnPort, MoveOffPort}; }
    // Raised, Descends.
    std::vector<Common::OutPort*> GetOutPorts() override { return {RaisedPort, DescendsPort}; }

    float GetActivationStatus() const override { return 1.0f; }
    // "EnemyExist": the level has a hero.
    bool GetEnemyInViewAreaState() const override;
    float GetStunStatus() const override;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void ManagedFixedUpdate() override;

    void OnHighStartPort();
    void OnHighMoveOnPort();
    void OnHighMoveOffPort();

    // Machine callbacks.
    void Collision();
    void Hit_OnEnter();
    void WaitAfterHit_OnEnter();
    void BeforeIncreasingOnEnter();
    void ResizingForward();
    void ResizingBackward();
    void StartResizingOnEnter();
    void StopResizingOnEnter();
    void StartIncreasingOnEnter();
    void StartDecreasingOnEnter();
    void ElectricStunOnEnter();
    void ElectricStunOnExit();
    void RaisedOnEnter();
    void DescendsOnEnter();

    static void Declare(ClassTable& table);

private:
    // What the plate crushes: a taker and the placed object it is.
    struct Target {
        Common::IDamageTaker* Taker = nullptr;
        Common::IPositioned* Placed = nullptr;
    };

    Target FindPressureTarget();
    void Hold(Common::Model& model, float depth);
    void ReleaseHold();
    void ResizePlate();
    // How far the plate and the housing reach into each other along the press's down direction; 0 or less
    // when they only touch or stand apart.
    float PlateOverlap() const;

    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    Nodus::Physics::PxBody* mPress = nullptr;
    Nodus::Physics::PxBody* mCompensator = nullptr;
    Nodus::Physics::PxBody* mBottom = nullptr;
    Nodus::Bounds2f mPressBox;
    PressCompensator mPressCompensator;
    Nodus::StateMachine::SmFloat* mCurrentLength = nullptr;
    Nodus::StateMachine::SmFloat* Speed = nullptr;
    Nodus::StateMachine::SmBool* EnemyExist = nullptr;
    Nodus::StateMachine::SmFloat* TakeElectricDamage = nullptr;
    Nodus::StateMachine::SmFloat* ReloadTime = nullptr;
    Nodus::StateMachine::SmFloat* ElectricStunTime = nullptr;
    Nodus::StateMachine::SmFloat* ElectricStunState = nullptr;
    Nodus::StateMachine::SmFloat* ForwardSpeed = nullptr;
    Nodus::StateMachine::SmFloat* BackwardSpeed = nullptr;
    Nodus::StateMachine::SmFloat* MaxLength = nullptr;
    Nodus::StateMachine::SmFloat* WaitAfterHitTime = nullptr;
    Nodus::StateMachine::SmBool* Start = nullptr;
    Nodus::StateMachine::SmBool* FreeWay = nullptr;
    Nodus::StateMachine::SmBool* Move = nullptr;
    float mForwardSpeed = 4.0f;
    float mBackwardSpeed = 1.0f;
    float mMaxLength = 8.0f;
    float mWaitAfterHitTime = 1.0f;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
