#include "host/render/SkinnedMeshRenderer.h"

#include "host/content/ClassTableFields.h"
#include "host/render/Mesh.h"

namespace Host {

void SkinnedMeshRenderer::Declare(ClassTable& table) {
    table.Class<SkinnedMeshRenderer, Renderer>("SkinnedMeshRenderer")
        .Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh);
}

} // namespace Host
