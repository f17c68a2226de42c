/*
 * Hands one mesh renderer's baked light to the listed ones, skipping empty entries. Index and
 * scale-offset must be copied together: the first picks the light map, the second the region
 * within it.
 */
#include "game/effects/LightmapSettingsCopy.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/render/MeshRenderer.h"

namespace Assets::Scripts::Effects {

void LightmapSettingsCopy::CopyFrom(const Host::MeshRenderer& source) {
    for (Host::MeshRenderer* renderer : Renderers) {
        if (renderer == nullptr) continue;
        renderer->lightmapIndex = source.lightmapIndex;
        renderer->lightmapScaleOffset = source.lightmapScaleOffset;
    }
}

void LightmapSettingsCopy::Declare(ClassTable& table) {
    table.Class<LightmapSettingsCopy>("LightmapSettingsCopy").Field("Renderers", &LightmapSettingsCopy::Renderers);
}

} // namespace Assets::Scripts::Effects
