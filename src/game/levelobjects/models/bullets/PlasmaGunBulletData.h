/*
 * Holds a bullet's start values from the moment of the shot until
 * PlasmaGunBulletModel::Initialization copies them out, one IInit interface at a time. Values that
 * were not set are copied too, as the defaults below.
 */
#pragma once

#include "game/levelobjects/models/bullets/ProjectileSettings.h"
#include "game/levelobjects/models/common/InitializationData.h"

#include <cstdint>

namespace Assets::Scripts::LevelObjects::Models::Bullets {

// The creation record of a plasma gun's bullet: its start pose, strength, speed and the reflections it
// survives.
class PlasmaGunBulletData : public Common::OrientationData,
                            public IInitShotDamage,
                            public IInitMoveSpeed,
                            public IInitNumberOfReflections {
public:
    Core::ShotDamage GetShotDamage() const override { return mShotDamage; }
    void SetShotDamage(Core::ShotDamage damage) { mShotDamage = damage; }
    float GetMoveSpeed() const override { return mMoveSpeed; }
    void SetMoveSpeed(float speed) { mMoveSpeed = speed; }
    std::int32_t GetNumberOfReflections() const override { return mReflection; }
    void SetNumberOfReflections(std::int32_t reflections) { mReflection = reflections; }

private:
    Core::ShotDamage mShotDamage = Core::ShotDamage::OneQuarter;
    float mMoveSpeed = 0.0f;
    // Becomes the start value for the machine's "Collision" cell when the bullet is enabled; with
    // 3, the first touch of a fixed object leaves 2.
    std::int32_t mReflection = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Bullets
