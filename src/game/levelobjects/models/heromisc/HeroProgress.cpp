#include "game/levelobjects/models/heromisc/HeroProgress.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

void HeroProgress::Declare(ClassTable& table) {
    table.Class<HeroProgress>("HeroProgress").Field("Model", &HeroProgress::Model);
}

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
