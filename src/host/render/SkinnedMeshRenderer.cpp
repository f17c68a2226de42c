/*
 * Answers localBounds from the box that was set, or else from the mesh, and declares sharedMesh to
 * the class table.
 */
#include "host/render/SkinnedMeshRenderer.h"

#include "host/content/ClassTableFields.h"
#include "host/render/Mesh.h"

namespace Host {

Bounds SkinnedMeshRenderer::localBounds() const {
    // The flag decides, not the box's value, so even a default box wins once set.
    if (mLocalBoundsSet) return mLocalBounds;
    return sharedMesh != nullptr ? sharedMesh->bounds() : Bounds{};
}

void SkinnedMeshRenderer::SetLocalBounds(const Bounds& bounds) {
    mLocalBounds = bounds;
    mLocalBoundsSet = true;
}

void SkinnedMeshRenderer::Declare(ClassTable& table) {
    table.Class<SkinnedMeshRenderer, Renderer>("SkinnedMeshRenderer")
        .Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh);
}

} // namespace Host
