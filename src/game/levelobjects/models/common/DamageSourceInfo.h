#pragma once

#include "game/levelobjects/models/common/DamageType.h"
#include "game/levelobjects/models/common/ModelsFwd.h"

namespace Assets::Scripts::LevelObjects::Models::Common {

// One hit. For a continuous source the value is the amount of one step: the rate per second times 1/64.
struct DamageSourceInfo {
    float Value = 0.0f;
    IDamageSource* Source = nullptr;
    Common::DamageType DamageType = Common::DamageType::Physical;

    constexpr DamageSourceInfo() = default;
    constexpr DamageSourceInfo(Common::DamageType type, float value, IDamageSource* source)
        : Value(value), Source(source), DamageType(type) {}
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
