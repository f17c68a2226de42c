#include "game/core/GameClasses.h"

#include "game/levelobjects/models/static/SecretModel.h"

namespace Assets::Scripts {

void DeclareStatic(ClassTable& table) {
    LevelObjects::Models::Static::SecretModel::Declare(table);
}

} // namespace Assets::Scripts
