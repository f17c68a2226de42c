#include "game/effects/CommonMaterialPropertyBlock.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/render/Renderer.h"

namespace Assets::Scripts::Effects {

void CommonMaterialPropertyBlock::Set(std::string_view name, const Host::Color& color, bool applyNow) {
    mBlock.SetColor(name, color);
    if (applyNow) Apply();
}

void CommonMaterialPropertyBlock::Apply() {
    if (Renderers.empty()) sceneObject().GetComponentsInChildren(Renderers, true);
    for (Host::Renderer* renderer : Renderers)
        if (renderer != nullptr) renderer->SetPropertyBlock(mBlock);
}

void CommonMaterialPropertyBlock::Declare(ClassTable& table) {
    table.Class<CommonMaterialPropertyBlock>("CommonMaterialPropertyBlock")
        .Field("Renderers", &CommonMaterialPropertyBlock::Renderers);
}

} // namespace Assets::Scripts::Effects
