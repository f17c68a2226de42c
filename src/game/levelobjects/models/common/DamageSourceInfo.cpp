#include "game/levelobjects/models/common/DamageSourceInfo.h"

#include "game/levelobjects/models/common/DamageContracts.h"

namespace Assets::Scripts::LevelObjects::Models::Common {

DamageSourceInfo::DamageSourceInfo(Common::DamageType type, float value, IDamageSource* source)
    : Value(value), Source(source), DamageType(type), SourceType(source != nullptr ? &typeid(*source) : nullptr) {}

} // namespace Assets::Scripts::LevelObjects::Models::Common
