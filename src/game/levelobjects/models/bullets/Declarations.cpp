#include "game/core/GameClasses.h"

#include "game/levelobjects/models/bullets/CableBulletModel.h"
#include "game/levelobjects/models/bullets/GaussBulletModel.h"

namespace Assets::Scripts {

void DeclareBullets(ClassTable& table) {
    using namespace LevelObjects::Models::Bullets;
    GaussBulletModel::Declare(table);
    CableBulletModel::Declare(table);
}

} // namespace Assets::Scripts
