#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

namespace Host {
class ParticleSystem;
}

namespace Assets::Scripts::Effects {

// Outlines an object that refused a girder block: its particles play over the target's meshes.
class BlockSetEffect : public Host::SceneComponent {
public:
    // Template-set.
    Host::ParticleSystem* Particles = nullptr;

    void Activate(Host::SceneObject* target);

    const Host::SceneObject* Target() const { return mTarget; }
    // The meshes under the target when it was outlined last.
    int OutlinedMeshes() const { return mOutlinedMeshes; }
    int Activations() const { return mActivations; }

    static void Declare(ClassTable& table);

private:
    const Host::SceneObject* mTarget = nullptr;
    int mOutlinedMeshes = 0;
    int mActivations = 0;
};

} // namespace Assets::Scripts::Effects
