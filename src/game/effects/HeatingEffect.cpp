#include "game/effects/HeatingEffect.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/render/MaterialPropertyBlock.h"
#include "host/render/Renderer.h"

namespace Assets::Scripts::Effects {

void HeatingEffect::ManualAwake() {
    if (Renderers.empty()) sceneObject().GetComponentsInChildren(Renderers, true);
    mHeating = 0.0f;
}

void HeatingEffect::ManualUpdate(float heating) {
    mHeating = heating;
    for (Host::Renderer* renderer : Renderers) {
        if (renderer == nullptr) continue;
        renderer->GetPropertyBlock(mScratch);
        mScratch.SetFloat("_Heating", heating);
        renderer->SetPropertyBlock(mScratch);
    }
}

void HeatingEffect::Declare(ClassTable& table) {
    table.Class<HeatingEffect>("HeatingEffect").Field("Renderers", &HeatingEffect::Renderers);
}

} // namespace Assets::Scripts::Effects
