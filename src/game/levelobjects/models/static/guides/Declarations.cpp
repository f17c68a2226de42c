/*
 * Enters the track guides and the compensator in the caller's class table. The five platform
 * guides come first, then the four saw guides, which have no trap among them, and CompensatorModel
 * last.
 */
#include "game/core/GameClasses.h"

#include "game/levelobjects/models/static/guides/CompensatorModel.h"
#include "game/levelobjects/models/static/guides/PlatformGuides.h"
#include "game/levelobjects/models/static/guides/SawGuides.h"

namespace Assets::Scripts {

void DeclareStaticGuides(ClassTable& table) {
    using namespace LevelObjects::Models::Static;
    StraightGuideOfPlatform::Declare(table);
    AngleGuideOfPlatform::Declare(table);
    CruciformGuideOfPlatform::Declare(table);
    TerminatingGuideOfPlatform::Declare(table);
    TrapGuideOfPlatform::Declare(table);
    StraightGuideOfSaw::Declare(table);
    AngleGuideOfSaw::Declare(table);
    CruciformGuideOfSaw::Declare(table);
    TerminatingGuideOfSaw::Declare(table);
    CompensatorModel::Declare(table);
}

} // namespace Assets::Scripts
