#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/common/PhysicalModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/mobs/IExternalContact.h"
#include "game/levelobjects/models/mobs/INpc.h"
#include "game/levelobjects/models/mobs/MobAccessors.h"
#include "game/levelobjects/models/mobs/MobDamageIntake.h"
#include "host/core/Fwd.h"
#include "nodus/base/Event.h"
#include "nodus/base/Vector2f.h"
#include "nodus/statemachine/SmFwd.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Bullets {
class LaserRayModel;
}

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// The gun's angle when the turret comes up.
enum class StartAngle : std::int32_t { Angle0 = 0, Angle90 = 1, Angle180 = 2 };

// The laser turret: its machine turns the gun towards "DesiredAngle" at "AngularSpeed" and shoots its ray
// while "OnState" is above 0. Scripts turn it, change its turning speed and switch it through its ports; a
// preview sets its angle at once. Damage it takes goes to its machine.
class LaserModel : public Common::Primary<Common::PhysicalModel>,
                   public virtual INpc,
                   public virtual IAngularSpeed,
                   public virtual Common::IOpticalDamageSource,
                   public virtual Common::IInPorts,
                   public virtual Common::IPhysicalDamageTaker,
                   public virtual IExternalContact,
                   public virtual Common::ICellLockForPlacing {
public:
    // Damage of the turret's touch to an optical taker, per step of contact.
    static constexpr float Damage = 1.0f;
    // Where the ray starts from the turret, before the gun's angle and the turret's orientation.
    static constexpr Nodus::Vector2f RayOriginOffset{0.4f, 0.0f};

    Nodus::Event<> OnTurnOff;
    Nodus::Event<> OnTurnOn;
    Nodus::Event<> OnShootingStateChanged;
    Nodus::Event<> OnRotate;
    Nodus::Event<> OnForceRotate;

    LaserModel();
    ~LaserModel() override;

    // Editor-set.
    Host::TextAsset* StateMachine = nullptr;
    float mAngularSpeed = 10.0f;
    StartAngle mStartAngle = StartAngle::Angle0;
    Bullets::LaserRayModel* Laser = nullptr;
    Common::InPort* OnPort = nullptr;
    Common::InPort* OffPort = nullptr;

    // The machine's "Angle", "Length" and "OnState"; 0 while there is no machine.
    float GunAngle() const;
    float ShotDistance() const;
    float ShootingState() const;
    bool InShootingState() const { return ShootingState() > 0.0f; }
    Nodus::StateMachine::ISmMachine* Machine() const { return mMachine.get(); }

    float GetAngularSpeed() const override { return mAngularSpeed; }
    void SetAngularSpeed(float speed) override { mAngularSpeed = speed; }
    StartAngle GetStartAngle() const { return mStartAngle; }
    // Rebuilds the parts beside the turret, its view among them.
    void SetStartAngle(StartAngle angle);
    float GetStartAngleInDegrees() const;
    std::vector<Common::InPort*> GetInPorts() override { return {OnPort, OffPort}; }
    bool PlacingLocked() const override { return true; }

    void TakeDamage(const Common::DamageSourceInfo& info) override { mIntake.Take(info); }
    void ExternalContact(Common::IModel& toucher) override;

    // Script operations.
    // The gun turns there at the machine's "AngularSpeed".
    void RotateTo(float angle);
    // The gun is there at once.
    void ForceRotateTo(float angle);
    // The one way the editor speed reaches the machine's "AngularSpeed".
    void ChangeAngularSpeed(float speed);
    void OnHighOnPort();
    void OnHighOffPort();

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    // The ray's step.
    void ManagedFixedUpdate() override;

    // Machine callbacks.
    // One turning step towards "DesiredAngle", never past it.
    void Rotate_OnUpdate();
    void TurnOn_OnEnter();
    void TurnOff_OnEnter();
    void On_OnUpdate() {}
    void ShootingStateChanged();
    void Death();

    static void Declare(ClassTable& table);

protected:
    Nodus::Physics::PxLayer Layer() const override { return Nodus::Physics::PxLayer::Npc; }

private:
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    MobDamageIntake mIntake{false};
    Nodus::StateMachine::SmFloat* Angle = nullptr;
    Nodus::StateMachine::SmFloat* Length = nullptr;
    Nodus::StateMachine::SmFloat* DesiredAngle = nullptr;
    Nodus::StateMachine::SmBool* TurnOnTrg = nullptr;
    Nodus::StateMachine::SmBool* TurnOffTrg = nullptr;
    Nodus::StateMachine::SmFloat* OnState = nullptr;
    Nodus::StateMachine::SmFloat* AngularSpeed = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
