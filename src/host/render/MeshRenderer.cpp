/*
 * Registers MeshRenderer with Renderer as its base, adding no fields.
 */
#include "host/render/MeshRenderer.h"

#include "host/content/ClassTable.h"

namespace Host {

void MeshRenderer::Declare(ClassTable& table) {
    table.Class<MeshRenderer, Renderer>("MeshRenderer");
}

} // namespace Host
