/*
 * Registers the scripted-action block classes in one class table by calling the static Declare of
 * one class after another. A class that is not called here gets no entry from this function, so a
 * new block needs a line here besides its own Declare.
 */
#include "game/core/GameClasses.h"

#include "game/levelobjects/models/actions/ResultsTableModel.h"
#include "game/levelobjects/models/actions/SceneModels.h"
#include "game/levelobjects/models/actions/SpeechModels.h"
#include "game/levelobjects/models/actions/ViewModels.h"

namespace Assets::Scripts {

void DeclareActions(ClassTable& table) {
    using namespace LevelObjects::Models::Actions;
    TextModel::Declare(table);
    DarknessEffectModel::Declare(table);
    FocusModel::Declare(table);
    LookModel::Declare(table);
    InputModel::Declare(table);
    ActivatorModel::Declare(table);
    EffectModel::Declare(table);
    CreateDestroyModel::Declare(table);
    DestroyModel::Declare(table);
    ReversalModel::Declare(table);
    DialogModel::Declare(table);
    MonologModel::Declare(table);
    WarningLabelModel::Declare(table);
    ResultsTableModel::Declare(table);
}

} // namespace Assets::Scripts
