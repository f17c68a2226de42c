#pragma once

#include "game/levelobjects/models/common/DamageType.h"
#include "game/levelobjects/models/common/ModelsFwd.h"

#include <typeinfo>

namespace Assets::Scripts::LevelObjects::Models::Common {

// One hit. For a continuous source the value is the amount of one step: the rate per second times 1/64.
struct DamageSourceInfo {
    float Value = 0.0f;
    IDamageSource* Source = nullptr;
    Common::DamageType DamageType = Common::DamageType::Physical;
    // The source's own class when the hit was dealt, which a record kept after the source has gone (a
    // projectile ended by its hit) still names.
    const std::type_info* SourceType = nullptr;

    constexpr DamageSourceInfo() = default;
    DamageSourceInfo(Common::DamageType type, float value, IDamageSource* source);
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
