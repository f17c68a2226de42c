#pragma once

#include "host/core/Fwd.h"
#include "host/render/Renderer.h"

namespace Host {

// Draws the mesh of its object's mesh filter.
class MeshRenderer : public Renderer {
public:
    static void Declare(ClassTable& table);
};

} // namespace Host
