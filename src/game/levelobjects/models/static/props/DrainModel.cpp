/*
 * Changes the state of drains and acid spots and registers both classes with their ports. A port
 * signal reaches a handler, which calls SetActive, which stores the flag and rebuilds the
 * dependants. Neither class makes a physics body here; the state matters only to whoever reads it
 * after the rebuild.
 */
#include "game/levelobjects/models/static/props/DrainModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "host/content/ClassTableFields.h"

#include <algorithm>

namespace Assets::Scripts::LevelObjects::Models::Static {

void DrainModel::SetActive(bool value) {
    mActive = value;
    RebuildDependencies();
}

void DrainModel::SetLiquidType(LiquidType type) {
    mLiquidType = type;
    RebuildDependencies();
}

void DrainModel::SetFlowLength(std::int32_t length) {
    // Out-of-range lengths are pulled to the nearer end, not refused: 0 becomes 1, 12 becomes 8,
    // and 5 stays 5.
    mLength = std::clamp(length, MinFlowLength, MaxFlowLength);
    RebuildDependencies();
}

void DrainModel::Declare(ClassTable& table) {
    // Port entries pair a handler with a name given as a string, so renaming a handler means
    // changing its entry too.
    table.Class<DrainModel, Common::PositionedModel>("DrainModel")
        .Field("OnPort", &DrainModel::OnPort)
        .Field("OffPort", &DrainModel::OffPort)
        .Field("mLiquidType", &DrainModel::mLiquidType)
        .Field("mLength", &DrainModel::mLength)
        .Field("mActive", &DrainModel::mActive)
        .Port("OnHighOnPort", &DrainModel::OnHighOnPort)
        .Port("OnHighOffPort", &DrainModel::OnHighOffPort);
}

void AcidSpotModel::SetActive(bool value) {
    Active = value;
    RebuildDependencies();
}

void AcidSpotModel::Declare(ClassTable& table) {
    table.Class<AcidSpotModel, Common::PositionedModel>("AcidSpotModel")
        .Field("ShowPort", &AcidSpotModel::ShowPort)
        .Field("HidePort", &AcidSpotModel::HidePort)
        .Field("Active", &AcidSpotModel::Active)
        .Port("OnHighShowPort", &AcidSpotModel::OnHighShowPort)
        .Port("OnHighHidePort", &AcidSpotModel::OnHighHidePort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
