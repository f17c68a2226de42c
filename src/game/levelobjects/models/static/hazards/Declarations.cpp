/*
 * Gathers the Declare calls of eight static hazard models in one function, so a single call enters
 * them all in the caller's class table.
 */
#include "game/core/GameClasses.h"

#include "game/levelobjects/models/static/hazards/AcidModel.h"
#include "game/levelobjects/models/static/hazards/ArmatureModel.h"
#include "game/levelobjects/models/static/hazards/BurnerModel.h"
#include "game/levelobjects/models/static/hazards/ChopperModel.h"
#include "game/levelobjects/models/static/hazards/DamagedWiresModel.h"
#include "game/levelobjects/models/static/hazards/GroundingModel.h"
#include "game/levelobjects/models/static/hazards/RadiationSteamModel.h"
#include "game/levelobjects/models/static/hazards/RadiationSubstanceModel.h"

namespace Assets::Scripts {

void DeclareStaticHazards(ClassTable& table) {
    using namespace LevelObjects::Models::Static;
    // A model's Declare is static and runs only when called, so a new hazard class needs its own
    // line here to reach the table through this function.
    AcidModel::Declare(table);
    ArmatureModel::Declare(table);
    BurnerModel::Declare(table);
    ChopperModel::Declare(table);
    DamagedWiresModel::Declare(table);
    RadiationSteamModel::Declare(table);
    RadiationSubstanceModel::Declare(table);
    GroundingModel::Declare(table);
}

} // namespace Assets::Scripts
