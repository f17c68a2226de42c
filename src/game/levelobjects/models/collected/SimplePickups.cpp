/*
 * Declares the girder tool, its charges and the key to the class table, and defines the key's
 * colour setter.
 */
#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/collected/ChargeModel.h"
#include "game/levelobjects/models/collected/FermaGunModel.h"
#include "game/levelobjects/models/collected/KeyModel.h"
#include "host/content/ClassTableFields.h"

// The pickups that add nothing to the collectible but a field.
namespace Assets::Scripts::LevelObjects::Models::Collected {

void FermaGunModel::Declare(ClassTable& table) {
    table.Class<FermaGunModel, CollectibleModel>("FermaGunModel");
}

void ChargeModel::Declare(ClassTable& table) {
    // A charge pickup whose field is left unset keeps the default of 2147483647, the largest
    // int32.
    table.Class<ChargeModel, CollectibleModel>("ChargeModel").Field("ChargesNumber", &ChargeModel::ChargesNumber);
}

void KeyModel::SetColorGroup(Core::Gameplay::ColorGroup group) {
    // The colour is stored first so that the rebuild runs with the new one.
    mColorGroup = group;
    RebuildDependencies();
}

void KeyModel::Declare(ClassTable& table) {
    table.Class<KeyModel, CollectibleModel>("KeyModel").Field("mColorGroup", &KeyModel::mColorGroup);
}

} // namespace Assets::Scripts::LevelObjects::Models::Collected
