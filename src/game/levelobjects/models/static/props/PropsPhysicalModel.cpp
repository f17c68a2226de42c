/*
 * Ties a wall body's life to the enabled time of a props piece.
 */
#include "game/levelobjects/models/static/props/PropsPhysicalModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/static/props/SceneryBodies.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

void PropsPhysicalModel::OnManagedEnable() {
    PropsModel::OnManagedEnable();
    // The depth is tested only here, so a later change of depth neither adds nor removes the body
    // until the next enable.
    if (AtDepthZero(Depth())) mBody = CreateSceneryBody(*this, LocalBounds());
}

void PropsPhysicalModel::OnManagedDisable() {
    // Does nothing for a piece that got no body.
    DestroySceneryBody(*this, mBody);
    PropsModel::OnManagedDisable();
}

void PropsPhysicalModel::Declare(ClassTable& table) {
    table.Class<PropsPhysicalModel, PropsModel>("PropsPhysicalModel");
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
