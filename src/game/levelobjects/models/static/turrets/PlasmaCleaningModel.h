/*
 * Declares the plasma cleaner, which joins editor-set values, ports and a turret machine in one
 * model. Start signals and incoming damage are passed straight to the machine, and the machine
 * answers through the OnEnter callbacks. The many small interfaces expose the same public fields
 * through getters and setters, so a write through either route has the same effect. The machine
 * and the body are set up by OnManagedEnable and taken down by OnManagedDisable.
 */
#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/bullets/ProjectileSettings.h"
#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/IMoveSpeed.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/logic/BlockAccessors.h"
#include "game/levelobjects/models/mobs/IDangerous.h"
#include "game/levelobjects/models/mobs/IExternalContact.h"
#include "game/levelobjects/models/static/turrets/TurretMachine.h"
#include "host/core/Fwd.h"
#include "nodus/base/Vector2f.h"
#include "nodus/physics/PxFwd.h"

#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static {

// A plasma cleaner: its machine charges it, and each attack launches a migrating charge that starts from the
// cleaner itself; touching it burns. Damage it takes goes to its machine, which decides its death.
class PlasmaCleaningModel : public Common::Primary<Common::PositionedModel>,
                            public virtual Mobs::IDangerous,
                            public virtual Mobs::IExternalContact,
                            public virtual Common::IPhysicalDamageTaker,
                            public virtual Bullets::IReloadTime,
                            public virtual Common::IInPorts,
                            public virtual Common::IOutPorts,
                            public virtual Common::ILabel,
                            public virtual Common::IPlasmaDamageSource,
                            public virtual Bullets::IShotDamage,
                            public virtual Common::IMoveSpeed,
                            public virtual Logic::IDistance,
                            public virtual Bullets::ILifetime,
                            public virtual Bullets::ITransitionTime {
public:
    // The body is the box less this on every side.
    static constexpr float BallInset = 0.2f;

    // Editor-set.
    Host::TextAsset* StateMachine = nullptr;
    float mLifetime = 10.0f;
    // Handed to the machine when it is created in OnManagedEnable; SetReloadTime writes this field
    // and makes no call to the machine itself.
    float mReloadTime = 5.0f;
    // Sets the strength of both the fired charge and the burn on contact, so the two cannot be
    // tuned apart.
    Core::ShotDamage mShotDamage = Core::ShotDamage::OneQuarter;
    float mMoveSpeed = 3.0f;
    float mDistance = 2.0f;
    float mTransitionTime = 2.0f;
    // The charge's start in the cleaner's frame.
    Nodus::Vector2f mBulletStart;
    Common::InPort* StartPort = nullptr;
    // This port and DischargedPort may stay null; the callbacks check before executing them.
    Common::OutPort* ChargedPort = nullptr;
    Common::OutPort* DischargedPort = nullptr;
    std::string mLabel;
    Host::SceneObject* BulletTemplate = nullptr;

    // Null before enabling and again after disabling, so callers have to check it.
    Nodus::Physics::PxBody* Ball() const { return mBall; }

    float GetReloadTime() const override { return mReloadTime; }
    void SetReloadTime(float time) override { mReloadTime = time; }
    Core::ShotDamage GetShotDamage() const override { return mShotDamage; }
    void SetShotDamage(Core::ShotDamage damage) override { mShotDamage = damage; }
    float GetMoveSpeed() const override { return mMoveSpeed; }
    void SetMoveSpeed(float speed) override { mMoveSpeed = speed; }
    float GetDistance() const override { return mDistance; }
    void SetDistance(float distance) override { mDistance = distance; }
    float GetLifetime() const override { return mLifetime; }
    void SetLifetime(float lifetime) override { mLifetime = lifetime; }
    float GetTransitionTime() const override { return mTransitionTime; }
    void SetTransitionTime(float time) override { mTransitionTime = time; }
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    // The list has one entry even when StartPort is unset, so that entry can be null; GetOutPorts
    // likewise returns two entries whatever is set.
    std::vector<Common::InPort*> GetInPorts() override { return {StartPort}; }
    std::vector<Common::OutPort*> GetOutPorts() override { return {ChargedPort, DischargedPort}; }

    // Only the amount reaches the machine; the damage type and its source are dropped, so the
    // machine cannot tell one kind of hit from another.
    void TakeDamage(const Common::DamageSourceInfo& info) override { mMachine.TakeDamage(info.Value); }
    // Burns a plasma taker that touches it.
    void ExternalContact(Common::IModel& toucher) override;

    void OnHighStartPort() { mMachine.SetStart(true); }
    void OnLowStartPort() { mMachine.SetStart(false); }

    // Machine callbacks.
    void StartAttackOnEnter() {}
    // Queues a charge for the next step.
    void AttackOnEnter();
    void ChargedOnEnter();
    void DischargedOnEnter();
    // Asks the world to destroy this object, and does nothing when there is no world.
    void DeathOnEnter();

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    // Held by value, so the object exists as long as the cleaner does, but its working life runs
    // from Create in OnManagedEnable to Dispose in OnManagedDisable.
    TurretMachine mMachine;
    // Made by the physics scene and given back to it with DestroyBody; it must not be deleted
    // here.
    Nodus::Physics::PxBody* mBall = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
