#include "game/levelobjects/views/FermaView.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/SplittingOfMatterEffect.h"
#include "game/levelobjects/models/common/DamageSourceInfo.h"
#include "game/levelobjects/models/static/ferma/FermaModel.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Views {

void FermaView::OnManagedEnable() {
    OnManagedDisable();
    if (Model != nullptr)
        mStateChanged = Model->OnStateChanged.Subscribe(
            [this](Models::Static::HealthState state, const Models::Common::DamageSourceInfo& damage) {
                Model_OnStateChanged(state, damage);
            });
    if (SplittingCreationEnable && SplittingOfMatterDestruction != nullptr)
        SplittingOfMatterDestruction->Activate(true);
}

void FermaView::OnManagedDisable() {
    mStateChanged.Reset();
}

void FermaView::Model_OnStateChanged(Models::Static::HealthState state,
                                     const Models::Common::DamageSourceInfo& damage) {
    if (state != Models::Static::HealthState::Destroying) return;
    if (damage.DamageType == Models::Common::DamageType::FermaGun && SplittingOfMatterDestruction != nullptr)
        SplittingOfMatterDestruction->Activate(false);
}

void FermaView::Declare(ClassTable& table) {
    table.Class<FermaView>("FermaView")
        .Field("Model", &FermaView::Model)
        .Field("SplittingOfMatterDestruction", &FermaView::SplittingOfMatterDestruction)
        .Field("SplittingCreationEnable", &FermaView::SplittingCreationEnable);
}

} // namespace Assets::Scripts::LevelObjects::Views
