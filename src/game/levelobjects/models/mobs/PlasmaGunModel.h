/*
 * Declares a stationary shooter that joins editor-set bolt settings, one in-port and a state
 * machine. The setters change plain fields, and each shot copies damage, speed and reflections
 * from them into a new bolt record. Incoming damage goes to the intake, while the machine's
 * callbacks raise the events that observers listen to.
 */
#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/bullets/ProjectileSettings.h"
#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/common/IMoveSpeed.h"
#include "game/levelobjects/models/common/PhysicalModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/mobs/IEyesOwner.h"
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

namespace Assets::Scripts::LevelObjects::Models::Mobs {

class EyesModel;

// The plasma gun: a turret whose machine, once started through its port, fires reflecting plasma bolts from
// its muzzle and reloads between them; touching it burns. Damage it takes goes to its machine, which decides
// its death.
class PlasmaGunModel : public Common::Primary<Common::PhysicalModel>,
                       public virtual INpc,
                       public virtual Bullets::IShotDamage,
                       public virtual Common::IMoveSpeed,
                       public virtual INumberOfReflections,
                       public virtual Bullets::ILifetime,
                       public virtual Common::IInPorts,
                       public virtual IEyesOwner,
                       public virtual Common::IPlasmaDamageSource,
                       public virtual Common::IPhysicalDamageTaker,
                       public virtual IExternalContact,
                       public virtual Common::ICellLockForPlacing {
public:
    // Raised from BeginShot, before the machine calls for the bolt itself only if its definition
    // orders the states so; nothing here ties the two together.
    Nodus::Event<> OnStartAttack;
    Nodus::Event<> OnStartReloading;
    Nodus::Event<> OnEndReloading;
    // Raised once per entry of the death state, just before the level is asked to destroy the gun.
    // It carries no record of the last hit.
    Nodus::Event<> OnStartDestruction;

    PlasmaGunModel();
    // Defined in the .cpp, where the machine's type is complete, as deleting through the
    // unique_ptr requires.
    ~PlasmaGunModel() override;

    // Editor-set.
    Host::TextAsset* StateMachine = nullptr;
    // Handed to Bullets::Fire with each bolt's record.
    Host::SceneObject* BulletTemplate = nullptr;
    // Kept for the editor; the bolts do not get it.
    float mLifetime = 5.0f;
    // This and the next two values are read again at every shot, so a change made through a setter
    // counts from the next bolt and does not touch those already fired.
    Core::ShotDamage mShotDamage = Core::ShotDamage::OneQuarter;
    float mMoveSpeed = 2.5f;
    std::int32_t mReflection = 3;
    Common::InPort* StartPort = nullptr;
    EyesModel* Eyes = nullptr;

    // Where a bolt starts in the gun's frame.
    Nodus::Vector2f BulletStart() const { return mBulletStart; }
    // Null while the gun is disabled; the gun keeps ownership.
    Nodus::StateMachine::ISmMachine* Machine() const { return mMachine.get(); }

    Core::ShotDamage GetShotDamage() const override { return mShotDamage; }
    void SetShotDamage(Core::ShotDamage damage) override { mShotDamage = damage; }
    float GetMoveSpeed() const override { return mMoveSpeed; }
    void SetMoveSpeed(float speed) override { mMoveSpeed = speed; }
    std::int32_t GetNumberOfReflections() const override { return mReflection; }
    void SetNumberOfReflections(std::int32_t reflections) override { mReflection = reflections; }
    float GetLifetime() const override { return mLifetime; }
    void SetLifetime(float lifetime) override { mLifetime = lifetime; }
    // The list has one entry even when no port is set, and that entry is then null.
    std::vector<Common::InPort*> GetInPorts() override { return {StartPort}; }
    bool PlacingLocked() const override { return true; }
    // The three states below are constants: the gun reports itself fully active, with an enemy in
    // view and unstunned, whatever its machine is doing. Waiting for the start signal does not
    // show here.
    float GetActivationStatus() const override { return 1.0f; }
    bool GetEnemyInViewAreaState() const override { return true; }
    float GetStunStatus() const override { return 0.0f; }

    // No health is counted in this class; the hit is passed on and death comes back as the
    // DeathOnEnter callback.
    void TakeDamage(const Common::DamageSourceInfo& info) override { mIntake.Take(info); }
    void ExternalContact(Common::IModel& toucher) override;

    // The pair mirrors the port's level into the machine: high sets "Start" and low clears it, so
    // the gun can be switched off again.
    void OnHighStartPort();
    void OnLowStartPort();

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    // Machine callbacks.
    void BeginShot();
    // Queues a bolt from the muzzle for the next step.
    void Shot();
    void StartReloading();
    void EndReloading();
    void DeathOnEnter();

    static void Declare(ClassTable& table);

protected:
    Nodus::Physics::PxLayer Layer() const override { return Nodus::Physics::PxLayer::Npc; }

private:
    // Owned here, made on enabling and disposed on disabling.
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    // In the gun's own frame, so it turns with the gun: unturned and unmirrored, a gun at (3, 2)
    // has its muzzle at (3.4, 1.9).
    Nodus::Vector2f mBulletStart{0.4f, -0.1f};
    MobDamageIntake mIntake{false};
    // Points at a cell obtained from mMachine and is not owned. It must be null whenever the
    // machine is gone.
    Nodus::StateMachine::SmBool* Start = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
