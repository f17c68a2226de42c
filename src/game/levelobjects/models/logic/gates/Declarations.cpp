/*
 * Enters ten logic gate classes into one class table by handing the table to each class's own
 * static Declare in turn.
 */
#include "game/core/GameClasses.h"

#include "game/levelobjects/models/logic/gates/AndModel.h"
#include "game/levelobjects/models/logic/gates/AutoStartModel.h"
#include "game/levelobjects/models/logic/gates/ContinuationModel.h"
#include "game/levelobjects/models/logic/gates/CycleModel.h"
#include "game/levelobjects/models/logic/gates/LabelsComparisonModel.h"
#include "game/levelobjects/models/logic/gates/LoopModel.h"
#include "game/levelobjects/models/logic/gates/OrModel.h"
#include "game/levelobjects/models/logic/gates/RandomModel.h"
#include "game/levelobjects/models/logic/gates/RepeaterModel.h"
#include "game/levelobjects/models/logic/gates/SwitchModel.h"

namespace Assets::Scripts {

// A gate's fields and port handlers are listed in its own Declare, not here. A new gate therefore
// needs both that method and a call in this function, or it gets no entry from here.
void DeclareLogicGates(ClassTable& table) {
    using namespace LevelObjects::Models::Logic;
    AndModel::Declare(table);
    OrModel::Declare(table);
    ContinuationModel::Declare(table);
    CycleModel::Declare(table);
    LabelsComparisonModel::Declare(table);
    AutoStartModel::Declare(table);
    SwitchModel::Declare(table);
    RepeaterModel::Declare(table);
    LoopModel::Declare(table);
    RandomModel::Declare(table);
}

} // namespace Assets::Scripts
