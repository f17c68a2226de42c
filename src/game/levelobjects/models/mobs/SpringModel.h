#pragma once

#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/common/IMoveSpeed.h"
#include "game/levelobjects/models/common/PhysicalModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/mobs/IExternalContact.h"
#include "game/levelobjects/models/mobs/MobDamageIntake.h"
#include "game/levelobjects/models/strategies/StrategiesFwd.h"
#include "host/core/Fwd.h"
#include "nodus/statemachine/SmFwd.h"

#include <memory>

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// The spring mob: a body that bounces under its spring strategy at the machine's "MoveSpeed", which the
// spring sets from its own setting when it makes its machine. Touching it hurts; only pressure reaches it.
class SpringModel : public Common::Primary<Common::PhysicalModel>,
                    public virtual Common::IMoveSpeed,
                    public virtual Common::IPressureDamageTaker,
                    public virtual Common::IPhysicalDamageSource,
                    public virtual IExternalContact {
public:
    // What a touch deals.
    static constexpr float mDamage = 1.0f;

    SpringModel();
    ~SpringModel() override;

    // Editor-set: the machine definition.
    Host::TextAsset* StateMachine = nullptr;

    Strategies::SpringObjectBehaviorStrategy* Strategy() const { return mStrategy.get(); }
    // None while disabled.
    Nodus::StateMachine::ISmMachine* Machine() const { return mMachine.get(); }
    float GetMoveSpeed() const override { return mMoveSpeed; }
    void SetMoveSpeed(float value) override { mMoveSpeed = value; }

    // "PhysicalDamage", the strongest hit so far.
    void TakeDamage(const Common::DamageSourceInfo& info) override { mIntake.Take(info); }
    // A physical taker takes physical 1.
    void ExternalContact(Common::IModel& toucher) override;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void ManagedFixedUpdate() override;

    void DeathOnEnter();

    static void Declare(ClassTable& table);

protected:
    Nodus::Physics::PxLayer Layer() const override { return Nodus::Physics::PxLayer::Npc; }

private:
    std::unique_ptr<Strategies::SpringObjectBehaviorStrategy> mStrategy;
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    MobDamageIntake mIntake{false};
    float mMoveSpeed = 10.0f;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
