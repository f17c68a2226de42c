/*
 * Enters the trigger classes and the secret model in the class table, with SimpleTriggerModel
 * ahead of the two classes declared on top of it.
 */
#include "game/core/GameClasses.h"

#include "game/levelobjects/models/static/SecretModel.h"
#include "game/levelobjects/models/static/triggers/TriggerModels.h"

namespace Assets::Scripts {

void DeclareStaticTriggers(ClassTable& table) {
    using namespace LevelObjects::Models::Static;
    SimpleTriggerModel::Declare(table);
    TriggerModel::Declare(table);
    SpeedCorrectionModel::Declare(table);
    TriggerModelEx::Declare(table);
    SecretModel::Declare(table);
}

} // namespace Assets::Scripts
