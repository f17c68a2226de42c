/*
 * Declares the renderer to the class table with Renderer as its base, adding no fields.
 */
#include "host/particles/ParticleSystemRenderer.h"

#include "host/content/ClassTable.h"

namespace Host {

void ParticleSystemRenderer::Declare(ClassTable& table) {
    table.Class<ParticleSystemRenderer, Renderer>("ParticleSystemRenderer");
}

} // namespace Host
