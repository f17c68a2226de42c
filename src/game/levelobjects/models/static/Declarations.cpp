#include "game/core/GameClasses.h"

#include "game/levelobjects/models/static/SecretAreaManagementModel.h"

namespace Assets::Scripts {

void DeclareStatic(ClassTable& table) {
    LevelObjects::Models::Static::SecretAreaManagementModel::Declare(table);
    LevelObjects::Models::Static::SecretAreaModel::Declare(table);
}

} // namespace Assets::Scripts
