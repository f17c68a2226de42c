#pragma once

#include "game/levelobjects/models/common/ModelsFwd.h"
#include "host/core/Fwd.h"
#include "nodus/statemachine/SmFwd.h"

#include <memory>

namespace Assets::Scripts::LevelObjects::Models::Static {

// The machine of a charged turret and the parameters its model feeds: the strongest hit taken, the attack
// and reload times and the start signal.
class TurretMachine {
public:
    // Binds the parameters; "ReloadTime" starts at the turret's reload time.
    void Create(Common::Model& model, const Host::TextAsset* definition, float reloadTime);
    void Dispose();

    // "PhysicalDamage" keeps the largest hit.
    void TakeDamage(float value);
    void SetStart(bool value);

    Nodus::StateMachine::SmFloat* PhysicalDamage = nullptr;
    Nodus::StateMachine::SmFloat* AttackTime = nullptr;
    Nodus::StateMachine::SmFloat* ReloadTime = nullptr;
    Nodus::StateMachine::SmBool* Start = nullptr;

private:
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
