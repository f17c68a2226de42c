#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

#include <vector>

namespace Host {
class MeshRenderer;
class ParticleSystem;
class SkinnedMeshRenderer;
}

namespace Assets::Scripts::Effects {

// Outlines an object that refused a girder block: one track per mesh under the target, skinned meshes first,
// the particle budget shared among the tracks bound.
class BlockSetEffect : public Host::SceneComponent {
public:
    static constexpr int ParticlesCount = 60;

    // Template-set; each with at least one timed emission entry.
    std::vector<Host::ParticleSystem*> TrackEffects;

    void Activate(Host::SceneObject* target);

    const Host::SceneObject* Target() const { return mTarget; }
    int Activations() const { return mActivations; }
    // Of the last activation.
    int TracksBound() const { return mTracksBound; }
    int TrackCount() const { return mTrackCount; }
    int TracksPlaying() const;

    static void Declare(ClassTable& table);

private:
    // Kept across activations so that an outline makes no new lists.
    std::vector<Host::SkinnedMeshRenderer*> mSkinnedRenderers;
    std::vector<Host::MeshRenderer*> mMeshRenderers;
    const Host::SceneObject* mTarget = nullptr;
    int mActivations = 0;
    int mTracksBound = 0;
    int mTrackCount = 0;
};

} // namespace Assets::Scripts::Effects
