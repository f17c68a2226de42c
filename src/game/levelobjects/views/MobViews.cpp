#include "game/levelobjects/views/MobViews.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/bullets/GaussBulletModel.h"
#include "game/levelobjects/models/mobs/CleanerModel.h"
#include "game/levelobjects/models/mobs/CoilModel.h"
#include "game/levelobjects/models/mobs/EyesModel.h"
#include "game/levelobjects/models/mobs/GarbageBriquetteModel.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Views {

void GarbageBriquetteView::Declare(ClassTable& table) {
    table.Class<GarbageBriquetteView>("GarbageBriquetteView").Field("Model", &GarbageBriquetteView::Model);
}

void CleanerView::Declare(ClassTable& table) {
    table.Class<CleanerView>("CleanerView").Field("Model", &CleanerView::Model);
}

void CoilView::Declare(ClassTable& table) {
    table.Class<CoilView>("CoilView").Field("Model", &CoilView::Model);
}

void GaussBulletView::Declare(ClassTable& table) {
    table.Class<GaussBulletView>("GaussBulletView").Field("Model", &GaussBulletView::Model);
}

void EyesView::Declare(ClassTable& table) {
    table.Class<EyesView>("EyesView").Field("Model", &EyesView::Model);
}

} // namespace Assets::Scripts::LevelObjects::Views
