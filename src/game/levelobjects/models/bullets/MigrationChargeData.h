/*
 * Holds a shot's start values between the shooter that fills them through the setters and the
 * projectile that reads them through the small IInit interfaces. CopyOffered looks for each
 * interface with a dynamic_cast, so the base classes listed here decide which values a projectile
 * can take; one it asks for and doesn't find leaves its own field as it was, with no error.
 */
#pragma once

#include "game/levelobjects/models/bullets/ProjectileSettings.h"
#include "game/levelobjects/models/common/InitializationData.h"
#include "game/levelobjects/models/common/Model.h"
#include "host/core/Ref.h"

namespace Assets::Scripts::LevelObjects::Models::Bullets {

// The creation record of a plasma cleaner's charge: its start pose, strength, speed, lifetime, search
// distance, time between targets and the object it starts from.
class MigrationChargeData : public Common::OrientationData,
                            public IInitShotDamage,
                            public IInitMoveSpeed,
                            public IInitLifetime,
                            public IInitDistance,
                            public IInitModel,
                            public IInitTransitionTime {
public:
    Core::ShotDamage GetShotDamage() const override { return mShotDamage; }
    void SetShotDamage(Core::ShotDamage damage) { mShotDamage = damage; }
    float GetMoveSpeed() const override { return mMoveSpeed; }
    void SetMoveSpeed(float speed) { mMoveSpeed = speed; }
    float GetLifetime() const override { return mLifetime; }
    void SetLifetime(float lifetime) { mLifetime = lifetime; }
    float GetDistance() const override { return mDistance; }
    void SetDistance(float distance) { mDistance = distance; }
    float GetTransitionTime() const override { return mTransitionTime; }
    void SetTransitionTime(float time) { mTransitionTime = time; }
    // None once the object is destroyed.
    Common::Model* GetModel() const override { return mModel.get(); }
    void SetModel(Common::Model* model) { mModel = model; }

private:
    // A value nobody set is still offered and still overwrites the projectile's own: a forgotten
    // speed arrives as 0.
    Core::ShotDamage mShotDamage = Core::ShotDamage::OneQuarter;
    float mMoveSpeed = 0.0f;
    float mLifetime = 0.0f;
    float mDistance = 0.0f;
    float mTransitionTime = 0.0f;
    // The start object can go before the record is read, so a reader of GetModel must be ready for
    // null.
    Host::Ref<Common::Model> mModel;
};

} // namespace Assets::Scripts::LevelObjects::Models::Bullets
