/*
 * Declares a wall block that breaks under damage. Its damage-taker bases share one entry,
 * TakeDamage, and the hit given there is the same type that UpdateState and both events carry, so
 * a listener can learn what caused a change. Two healths are kept apart: the public starting value
 * and the private running one. The stage, the timer and the running health are private and read
 * through State, Timer and Health.
 */
#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/common/ICreateSurfacePressure.h"
#include "game/levelobjects/models/common/IHealth.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/PhysicalModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/mobs/IDefaultAttacked.h"
#include "game/levelobjects/models/mobs/IMetal.h"
#include "game/levelobjects/models/mobs/IStatic.h"
#include "game/levelobjects/models/static/IFerma.h"
#include "game/levelobjects/models/static/ferma/HealthState.h"
#include "nodus/base/Event.h"

#include <string>

namespace Assets::Scripts::LevelObjects::Models::Static {

// The one-cell block the girder tool places: a wall for everything that carries weight and takes nearly
// every kind of damage. Its body goes the moment it breaks, so what stands on it falls; the object itself
// follows a second later.
class FermaModel : public Common::Primary<Common::PhysicalModel>,
                   public virtual IFerma,
                   public Mobs::IDefaultAttacked,
                   public Mobs::IMetal,
                   public Mobs::IStatic,
                   public virtual Common::IPhysicalDamageTaker,
                   public virtual Common::IFireDamageTaker,
                   public virtual Common::IRadiationSubstanceDamageTaker,
                   public virtual Common::IRadiationDamageTaker,
                   public virtual Common::IRadiationSteamDamageTaker,
                   public virtual Common::IPlasmaDamageTaker,
                   public virtual Common::IPressureDamageTaker,
                   public virtual Common::IElectricalDamageTaker,
                   public virtual Common::IAcidDamageTaker,
                   public virtual Common::IRustDamageTaker,
                   public virtual Common::ICrestDamageTaker,
                   public virtual Common::ILabel,
                   public virtual Common::IHealth,
                   public virtual Common::ICellLockForPlacing,
                   public virtual Common::ICreateSurfacePressure {
public:
    static constexpr float DefaultHealth = 1.0f;

    // The new state and the hit that brought it.
    Nodus::Event<HealthState, const Common::DamageSourceInfo&> OnStateChanged;
    // A hit that leaves the block standing.
    Nodus::Event<const Common::DamageSourceInfo&> OnTakeDamage;

    // Editor-set: the starting health.
    float mHealth = DefaultHealth;
    std::string mLabel;

    HealthState State() const { return mState; }
    // The running health. GetHealth returns the starting one, so the two may differ.
    float Health() const { return mCurrentHealth; }
    // Seconds since the block broke.
    float Timer() const { return mTimer; }

    // Static, so the stage is worked out from the number passed in and not from a particular
    // block's fields.
    static HealthState GetState(float health);
    // Takes the hit along with the stage because OnStateChanged needs both.
    void UpdateState(HealthState newState, const Common::DamageSourceInfo& hit);

    void TakeDamage(const Common::DamageSourceInfo& hit) override;
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    float GetHealth() const override { return mHealth; }
    // Writes the starting health alone: mCurrentHealth stays as it is, so Health() does not show
    // the new value through this call.
    void SetHealth(float health) override { mHealth = health; }
    // Holds in each stage, since the answer does not look at mState.
    bool PlacingLocked() const override { return true; }

    void OnManagedEnable() override;
    void ManagedFixedUpdate() override;

    static void Declare(ClassTable& table);

protected:
    Nodus::Physics::PxLayer Layer() const override { return Nodus::Physics::PxLayer::Walls; }

private:
    // Half of DefaultHealth.
    static constexpr float mDamagedHealthThreshold = 0.5f;
    // In seconds, the unit of mTimer.
    static constexpr float mDestroyingTime = 1.0f;

    HealthState mState = HealthState::Normal;
    float mTimer = 0.0f;
    // Starts from the constant and not from mHealth, which the editor may have set to something
    // else.
    float mCurrentHealth = DefaultHealth;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
