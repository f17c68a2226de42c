#pragma once

#include "game/levelobjects/models/bullets/ProjectileSettings.h"
#include "game/levelobjects/models/common/InitializationData.h"
#include "game/levelobjects/models/mobs/IReasonableNpc.h"

#include <string>

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// The creation record of a crusher made during play.
class CrusherData : public Common::FlipData,
                    public virtual IReasonableNpc,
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

private:
    float mMoveSpeed = 1.0f;
    std::string mLabel;
    bool mDelayedBodyCreation = false;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
