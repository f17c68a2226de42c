#pragma once

#include "host/core/Fwd.h"
#include "host/render/Renderer.h"

namespace Host {

// Draws the particles of its object's particle system with its material.
class ParticleSystemRenderer : public Renderer {
public:
    static void Declare(ClassTable& table);
};

} // namespace Host
