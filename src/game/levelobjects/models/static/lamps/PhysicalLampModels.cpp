/*
 * Declares the lamp and the two lamp fittings to the class table and lets the lamp's colour group
 * or random seed be changed at run time.
 */
#include "game/levelobjects/models/static/lamps/PhysicalLampModels.h"

#include "game/common/classes/ClassTable.h"
#include "game/utils/RandomRange.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

void PhysicalLampModel::SetColorGroup(Core::Gameplay::LampColorGroup group) {
    // The value is stored before the rebuild, so whatever RebuildDependencies renews can already
    // read it.
    mColorGroup = group;
    RebuildDependencies();
}

void PhysicalLampModel::SetRandomColorSeed() {
    mColorSeed = Utils::RandomValue();
    RebuildDependencies();
}

void PhysicalLampModel::Declare(ClassTable& table) {
    table.Class<PhysicalLampModel, Common::PhysicalModel>("PhysicalLampModel")
        .Field("mColorGroup", &PhysicalLampModel::mColorGroup)
        .Field("mColorSeed", &PhysicalLampModel::mColorSeed);
}

void LampBellModel::Declare(ClassTable& table) {
    // The table names PhysicalModel as the base and leaves out the LampFitting template in
    // between.
    table.Class<LampBellModel, Common::PhysicalModel>("LampBellModel");
}

void LampLineModel::Declare(ClassTable& table) {
    table.Class<LampLineModel, Common::PhysicalModel>("LampLineModel");
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
