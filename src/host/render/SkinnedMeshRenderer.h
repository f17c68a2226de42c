#pragma once

#include "host/core/Fwd.h"
#include "host/render/Renderer.h"

namespace Host {

class Mesh;

// Draws a mesh bent by the bones of its object's hierarchy (headless: no bones, only the mesh).
class SkinnedMeshRenderer : public Renderer {
public:
    Mesh* sharedMesh = nullptr;

    static void Declare(ClassTable& table);
};

} // namespace Host
