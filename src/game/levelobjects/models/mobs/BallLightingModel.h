#pragma once

#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/common/DamageSourceInfo.h"
#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/common/IMoveSpeed.h"
#include "game/levelobjects/models/common/PhysicalModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/mobs/MobDamageIntake.h"
#include "game/levelobjects/models/static/props/IDecoration.h"
#include "game/levelobjects/models/strategies/StrategiesFwd.h"
#include "host/core/Fwd.h"
#include "nodus/base/Event.h"
#include "nodus/base/Orientation2.h"
#include "nodus/base/Vector2f.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/statemachine/SmFwd.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Assets::Scripts::LevelObjects::Views {
class BallLightingView;
}

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// The ball-lightning mob: a compensator body moved by its crawler strategy, whose every turn the ball takes
// as its own orientation, body included. It keeps a short trace of its poses and shocks what takes electric
// damage in a cross centred on the oldest one, so the shock trails behind it; radiation, acid and pressure
// sources set its machine's damage floats to what they deal.
class BallLightingModel : public Common::Primary<Common::PhysicalModel>,
                          public virtual Common::IMoveSpeed,
                          public virtual Common::ICellLockForPlacing,
                          public virtual Common::IElectricalDamageSource,
                          public virtual Common::IRadiationDamageTaker,
                          public virtual Common::IRadiationSubstanceDamageTaker,
                          public virtual Common::IAcidDamageTaker,
                          public virtual Common::IPressureDamageTaker,
                          public virtual ILastTakenDamage,
                          public Static::IAcidLeak {
public:
    using Pose = std::pair<Nodus::Vector2f, Nodus::Orientation2>;

    // What each arm of the cross deals to an electric taker in a step.
    static constexpr float Damage = 0.03f;
    static constexpr std::size_t TraceCapacity = 10;

    // Raised after the ball took its strategy's new orientation.
    Nodus::Event<> OnOrientationChanged;
    // Raised when the dying state is entered, with the last hit taken, if any.
    Nodus::Event<const Common::DamageSourceInfo*> OnStartDestruction;

    BallLightingModel();
    ~BallLightingModel() override;

    // Editor-set: the machine definition and the view the ball runs.
    Host::TextAsset* StateMachine = nullptr;
    Views::BallLightingView* View = nullptr;

    Strategies::BallLightingStrategy* Strategy() const { return mStrategy.get(); }
    float GetMoveSpeed() const override { return mMoveSpeed; }
    void SetMoveSpeed(float value) override { mMoveSpeed = value; }
    bool IsFlying() const;
    // How the view scales its effects: the speed against the default one.
    float SpeedCorrectionValue() const;
    // The poses of the last steps, oldest first.
    const std::vector<Pose>& PositionTrace() const { return mPositionTrace; }
    // Where the cross and the view's body are centred: the oldest pose, or the ball's own before any.
    Pose TracePose() const;
    // How many poses the trace keeps before it drops the oldest; a speed that is not a positive number keeps
    // as many as the default speed.
    float TraceBound() const;

    bool PlacingLocked() const override { return true; }
    // By the source's kind, in this order: a radiation substance or a pressure sets "RadiationDamage", acid
    // "AcidDamage", to the value as it is; other sources leave the ball alone.
    void TakeDamage(const Common::DamageSourceInfo& info) override;
    const Common::DamageSourceInfo* LastTakenDamage() const override {
        return mLastTakenDamage ? &*mLastTakenDamage : nullptr;
    }

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void ManagedFixedUpdate() override;
    void ManagedUpdate() override;

    // Leaves the per-step list and gives up its body.
    void DyingOnEnter();
    void DieOnEnter();

    static void Declare(ClassTable& table);

protected:
    Nodus::Physics::PxLayer Layer() const override { return Nodus::Physics::PxLayer::Npc; }
    void CreateBody() override;

private:
    void Shock();

    std::unique_ptr<Strategies::BallLightingStrategy> mStrategy;
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    Nodus::StateMachine::SmFloat* AcidDamage = nullptr;
    Nodus::StateMachine::SmFloat* RadiationDamage = nullptr;
    std::unique_ptr<Nodus::Physics::PxFilter> mFilter;
    TakerList* mDamageTakers = nullptr;
    std::vector<Pose> mPositionTrace;
    float mMoveSpeed;
    std::optional<Common::DamageSourceInfo> mLastTakenDamage;
    Nodus::Subscription mOrientationChanged;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
