#include "game/core/GameClasses.h"

#include "game/levelobjects/views/GroundAround.h"
#include "game/levelobjects/views/HeroView.h"
#include "game/levelobjects/views/ObserverViews.h"
#include "game/levelobjects/views/PortalViews.h"
#include "game/levelobjects/views/SecretView.h"

namespace Assets::Scripts {

void DeclareViews(ClassTable& table) {
    LevelObjects::Views::GroundAround::Declare(table);
    LevelObjects::Views::HeroView::Declare(table);
    LevelObjects::Views::Gate1View::Declare(table);
    LevelObjects::Views::Gate2View::Declare(table);
    LevelObjects::Views::MegaDoorView::Declare(table);
    LevelObjects::Views::TunnelDoorView::Declare(table);
    LevelObjects::Views::SecretView::Declare(table);
    LevelObjects::Views::ObserverFrontView::Declare(table);
    LevelObjects::Views::ObserverSideView::Declare(table);
}

} // namespace Assets::Scripts
