#pragma once

#include "host/core/Bounds.h"
#include "host/core/Fwd.h"
#include "host/render/Renderer.h"

namespace Host {

class Mesh;

// Draws a mesh bent by the bones of its object's hierarchy (headless: no bones, only the mesh).
class SkinnedMeshRenderer : public Renderer {
public:
    Mesh* sharedMesh = nullptr;

    // The box, in its own frame, outside of which it is culled: its mesh's bounds until one is set.
    Bounds localBounds() const;
    void SetLocalBounds(const Bounds& bounds);

    static void Declare(ClassTable& table);

private:
    Bounds mLocalBounds;
    bool mLocalBoundsSet = false;
};

} // namespace Host
