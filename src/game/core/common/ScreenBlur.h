#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "host/render/Camera.h"

namespace Assets::Scripts::Core {

// A full-screen filter on its camera: each image the camera renders reaches its destination through the
// effect material, in one pass.
class ScreenBlur : public Host::SceneComponent, public Host::IRenderImage {
public:
    // Authored.
    Host::Material* EffectMaterial = nullptr;

    void OnRenderImage(Host::RenderTexture& source, Host::RenderTexture* destination) override;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core
