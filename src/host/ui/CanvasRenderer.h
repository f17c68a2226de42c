#pragma once

#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

namespace Host {

// Draws the graphic of its interface element on the canvas, with the interface shaders. Headless, it draws
// nothing; components that feed those shaders name it as their target.
class CanvasRenderer : public SceneComponent {
public:
    static void Declare(ClassTable& table);
};

} // namespace Host
