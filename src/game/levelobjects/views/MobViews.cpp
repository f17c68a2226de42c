#include "game/levelobjects/views/MobViews.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/bullets/AcidBulletModel.h"
#include "game/levelobjects/models/bullets/GaussBulletModel.h"
#include "game/levelobjects/models/bullets/LaserRayModel.h"
#include "game/levelobjects/models/mobs/EyesModel.h"
#include "game/levelobjects/models/mobs/GarbageBriquetteModel.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Views {

void GarbageBriquetteView::Declare(ClassTable& table) {
    table.Class<GarbageBriquetteView>("GarbageBriquetteView").Field("Model", &GarbageBriquetteView::Model);
}

void GaussBulletView::Declare(ClassTable& table) {
    table.Class<GaussBulletView>("GaussBulletView").Field("Model", &GaussBulletView::Model);
}

void AcidBulletView::Declare(ClassTable& table) {
    table.Class<AcidBulletView>("AcidBulletView").Field("Model", &AcidBulletView::Model);
}

void LaserRayView::Declare(ClassTable& table) {
    table.Class<LaserRayView>("LaserRayView").Field("Model", &LaserRayView::Model);
}

void EyesView::Declare(ClassTable& table) {
    table.Class<EyesView>("EyesView").Field("Model", &EyesView::Model);
}

} // namespace Assets::Scripts::LevelObjects::Views
