/*
 * Registers the progress blocks with the class table by handing the table to the Declare method of
 * one class after another.
 */
#include "game/core/GameClasses.h"

#include "game/levelobjects/models/logic/progress/AnalyticsModel.h"
#include "game/levelobjects/models/logic/progress/CheckBoolValueModel.h"
#include "game/levelobjects/models/logic/progress/CheckDistanceModel.h"
#include "game/levelobjects/models/logic/progress/CheckIntValueModel.h"
#include "game/levelobjects/models/logic/progress/GetIntValueModel.h"
#include "game/levelobjects/models/logic/progress/RemoveValueModel.h"
#include "game/levelobjects/models/logic/progress/SetGuideExModel.h"
#include "game/levelobjects/models/logic/progress/SetValueModel.h"

namespace Assets::Scripts {

void DeclareLogicProgress(ClassTable& table) {
    using namespace LevelObjects::Models::Logic;
    // Fields and port handlers are listed in the class's own Declare; a new class needs a call
    // here to be declared with the others.
    CheckBoolValueModel::Declare(table);
    CheckIntValueModel::Declare(table);
    GetIntValueModel::Declare(table);
    SetValueModel::Declare(table);
    SetGuideExModel::Declare(table);
    RemoveValueModel::Declare(table);
    CheckDistanceModel::Declare(table);
    AnalyticsModel::Declare(table);
}

} // namespace Assets::Scripts
