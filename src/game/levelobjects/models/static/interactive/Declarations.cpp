#include "game/core/GameClasses.h"

#include "game/levelobjects/models/static/interactive/WiringCabinetModel.h"

namespace Assets::Scripts {

void DeclareStaticInteractive(ClassTable& table) {
    LevelObjects::Models::Static::Interactive::WiringCabinetModel::Declare(table);
}

} // namespace Assets::Scripts
