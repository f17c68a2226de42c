/*
 * Adds the timing blocks to the class table by calling the static Declare of each model in turn; a
 * further timing model becomes part of this group only once its own call is added here.
 */
#include "game/core/GameClasses.h"

#include "game/levelobjects/models/logic/timing/CounterModel.h"
#include "game/levelobjects/models/logic/timing/DelayModel.h"
#include "game/levelobjects/models/logic/timing/GeneratorModel.h"
#include "game/levelobjects/models/logic/timing/NodeModel.h"
#include "game/levelobjects/models/logic/timing/SynchronizerModel.h"

namespace Assets::Scripts {

void DeclareLogicTiming(ClassTable& table) {
    using namespace LevelObjects::Models::Logic;
    CounterModel::Declare(table);
    NodeModel::Declare(table);
    DelayModel::Declare(table);
    GeneratorModel::Declare(table);
    SynchronizerModel::Declare(table);
}

} // namespace Assets::Scripts
