#pragma once

#include "game/levelobjects/models/bullets/ProjectileSettings.h"
#include "game/levelobjects/models/common/InitializationData.h"

namespace Assets::Scripts::LevelObjects::Models::Bullets {

// The creation record of a cable shooter's spark: its start pose, strength and speed.
class CableBulletData : public Common::OrientationData, public IInitShotDamage, public IInitMoveSpeed {
public:
    Core::ShotDamage GetShotDamage() const override { return mShotDamage; }
    void SetShotDamage(Core::ShotDamage damage) { mShotDamage = damage; }
    float GetMoveSpeed() const override { return mMoveSpeed; }
    // A negative speed is not stored.
    void SetMoveSpeed(float speed) {
        if (!(speed < 0.0f)) mMoveSpeed = speed;
    }

private:
    Core::ShotDamage mShotDamage = Core::ShotDamage::OneQuarter;
    float mMoveSpeed = 0.0f;
};

} // namespace Assets::Scripts::LevelObjects::Models::Bullets
