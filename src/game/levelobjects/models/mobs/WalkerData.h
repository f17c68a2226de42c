#pragma once

#include "game/levelobjects/models/bullets/ProjectileSettings.h"
#include "game/levelobjects/models/common/InitializationData.h"

#include <string>

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// What the creation records of the walking mobs share: the level, position and flip, the walking speed, the
// label and whether the body waits to be made.
class WalkerData : public Common::FlipData,
                   public Bullets::IInitMoveSpeed,
                   public Bullets::IInitLabel,
                   public Common::IInitPhysical {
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

protected:
    explicit WalkerData(float moveSpeed) : mMoveSpeed(moveSpeed) {}

private:
    float mMoveSpeed;
    std::string mLabel;
    bool mDelayedBodyCreation = false;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
