#include "game/core/GameClasses.h"

#include "game/levelobjects/views/GroundAround.h"
#include "game/levelobjects/views/HeroView.h"

namespace Assets::Scripts {

void DeclareViews(ClassTable& table) {
    LevelObjects::Views::GroundAround::Declare(table);
    LevelObjects::Views::HeroView::Declare(table);
}

} // namespace Assets::Scripts
