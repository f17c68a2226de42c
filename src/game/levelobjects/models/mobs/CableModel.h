/*
 * Declares a stationary shooter built around one state machine that it owns. Port handlers, damage
 * intake and state callbacks are the ways in and out of that machine, while the editor-set fields
 * hold the settings that the interface getters hand straight to callers. Several status getters
 * return constants instead of asking the machine, so a reader of those interfaces sees the same
 * answers before the start signal, while firing and while dying.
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
#include "game/levelobjects/models/mobs/IStatic.h"
#include "game/levelobjects/models/mobs/MobDamageIntake.h"
#include "host/core/Fwd.h"
#include "nodus/base/Event.h"
#include "nodus/statemachine/SmFwd.h"

#include <memory>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// A forward declaration is enough, because the class only keeps a pointer to the eyes.
class EyesModel;

// The cable shooter: a fixed turret whose machine, once started through its port, fires cable sparks along
// its facing; touching it shocks. Damage it takes goes to its machine, which decides its death.
class CableModel : public Common::Primary<Common::PhysicalModel>,
                   public virtual INpc,
                   public virtual IStatic,
                   public virtual Bullets::IShotDamage,
                   public virtual Common::IMoveSpeed,
                   public virtual Common::IInPorts,
                   public virtual IEyesOwner,
                   public virtual Common::IPhysicalDamageTaker,
                   public virtual Common::IElectricalDamageSource,
                   public virtual IExternalContact,
                   public virtual Common::ICellLockForPlacing {
public:
    Nodus::Event<> OnStartIdle;
    Nodus::Event<> OnStartAttack;
    Nodus::Event<> OnAttack;
    Nodus::Event<> OnStartDestruction;

    CableModel();
    // Keep the body out of this header: destroying mMachine needs the complete machine type, which
    // code that includes only forward declarations does not have.
    ~CableModel() override;

    // Editor-set.
    Core::ShotDamage mShotDamage = Core::ShotDamage::OneQuarter;
    // The sparks' speed.
    float mMoveSpeed = 3.0f;
    Common::InPort* StartPort = nullptr;
    Host::TextAsset* StateMachine = nullptr;
    EyesModel* Eyes = nullptr;
    Host::SceneObject* BulletTemplate = nullptr;

    // Lends the machine without giving up ownership. The result is null while mMachine is empty,
    // so callers must test it.
    Nodus::StateMachine::ISmMachine* Machine() const { return mMachine.get(); }

    Core::ShotDamage GetShotDamage() const override { return mShotDamage; }
    void SetShotDamage(Core::ShotDamage damage) override { mShotDamage = damage; }
    float GetMoveSpeed() const override { return mMoveSpeed; }
    void SetMoveSpeed(float speed) override { mMoveSpeed = speed; }
    // Builds a new one-element list on each call. The element is null until StartPort is set, so
    // the size alone does not prove that a port exists.
    std::vector<Common::InPort*> GetInPorts() override { return {StartPort}; }
    bool PlacingLocked() const override { return true; }
    // The same value an active coil reports; the start port has no influence on it.
    float GetActivationStatus() const override { return 1.0f; }
    // No hero lookup is made, in contrast to the cleaner, which answers false in a level without a
    // hero.
    bool GetEnemyInViewAreaState() const override { return true; }
    float GetStunStatus() const override { return 0.0f; }

    // The hit goes to the intake and no copy is kept here, so this class has no last hit to
    // report.
    void TakeDamage(const Common::DamageSourceInfo& info) override { mIntake.Take(info); }
    void ExternalContact(Common::IModel& toucher) override;

    void OnHighStartPort();
    void OnLowStartPort();

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    // Machine callbacks.
    void WaitOnEnter();
    void BeginShot();
    // Queues a spark from the muzzle for the next step.
    void Shot();
    void DeathOnEnter();

    static void Declare(ClassTable& table);

protected:
    Nodus::Physics::PxLayer Layer() const override { return Nodus::Physics::PxLayer::Npc; }

private:
    // The sole owner: resetting it destroys the machine, so pointers lent out by Machine() must be
    // dropped at the same time.
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    MobDamageIntake mIntake{false};
    // A borrowed pointer; null means that no cell is bound, so test it before use.
    Nodus::StateMachine::SmBool* Start = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
