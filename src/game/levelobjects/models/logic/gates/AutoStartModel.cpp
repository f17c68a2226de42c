/*
 * Queues one signal each time the block is enabled and offers no in-ports of its own. The signal
 * goes out through Raise, so listeners do not run inside OnManagedEnable.
 */
#include "game/levelobjects/models/logic/gates/AutoStartModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/logic/BlockPorts.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Logic {

void AutoStartModel::OnManagedEnable() {
    PositionedModel::OnManagedEnable();
    // Throws when the template left the port unset, so the block cannot be enabled without it.
    Raise(SignalPort);
}

std::vector<Common::OutPort*> AutoStartModel::GetOutPorts() {
    return {SignalPort};
}

void AutoStartModel::Declare(ClassTable& table) {
    table.Class<AutoStartModel, Common::PositionedModel>("AutoStartModel")
        .Field("mLabel", &AutoStartModel::mLabel)
        .Field("SignalPort", &AutoStartModel::SignalPort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Logic
