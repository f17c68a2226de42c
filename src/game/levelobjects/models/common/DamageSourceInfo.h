#pragma once

#include "game/levelobjects/models/common/DamageType.h"
#include "game/levelobjects/models/common/ModelsFwd.h"
#include "host/core/Object.h"

#include <memory>
#include <typeinfo>

namespace Assets::Scripts::LevelObjects::Models::Common {

// One hit. For a continuous source the value is the amount of one step: the rate per second times 1/64.
// A record kept after its step (the hero's last hit) may outlive its source, a projectile above all: it also
// keeps the source's class, and reads the source itself only while the source lives.
struct DamageSourceInfo {
    float Value = 0.0f;
    IDamageSource* Source = nullptr;
    Common::DamageType DamageType = Common::DamageType::Physical;

    DamageSourceInfo() = default;
    DamageSourceInfo(Common::DamageType type, float value, IDamageSource* source);

    // The source until it is destroyed, then none; a source that is no host object counts as living.
    IDamageSource* LiveSource() const;
    // The source's dynamic class as the hit was dealt; none for a hit without a source.
    const std::type_info* SourceClass() const { return mSourceClass; }

private:
    const std::type_info* mSourceClass = nullptr;
    std::weak_ptr<const Host::LifeToken> mSourceLife;
    bool mSourceWatched = false;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
