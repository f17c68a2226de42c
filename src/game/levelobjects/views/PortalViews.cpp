#include "game/levelobjects/views/PortalViews.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/portals/GateModels.h"
#include "game/levelobjects/models/portals/SideOpeningDoorModels.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Views {

using Models::Portals::PortalStates;

void PortalStrokeView::Follow(const Models::Portals::PortalModel* model) {
    if (model == nullptr) return;
    if (model->State() == PortalStates::Opening || model->State() == PortalStates::Closing)
        mStroke = 1.0f - model->ClosedStateNv();
}

void Gate1View::ManagedFixedUpdate() {
    Follow(Model);
}

void Gate1View::Declare(ClassTable& table) {
    table.Class<Gate1View>("Gate1View").Field("Model", &Gate1View::Model);
}

void Gate2View::ManagedFixedUpdate() {
    Follow(Model);
}

void Gate2View::Declare(ClassTable& table) {
    table.Class<Gate2View>("Gate2View").Field("Model", &Gate2View::Model);
}

void MegaDoorView::ManagedUpdate() {
    Follow(Model);
}

void MegaDoorView::Declare(ClassTable& table) {
    table.Class<MegaDoorView>("MegaDoorView").Field("Model", &MegaDoorView::Model);
}

void TunnelDoorView::ManagedUpdate() {
    Follow(Model);
}

void TunnelDoorView::Declare(ClassTable& table) {
    table.Class<TunnelDoorView>("TunnelDoorView").Field("Model", &TunnelDoorView::Model);
}

} // namespace Assets::Scripts::LevelObjects::Views
