#pragma once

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

    static void Declare(ClassTable& table);
};

} // namespace Host
