#pragma once

#include "game/levelobjects/models/bullets/ProjectileSettings.h"
#include "game/levelobjects/models/common/InitializationData.h"

namespace Assets::Scripts::LevelObjects::Models::Bullets {

// The creation record of an acid pipe's drop: its start pose and strength.
class AcidBulletData : public Common::PositionedData, public IInitShotDamage {
public:
    Core::ShotDamage GetShotDamage() const override { return mShotDamage; }
    void SetShotDamage(Core::ShotDamage damage) { mShotDamage = damage; }

private:
    Core::ShotDamage mShotDamage = Core::ShotDamage::OneQuarter;
};

} // namespace Assets::Scripts::LevelObjects::Models::Bullets
