/*
 * Deletes one progress variable when its in-port handler runs. The block has no out-port, so other
 * blocks get no signal from it that the removal took place.
 */
#include "game/levelobjects/models/logic/progress/RemoveValueModel.h"
#include "game/core/GameContext.h"

#include "game/common/FrameworkFieldTraits.h"
#include "game/common/classes/ClassTable.h"
#include "game/core/progress/ProgressManager.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Logic {

std::vector<Common::InPort*> RemoveValueModel::GetInPorts() {
    return {RemoveValuePort};
}

void RemoveValueModel::OnHighRemoveValuePort() {
    // The key is passed on as it stands, an empty one included, and no event type or save type
    // goes with it.
    Game().Progress().RemoveVariable(mVariableName);
}

void RemoveValueModel::Declare(ClassTable& table) {
    table.Class<RemoveValueModel, Common::PositionedModel>("RemoveValueModel")
        .Field("mVariableName", &RemoveValueModel::mVariableName)
        .Field("RemoveValuePort", &RemoveValueModel::RemoveValuePort)
        .Port("OnHighRemoveValuePort", &RemoveValueModel::OnHighRemoveValuePort)
        .Port("OnLowRemoveValuePort", &RemoveValueModel::OnLowRemoveValuePort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Logic
