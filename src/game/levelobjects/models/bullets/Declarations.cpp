/*
 * Registers the eight bullet classes in the class table by calling the static Declare of each in
 * turn.
 */
#include "game/core/GameClasses.h"

#include "game/levelobjects/models/bullets/AcidBubbleModel.h"
#include "game/levelobjects/models/bullets/AcidBulletModel.h"
#include "game/levelobjects/models/bullets/CableBulletModel.h"
#include "game/levelobjects/models/bullets/GaussBulletModel.h"
#include "game/levelobjects/models/bullets/LaserRayModel.h"
#include "game/levelobjects/models/bullets/MigrationChargeBulletModel.h"
#include "game/levelobjects/models/bullets/PlasmaGunBulletModel.h"
#include "game/levelobjects/models/bullets/WanderingChargeBulletModel.h"

namespace Assets::Scripts {

// All calls fill the one table passed in by the caller. A class missing from this list is not
// declared by this function, so a new bullet class needs both its include above and its call here.
void DeclareBullets(ClassTable& table) {
    using namespace LevelObjects::Models::Bullets;
    GaussBulletModel::Declare(table);
    CableBulletModel::Declare(table);
    AcidBubbleModel::Declare(table);
    AcidBulletModel::Declare(table);
    PlasmaGunBulletModel::Declare(table);
    MigrationChargeBulletModel::Declare(table);
    WanderingChargeBulletModel::Declare(table);
    LaserRayModel::Declare(table);
}

} // namespace Assets::Scripts
