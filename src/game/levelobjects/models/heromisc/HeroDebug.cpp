#include "game/levelobjects/models/heromisc/HeroDebug.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

void HeroDebug::Declare(ClassTable& table) {
    table.Class<HeroDebug>("HeroDebug").Field("Model", &HeroDebug::Model);
}

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
