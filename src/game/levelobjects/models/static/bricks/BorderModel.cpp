/*
 * Gives a border its solid body when it is enabled at depth 0 and takes it away on disable. At
 * other depths mBody stays null, and disable hands it on just the same.
 */
#include "game/levelobjects/models/static/bricks/BorderModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/static/props/SceneryBodies.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

void BorderModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    // The depth is tested only at this moment.
    if (AtDepthZero(Depth())) mBody = CreateSceneryBody(*this, LocalBounds(), mLayer);
}

void BorderModel::OnManagedDisable() {
    DestroySceneryBody(*this, mBody);
    Primary::OnManagedDisable();
}

void BorderModel::Declare(ClassTable& table) {
    table.Class<BorderModel, Common::PositionedModel>("BorderModel").Field("mLayer", &BorderModel::mLayer);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
