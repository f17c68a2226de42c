#pragma once

#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

#include <cstdint>

namespace Host {

class Camera;

enum class RenderMode : std::int32_t { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of an interface: objects below it are laid out and drawn as interface elements, over the screen
// or, in ScreenSpaceCamera mode, by its camera.
class Canvas : public SceneComponent {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // The camera that draws it in ScreenSpaceCamera mode.
    Camera* worldCamera = nullptr;

    static void Declare(ClassTable& table);
};

} // namespace Host
