#pragma once

#include "game/levelobjects/models/common/DamageSourceInfo.h"
#include "game/levelobjects/models/common/PhysicalModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/static/props/IDecoration.h"
#include "game/levelobjects/models/strategies/StrategiesFwd.h"
#include "host/core/Fwd.h"
#include "nodus/base/Event.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/statemachine/SmFwd.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// The ball-lightning mob: a compensator body moved by its crawler strategy, whose every turn the ball takes
// as its own orientation, body included. Acid projectiles pass it.
class BallLightingModel : public Common::Primary<Common::PhysicalModel>, public virtual Static::IAcidLeak {
public:
    // Raised after the ball took its strategy's new orientation.
    Nodus::Event<> OnOrientationChanged;
    // Raised when the dying state is entered, with the last hit taken, if any.
    Nodus::Event<const Common::DamageSourceInfo*> OnStartDestruction;

    BallLightingModel();
    ~BallLightingModel() override;

    // Editor-set: the machine definition.
    Host::TextAsset* StateMachine = nullptr;

    Strategies::BallLightingStrategy* Strategy() const { return mStrategy.get(); }
    float GetMoveSpeed() const { return mMoveSpeed; }
    void SetMoveSpeed(float value) { mMoveSpeed = value; }
    bool IsFlying() const;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void ManagedFixedUpdate() override;

    // Leaves the per-step list and gives up its body.
    void DyingOnEnter();
    void DieOnEnter();

    static void Declare(ClassTable& table);

protected:
    Nodus::Physics::PxLayer Layer() const override { return Nodus::Physics::PxLayer::Npc; }
    void CreateBody() override;

private:
    std::unique_ptr<Strategies::BallLightingStrategy> mStrategy;
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    std::unique_ptr<Nodus::Physics::PxFilter> mFilter;
    float mMoveSpeed;
    std::optional<Common::DamageSourceInfo> mLastTakenDamage;
    Nodus::Subscription mOrientationChanged;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
