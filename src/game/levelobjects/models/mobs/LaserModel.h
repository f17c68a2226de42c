#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/PhysicalModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/mobs/INpc.h"
#include "host/core/Fwd.h"
#include "nodus/base/Event.h"
#include "nodus/statemachine/SmFwd.h"

#include <memory>

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// The laser turret as far as its gun's angle goes: an NPC body whose machine holds the gun's "Angle" and the
// "DesiredAngle" it turns toward, in degrees.
class LaserModel : public Common::Primary<Common::PhysicalModel>, public INpc {
public:
    Nodus::Event<> OnForceRotate;

    LaserModel();
    ~LaserModel() override;

    // Editor-set: the machine definition.
    Host::TextAsset* StateMachine = nullptr;

    // The machine's "Angle"; 0 while there is no machine.
    float GunAngle() const;
    // Sets the gun there at once, without turning: "DesiredAngle" and "Angle" both become the angle.
    void ForceRotateTo(float angle);
    // The gun turns there at its own speed.
    void RotateTo(float angle);

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

protected:
    Nodus::Physics::PxLayer Layer() const override { return Nodus::Physics::PxLayer::Npc; }

private:
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    Nodus::StateMachine::SmFloat* Angle = nullptr;
    Nodus::StateMachine::SmFloat* DesiredAngle = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
