/*
 * Enters six lamp and light classes in the class table through one call, handing the same table to
 * each class's Declare. The short names resolve through the using directive inside the function.
 */
#include "game/core/GameClasses.h"

#include "game/levelobjects/models/static/lamps/LampModel.h"
#include "game/levelobjects/models/static/lamps/LightSpotModel.h"
#include "game/levelobjects/models/static/lamps/PhysicalLampModels.h"
#include "game/levelobjects/models/static/lamps/PropsLampModel.h"

namespace Assets::Scripts {

void DeclareStaticLamps(ClassTable& table) {
    using namespace LevelObjects::Models::Static;
    LampModel::Declare(table);
    LightSpotModel::Declare(table);
    PropsLampModel::Declare(table);
    PhysicalLampModel::Declare(table);
    LampBellModel::Declare(table);
    LampLineModel::Declare(table);
}

} // namespace Assets::Scripts
