/*
 * Gathers the declarations of the mob models behind one function, so that a caller fills a class
 * table with a single call. The work is left to the models' own static Declare functions; those of
 * EyesModel, FakeFatBotModel and FatBotModel list their fields by name in the table. Nothing is
 * kept here between calls.
 */
#include "game/core/GameClasses.h"

#include "game/levelobjects/models/mobs/ActuatorModel.h"
#include "game/levelobjects/models/mobs/ArresterModel.h"
#include "game/levelobjects/models/mobs/BallLightingModel.h"
#include "game/levelobjects/models/mobs/CableModel.h"
#include "game/levelobjects/models/mobs/CleanerModel.h"
#include "game/levelobjects/models/mobs/CockroachModel.h"
#include "game/levelobjects/models/mobs/CoilModel.h"
#include "game/levelobjects/models/mobs/CopterModel.h"
#include "game/levelobjects/models/mobs/CrusherModel.h"
#include "game/levelobjects/models/mobs/EyesModel.h"
#include "game/levelobjects/models/mobs/FakeFatBotModel.h"
#include "game/levelobjects/models/mobs/FatBotModel.h"
#include "game/levelobjects/models/mobs/GarbageBriquetteModel.h"
#include "game/levelobjects/models/mobs/GaussModel.h"
#include "game/levelobjects/models/mobs/LaserModel.h"
#include "game/levelobjects/models/mobs/MagnetModel.h"
#include "game/levelobjects/models/mobs/PlasmaGunModel.h"
#include "game/levelobjects/models/mobs/PressModel.h"
#include "game/levelobjects/models/mobs/SpringModel.h"

namespace Assets::Scripts {

// A new mob model needs both its include above and a call here, or this function leaves it out of
// the table. The using directive stays inside the body, so the short names do not spread to the
// rest of the namespace.
void DeclareMobs(ClassTable& table) {
    using namespace LevelObjects::Models::Mobs;
    GarbageBriquetteModel::Declare(table);
    MagnetModel::Declare(table);
    SpringModel::Declare(table);
    BallLightingModel::Declare(table);
    LaserModel::Declare(table);
    CableModel::Declare(table);
    PlasmaGunModel::Declare(table);
    ArresterModel::Declare(table);
    EyesModel::Declare(table);
    PressModel::Declare(table);
    ActuatorModel::Declare(table);
    FatBotModel::Declare(table);
    FakeFatBotModel::Declare(table);
    CopterModel::Declare(table);
    CockroachModel::Declare(table);
    CleanerModel::Declare(table);
    CoilModel::Declare(table);
    CrusherModel::Declare(table);
    GaussModel::Declare(table);
}

} // namespace Assets::Scripts
