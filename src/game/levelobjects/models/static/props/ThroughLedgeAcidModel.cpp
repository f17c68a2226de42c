/*
 * Adds a decoration flag to the through-ledge and registers it; the body and the ports come from
 * ThroughLedgeModel.
 */
#include "game/levelobjects/models/static/props/ThroughLedgeAcidModel.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// Leaves the body as it is; only the flag changes and the dependants are rebuilt.
void ThroughLedgeAcidModel::SetDecoration(bool value) {
    mDecoration = value;
    RebuildDependencies();
}

void ThroughLedgeAcidModel::Declare(ClassTable& table) {
    table.Class<ThroughLedgeAcidModel, ThroughLedgeModel>("ThroughLedgeAcidModel")
        .Field("mDecoration", &ThroughLedgeAcidModel::mDecoration);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
