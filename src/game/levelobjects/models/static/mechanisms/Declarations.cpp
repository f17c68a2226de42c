/*
 * Registers the static mechanism models in the class table by calling the Declare method of each
 * one. It holds no data of its own.
 */
#include "game/core/GameClasses.h"

#include "game/levelobjects/models/static/mechanisms/CraneModel.h"
#include "game/levelobjects/models/static/mechanisms/MovePlatformModels.h"
#include "game/levelobjects/models/static/mechanisms/SawModel.h"
#include "game/levelobjects/models/static/mechanisms/SpawnerModel.h"
#include "game/levelobjects/models/static/mechanisms/FanModel.h"
#include "game/levelobjects/models/static/mechanisms/JumperModel.h"
#include "game/levelobjects/models/static/mechanisms/TransporterModel.h"
#include "game/levelobjects/models/static/mechanisms/TurnLedgeModel.h"
#include "game/levelobjects/models/static/mechanisms/WelderModel.h"

namespace Assets::Scripts {

void DeclareStaticMechanisms(ClassTable& table) {
    using namespace LevelObjects::Models::Static;
    // A new mechanism needs its own call here as well as its Declare method; without the call this
    // function leaves it out of the table.
    JumperModel::Declare(table);
    CraneModel::Declare(table);
    SawModel::Declare(table);
    // The moving platforms have a call each, though only MovePlatformModels.h is included for
    // them.
    MovePlatformModel::Declare(table);
    AerialPlatformModel::Declare(table);
    RailsPlatformModel::Declare(table);
    RocketPlatformModel::Declare(table);
    InclinedPlatformModel::Declare(table);
    TurnLedgeModel::Declare(table);
    FanModel::Declare(table);
    TransporterModel::Declare(table);
    WelderModel::Declare(table);
    SpawnerModel::Declare(table);
}

} // namespace Assets::Scripts
