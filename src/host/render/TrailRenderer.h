#pragma once

#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "host/render/Renderer.h"

namespace Host {

// Draws a ribbon behind its moving object.
class TrailRenderer : public Renderer {
public:
    // Seconds a point of the trail lasts.
    float time = 5.0f;
    float widthMultiplier = 1.0f;
    bool emitting = true;
    Color startColor = Color::white();
    Color endColor = Color::white();

    static void Declare(ClassTable& table);
};

} // namespace Host
