#pragma once

#include "game/levelobjects/models/bullets/ProjectileSettings.h"
#include "game/levelobjects/models/common/InitializationData.h"

#include <string>

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// The creation record of a cleaner made during play.
class CleanerData : public Common::FlipData,
                    public Bullets::IInitMoveSpeed,
                    public Bullets::IInitLabel,
                    public Common::IInitPhysical,
                    public Bullets::IInitLifetime {
public:
    float GetMoveSpeed() const override { return mMoveSpeed; }
    // A negative speed is not stored.
    void SetMoveSpeed(float speed) {
        if (!(speed < 0.0f)) mMoveSpeed = speed;
    }
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) { mLabel = label; }
    bool GetDelayedBodyCreation() const override { return mDelayedBodyCreation; }
    void SetDelayedBodyCreation(bool delayed) override { mDelayedBodyCreation = delayed; }
    // Seconds; -1 for a cleaner that never burns out.
    float GetLifetime() const override { return mLifetime; }
    void SetLifetime(float lifetime) { mLifetime = lifetime; }
    bool GetIgnoreInitMovingDirection() const { return mIgnoreInitMovingDirection; }
    void SetIgnoreInitMovingDirection(bool ignore) { mIgnoreInitMovingDirection = ignore; }

private:
    float mMoveSpeed = 2.0f;
    std::string mLabel;
    bool mDelayedBodyCreation = false;
    float mLifetime = -1.0f;
    bool mIgnoreInitMovingDirection = false;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
