#pragma once

#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

namespace Host {

// Draws the graphic of its interface element on the canvas, with the interface shaders. Headless, it draws
// nothing; components that feed those shaders name it as their target.
class CanvasRenderer : public SceneComponent {
public:
    // The tint the element is drawn with, on top of its graphic's own colour.
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // The material it draws with; none before its graphic gave it one.
    Material* material = nullptr;

    static void Declare(ClassTable& table);
};

} // namespace Host
