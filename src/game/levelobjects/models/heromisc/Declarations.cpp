/*
 * Passes one class table to the Declare function of eight hero classes, each of which registers
 * itself there. The function holds no state of its own and runs the calls in the order written.
 */
#include "game/core/GameClasses.h"

#include "game/levelobjects/models/heromisc/FakeHeroModel.h"
#include "game/levelobjects/models/heromisc/GunChargerModel.h"
#include "game/levelobjects/models/heromisc/HeroDebug.h"
#include "game/levelobjects/models/heromisc/HeroInputController.h"
#include "game/levelobjects/models/heromisc/HeroInteraction.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/heromisc/HeroProgress.h"
#include "game/levelobjects/models/heromisc/HeroWeaponLogic.h"

namespace Assets::Scripts {

// A further class of this group needs both its header above and a line here, since nothing in this
// function finds classes by itself.
void DeclareHeroMisc(ClassTable& table) {
    LevelObjects::Models::HeroMisc::HeroModel::Declare(table);
    LevelObjects::Models::HeroMisc::HeroInputController::Declare(table);
    LevelObjects::Models::HeroMisc::HeroInteraction::Declare(table);
    LevelObjects::Models::HeroMisc::HeroProgress::Declare(table);
    LevelObjects::Models::HeroMisc::HeroDebug::Declare(table);
    LevelObjects::Models::HeroMisc::FakeHeroModel::Declare(table);
    LevelObjects::Models::HeroMisc::GunChargerModel::Declare(table);
    LevelObjects::Models::HeroMisc::HeroWeaponLogic::Declare(table);
}

} // namespace Assets::Scripts
