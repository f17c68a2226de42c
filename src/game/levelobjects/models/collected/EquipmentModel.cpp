/*
 * Changes a loot pickup's worth, look and presence. Code shows or hides it through SetActive and
 * the level does so through two ports; both ways set the flag, then the inherited trigger, then
 * rebuild the dependencies.
 */
#include "game/levelobjects/models/collected/EquipmentModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Collected {

// Value() is the number of this enum, so setting Titanium makes the pickup worth 3.
void EquipmentModel::SetCost(EquipmentCost cost) {
    mCost = cost;
    RebuildDependencies();
}

void EquipmentModel::SetEquipmentType(EquipmentType type) {
    mEquipmentType = type;
    RebuildDependencies();
}

void EquipmentModel::SetActive(bool value) {
    mActive = value;
    // Repeating true makes no second body, because CreateTrigger returns when one is held.
    if (value)
        CreateTrigger();
    else
        DestroyTrigger();
    // Comes last so that the rebuild runs with the flag and the trigger already changed.
    RebuildDependencies();
}

// Has the same effect as SetActive(true), and the hide handler the same as SetActive(false); keep
// the three in step.
void EquipmentModel::OnHighShowPort() {
    mActive = true;
    CreateTrigger();
    RebuildDependencies();
}

void EquipmentModel::OnHighHidePort() {
    mActive = false;
    DestroyTrigger();
    RebuildDependencies();
}

void EquipmentModel::Declare(ClassTable& table) {
    table.Class<EquipmentModel, CollectibleModel>("EquipmentModel")
        .Field("mCost", &EquipmentModel::mCost)
        .Field("mShowPort", &EquipmentModel::mShowPort)
        .Field("mHidePort", &EquipmentModel::mHidePort)
        .Field("mEquipmentType", &EquipmentModel::mEquipmentType)
        .Field("mActive", &EquipmentModel::mActive)
        .Port("OnHighShowPort", &EquipmentModel::OnHighShowPort)
        .Port("OnHighHidePort", &EquipmentModel::OnHighHidePort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Collected
