/*
 * Holds a charge's start values until WanderingChargeBulletModel::Initialization copies them out
 * through the three IInit interfaces. The pose comes from the base class.
 */
#pragma once

#include "game/levelobjects/models/bullets/ProjectileSettings.h"
#include "game/levelobjects/models/common/InitializationData.h"

namespace Assets::Scripts::LevelObjects::Models::Bullets {

// The creation record of a discharger's wandering charge: its start pose, strength, speed and lifetime.
class WanderingChargeData : public Common::OrientationData,
                            public IInitShotDamage,
                            public IInitMoveSpeed,
                            public IInitLifetime {
public:
    Core::ShotDamage GetShotDamage() const override { return mShotDamage; }
    void SetShotDamage(Core::ShotDamage damage) { mShotDamage = damage; }
    float GetMoveSpeed() const override { return mMoveSpeed; }
    void SetMoveSpeed(float speed) { mMoveSpeed = speed; }
    float GetLifetime() const override { return mLifetime; }
    void SetLifetime(float lifetime) { mLifetime = lifetime; }

private:
    Core::ShotDamage mShotDamage = Core::ShotDamage::OneQuarter;
    float mMoveSpeed = 0.0f;
    // Passed on to the machine's "Lifetime" cell when the charge is enabled. If the shooter sets
    // none, the 0 here is copied like any other value.
    float mLifetime = 0.0f;
};

} // namespace Assets::Scripts::LevelObjects::Models::Bullets
