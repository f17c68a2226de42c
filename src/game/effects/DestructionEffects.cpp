/*
 * Holds the small entry points of several destruction looks. Most Activate calls here just record
 * what they were given, while the fragments effect turns its call into particle playback, either
 * directly or through a routine that waits first. Both of its paths end in StartNow, so the
 * started flag and the playback change together.
 */
#include "game/effects/DestructionEffects.h"

#include "game/common/classes/ClassTable.h"
#include "host/core/Routine.h"
#include "host/core/SceneObject.h"
#include "host/particles/ParticleSystem.h"

#include <vector>

namespace Assets::Scripts::Effects {

void DissolveDestructionEffect::Activate(const Nodus::Vector2f& point) {
    mActive = true;
    mPoint = point;
}

void DissolveDestructionEffect::Declare(ClassTable& table) {
    table.Class<DissolveDestructionEffect>("DissolveDestructionEffect");
}

void MeltingDestructionEffect::Activate(const Nodus::Vector2f& point) {
    mActive = true;
    mPoint = point;
}

void MeltingDestructionEffect::Declare(ClassTable& table) {
    table.Class<MeltingDestructionEffect>("MeltingDestructionEffect");
}

void FragmentsFromExplosionEffect::Activate(float delay) {
    // A zero or negative delay plays within this call; a positive one returns at once and
    // StartAfter plays later.
    if (delay <= 0.0f) StartNow();
    else StartRoutine(StartAfter(delay));
}

Host::Routine FragmentsFromExplosionEffect::StartAfter(float delay) {
    co_await Host::WaitForSeconds{delay};
    StartNow();
}

void FragmentsFromExplosionEffect::StartNow() {
    mStarted = true;
    std::vector<Host::ParticleSystem*> systems;
    sceneObject().GetComponentsInChildren(systems);
    // The search has already gathered the children's systems, so each is played without its own
    // children.
    for (Host::ParticleSystem* system : systems) system->Play(false);
}

void FragmentsFromExplosionEffect::Declare(ClassTable& table) {
    table.Class<FragmentsFromExplosionEffect>("FragmentsFromExplosionEffect");
}

void SkinFallDestructionEffect::Activate(Host::SceneObject& rootObject, float length) {
    ++mActivations;
    // Only the address of the root is kept here, not a copy of the object.
    mRoot = &rootObject;
    mLength = length;
}

void VirusDestructionEffect::Declare(ClassTable& table) {
    table.Class<VirusDestructionEffect>("VirusDestructionEffect");
}

void ElectricityDestructionEffect::Declare(ClassTable& table) {
    table.Class<ElectricityDestructionEffect>("ElectricityDestructionEffect");
}

} // namespace Assets::Scripts::Effects
