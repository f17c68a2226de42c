/*
 * Registers the static interactive models with the class table through one entry point,
 * DeclareStaticInteractive. The function holds no field or port names itself: it hands the table
 * to the static Declare of one model after another, and that is where the members are listed. A
 * model whose call is left out here gets no entry from this function.
 */
#include "game/core/GameClasses.h"

#include "game/levelobjects/models/static/interactive/ButtonModel.h"
#include "game/levelobjects/models/static/interactive/ChipReaderModels.h"
#include "game/levelobjects/models/static/interactive/InteractionWithSomethingModel.h"
#include "game/levelobjects/models/static/interactive/KeyholeModel.h"
#include "game/levelobjects/models/static/interactive/LeverModel.h"
#include "game/levelobjects/models/static/interactive/LevelSelectorModel.h"
#include "game/levelobjects/models/static/interactive/RepairModel.h"
#include "game/levelobjects/models/static/interactive/SensorModel.h"
#include "game/levelobjects/models/static/interactive/TalkWithNpcModel.h"
#include "game/levelobjects/models/static/interactive/WiringCabinetModel.h"

namespace Assets::Scripts {

void DeclareStaticInteractive(ClassTable& table) {
    using namespace LevelObjects::Models::Static::Interactive;
    WiringCabinetModel::Declare(table);
    ButtonModel::Declare(table);
    LeverModel::Declare(table);
    KeyholeModel::Declare(table);
    TalkWithNpcModel::Declare(table);
    RepairModel::Declare(table);
    // PumpModel and ReducerModel name RepairModel as their base class in the table, and
    // RepairModel is declared just ahead of them.
    PumpModel::Declare(table);
    ReducerModel::Declare(table);
    InteractionWithSomethingModel::Declare(table);
    LevelSelectorModel::Declare(table);
    ChipReaderModel::Declare(table);
    StoryChipReaderModel::Declare(table);
    CodeChipReaderModel::Declare(table);
    SensorModel::Declare(table);
}

} // namespace Assets::Scripts
