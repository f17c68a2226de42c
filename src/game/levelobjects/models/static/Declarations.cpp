/*
 * Registers the static level-object models by calling the Declare of the four classes in turn; a
 * new model here needs its own line in DeclareStatic to be included.
 */
#include "game/core/GameClasses.h"

#include "game/levelobjects/models/static/SecretAreaManagementModel.h"
#include "game/levelobjects/models/static/ferma/FermaLockModel.h"
#include "game/levelobjects/models/static/ferma/FermaModel.h"

namespace Assets::Scripts {

void DeclareStatic(ClassTable& table) {
    LevelObjects::Models::Static::SecretAreaManagementModel::Declare(table);
    LevelObjects::Models::Static::SecretAreaModel::Declare(table);
    LevelObjects::Models::Static::FermaModel::Declare(table);
    LevelObjects::Models::Static::FermaLockModel::Declare(table);
}

} // namespace Assets::Scripts
