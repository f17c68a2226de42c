/*
 * Copies each rendered camera image to its destination through the effect material, which is
 * registered as a field of the class.
 */
#include "game/core/common/ScreenBlur.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/render/Graphics.h"
#include "host/render/Material.h"
#include "host/render/RenderTexture.h"

namespace Assets::Scripts::Core {

void ScreenBlur::OnRenderImage(Host::RenderTexture& source, Host::RenderTexture* destination) {
    // The destination pointer is handed on unchanged, without a check here.
    Host::Graphics::Blit(&source, destination, EffectMaterial);
}

void ScreenBlur::Declare(ClassTable& table) {
    table.Class<ScreenBlur>("ScreenBlur").Field("EffectMaterial", &ScreenBlur::EffectMaterial);
}

} // namespace Assets::Scripts::Core
