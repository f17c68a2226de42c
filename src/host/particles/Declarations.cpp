/*
 * Registers the particle system and its renderer with the class table, each through its own
 * Declare.
 */
#include "host/content/HostClasses.h"

#include "host/particles/ParticleSystem.h"
#include "host/particles/ParticleSystemRenderer.h"

namespace Host {

void DeclareParticles(ClassTable& table) {
    ParticleSystem::Declare(table);
    ParticleSystemRenderer::Declare(table);
}

} // namespace Host
