/*
 * Notes a hit's source so that the record can outlive it.
 */
#include "game/levelobjects/models/common/DamageSourceInfo.h"

#include "game/levelobjects/models/common/DamageContracts.h"

namespace Assets::Scripts::LevelObjects::Models::Common {

DamageSourceInfo::DamageSourceInfo(Common::DamageType type, float value, IDamageSource* source)
    : Value(value), Source(source), DamageType(type) {
    if (source == nullptr) return;
    // The type_info lasts as long as the program, so it stays readable after the source dies.
    mSourceClass = &typeid(*source);
    if (const auto* object = dynamic_cast<const Host::Object*>(source)) {
        mSourceLife = object->life();
        mSourceWatched = true;
    }
}

IDamageSource* DamageSourceInfo::LiveSource() const {
    // An empty weak_ptr also reads as expired; the flag keeps unwatched sources from counting as
    // dead.
    return mSourceWatched && mSourceLife.expired() ? nullptr : Source;
}

} // namespace Assets::Scripts::LevelObjects::Models::Common
