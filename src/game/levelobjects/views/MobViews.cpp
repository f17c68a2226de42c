/*
 * Ties a spring view to its model's state machine: enabling asks the world's scene for a handle,
 * and disabling disposes of it and clears it.
 */
#include "game/levelobjects/views/MobViews.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/mobs/SpringModel.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Views {

SpringView::SpringView() = default;

// Defined here because the unique_ptr member needs ISmMachine to be a complete type to delete it.
SpringView::~SpringView() = default;

void SpringView::OnManagedEnable() {
    if (Model == nullptr || Model->Machine() == nullptr) return;
    Core::Gameplay::LevelWorld* world = Model->World();
    if (world == nullptr || world->SmScene() == nullptr) return;
    mMachine = world->SmScene()->GetMachine(*this, *Model);
}

void SpringView::OnManagedDisable() {
    // Without a handle there is nothing to dispose, so disabling twice is harmless.
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
}

void SpringView::Declare(ClassTable& table) {
    table.Class<SpringView>("SpringView").Field("Model", &SpringView::Model);
}

} // namespace Assets::Scripts::LevelObjects::Views
