/*
 * Carries the settings for a trap made during play, which TrapModel::Initialization reads through
 * the label and pushing interfaces and not through this type.
 */
#pragma once

#include "game/levelobjects/models/bullets/ProjectileSettings.h"
#include "game/levelobjects/models/common/InitializationData.h"

#include <string>

namespace Assets::Scripts::LevelObjects::Models::Static {

// The creation record of a trap made during play.
class TrapData : public Common::PositionData,
                 public Bullets::IInitLabel,
                 public Common::IInitPhysical,
                 public Bullets::IInitPushing {
public:
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) { mLabel = label; }
    bool GetDelayedBodyCreation() const override { return mDelayedBodyCreation; }
    void SetDelayedBodyCreation(bool delayed) override { mDelayedBodyCreation = delayed; }
    bool GetPushing() const override { return mPushing; }
    void SetPushing(bool pushing) { mPushing = pushing; }

private:
    std::string mLabel;
    bool mDelayedBodyCreation = false;
    // Left false, it gives the trap the narrow body, 0.25 across; true gives the one-unit body. It
    // has to be set before the record is handed to Initialization.
    bool mPushing = false;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
