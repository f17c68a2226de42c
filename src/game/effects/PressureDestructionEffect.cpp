#include "game/effects/PressureDestructionEffect.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "game/levelobjects/models/common/PhysicalModel.h"
#include "nodus/physics/PxBody.h"

namespace Assets::Scripts::Effects {

void PressureDestructionEffect::Activate(Nodus::Axis2 axis,
                                         LevelObjects::Models::Common::PhysicalModel& model) {
    if (mModel != nullptr || model.Body() == nullptr) return;
    mModel = &model;
    mAxis = axis;
    mBounds = model.Body()->LocalBounds();
    mStep = 0;
}

void PressureDestructionEffect::ManagedFixedUpdate() {
    if (mModel == nullptr) return;
    if (mModel->Body() == nullptr) {
        mModel = nullptr;
        return;
    }
    ++mStep;
    if (mStep >= Steps) {
        LevelObjects::Models::Common::PhysicalModel* model = mModel;
        mModel = nullptr;
        model->ManualDestroyBody();
        return;
    }
    const float left = static_cast<float>(Steps - mStep) / static_cast<float>(Steps);
    Nodus::Bounds2f box = mBounds;
    if (mAxis == Nodus::Axis2::Y) {
        box.MaxY = box.MinY + mBounds.Height() * left;
    } else {
        const float middle = (mBounds.MinX + mBounds.MaxX) * 0.5f;
        const float half = mBounds.Width() * 0.5f * left;
        box.MinX = middle - half;
        box.MaxX = middle + half;
    }
    mModel->SetLocalBounds(box);
}

void PressureDestructionEffect::Declare(ClassTable& table) {
    table.Class<PressureDestructionEffect>("PressureDestructionEffect");
}

void PressureDestructionEffectView::Declare(ClassTable& table) {
    table.Class<PressureDestructionEffectView>("PressureDestructionEffectView")
        .Field("Model", &PressureDestructionEffectView::Model)
        .Field("ScaleRoot", &PressureDestructionEffectView::ScaleRoot)
        .Field("ModelRoot", &PressureDestructionEffectView::ModelRoot)
        .Field("FragmentsFromExplosionEffect", &PressureDestructionEffectView::FragmentsFromExplosionEffect);
}

} // namespace Assets::Scripts::Effects
