#include "game/levelobjects/views/MobViews.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/bullets/AcidBulletModel.h"
#include "game/levelobjects/models/bullets/GaussBulletModel.h"
#include "game/levelobjects/models/mobs/CoilModel.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/mobs/BallLightingModel.h"
#include "game/levelobjects/models/mobs/GarbageBriquetteModel.h"
#include "game/levelobjects/models/mobs/SpringModel.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Views {

void GarbageBriquetteView::Declare(ClassTable& table) {
    table.Class<GarbageBriquetteView>("GarbageBriquetteView").Field("Model", &GarbageBriquetteView::Model);
}

void CoilView::Declare(ClassTable& table) {
    table.Class<CoilView>("CoilView").Field("Model", &CoilView::Model);
}

void GaussBulletView::Declare(ClassTable& table) {
    table.Class<GaussBulletView>("GaussBulletView").Field("Model", &GaussBulletView::Model);
}

void AcidBulletView::Declare(ClassTable& table) {
    table.Class<AcidBulletView>("AcidBulletView").Field("Model", &AcidBulletView::Model);
}

void BallLightingView::Declare(ClassTable& table) {
    table.Class<BallLightingView>("BallLightingView").Field("Model", &BallLightingView::Model);
}

SpringView::SpringView() = default;

SpringView::~SpringView() = default;

void SpringView::OnManagedEnable() {
    if (Model == nullptr || Model->Machine() == nullptr) return;
    Core::Gameplay::LevelWorld* world = Model->World();
    if (world == nullptr || world->SmScene() == nullptr) return;
    mMachine = world->SmScene()->GetMachine(*this, *Model);
}

void SpringView::OnManagedDisable() {
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
}

void SpringView::Declare(ClassTable& table) {
    table.Class<SpringView>("SpringView").Field("Model", &SpringView::Model);
}

} // namespace Assets::Scripts::LevelObjects::Views
