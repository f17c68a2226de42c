#pragma once

#include "game/levelobjects/models/common/PhysicalModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/strategies/StrategiesFwd.h"
#include "host/core/Fwd.h"
#include "nodus/statemachine/SmFwd.h"

#include <memory>

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// The spring mob: a body that bounces under its spring strategy at the machine's "MoveSpeed", which the
// spring sets from its own setting when it makes its machine.
class SpringModel : public Common::Primary<Common::PhysicalModel> {
public:
    SpringModel();
    ~SpringModel() override;

    // Editor-set: the machine definition.
    Host::TextAsset* StateMachine = nullptr;

    Strategies::SpringObjectBehaviorStrategy* Strategy() const { return mStrategy.get(); }
    float GetMoveSpeed() const { return mMoveSpeed; }
    void SetMoveSpeed(float value) { mMoveSpeed = value; }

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
    float mMoveSpeed = 10.0f;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
