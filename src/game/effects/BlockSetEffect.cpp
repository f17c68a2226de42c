/*
 * Lays particle tracks over the meshes of a target: renderers found under it become the emission
 * shapes of the tracks, one each while tracks last, and a fixed number of particles is split among
 * them. Activate gathers the renderers, Bind hands them out from a running index, and the tracks
 * below the final index play while the rest stop.
 */
#include "game/effects/BlockSetEffect.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/particles/ParticleSystem.h"
#include "host/render/MeshRenderer.h"
#include "host/render/SkinnedMeshRenderer.h"
#include "host/core/SceneObservers.h"

#include <type_traits>
#include <vector>

namespace Assets::Scripts::Effects {

namespace BlockSetEffectBinding {

// Points the tracks from bound on at the renderers, one each, while tracks are left; the tracks then bound.
template <class R>
std::size_t Bind(const std::vector<Host::ParticleSystem*>& tracks, const std::vector<R*>& renderers,
                 std::size_t bound) {
    for (R* renderer : renderers) {
        if (bound >= tracks.size()) break;
        // A null entry is passed over but still uses up its renderer and its index, so later
        // tracks keep their places.
        if (Host::ParticleSystem* track = tracks[bound]) {
            track->shapeEnabled = true;
            // The branch must be chosen at compile time, because the renderer's type fits only one
            // of the two shape fields.
            if constexpr (std::is_same_v<R, Host::SkinnedMeshRenderer>) {
                track->shapeType = Host::ParticleSystemShapeType::SkinnedMeshRenderer;
                track->shapeSkinnedMeshRenderer = renderer;
            } else {
                track->shapeType = Host::ParticleSystemShapeType::MeshRenderer;
                track->shapeMeshRenderer = renderer;
            }
        }
        ++bound;
    }
    return bound;
}

} // namespace BlockSetEffectBinding

void BlockSetEffect::Activate(Host::SceneObject* target) {
    if (target == nullptr) return;
    ++mActivations;
    Host::SceneObservers::TellActivated(*this);
    mTarget = target;
    target->GetComponentsInChildren(mSkinnedRenderers);
    target->GetComponentsInChildren(mMeshRenderers);
    const std::size_t tracks = TrackEffects.size();
    std::size_t bound = BlockSetEffectBinding::Bind(TrackEffects, mSkinnedRenderers, 0);
    // Goes on where the skinned meshes ended. With 4 tracks, 2 skinned and 3 plain meshes, the
    // skinned ones take tracks 0 and 1, the plain ones 2 and 3, and the last plain mesh gets none.
    bound = BlockSetEffectBinding::Bind(TrackEffects, mMeshRenderers, bound);
    mTracksBound = static_cast<int>(bound);
    // Keeps the division below from a zero divisor.
    if (bound == 0) return;
    // Integer division drops the remainder: 7 tracks get 60 / 7 = 8 particles each, 56 in all.
    mTrackCount = ParticlesCount / mTracksBound;
    for (std::size_t i = 0; i < tracks; ++i) {
        Host::ParticleSystem* track = TrackEffects[i];
        if (track == nullptr) continue;
        if (!track->bursts.empty()) track->bursts.front().count = Host::MinMaxCurve(static_cast<float>(mTrackCount));
        if (i < bound)
            track->Play();
        else
            track->Stop();
    }
}

// Asks the tracks at the time of the call, whereas TracksBound keeps the figure of the last
// activation.
int BlockSetEffect::TracksPlaying() const {
    int playing = 0;
    for (const Host::ParticleSystem* track : TrackEffects)
        if (track != nullptr && track->isPlaying()) ++playing;
    return playing;
}

void BlockSetEffect::Declare(ClassTable& table) {
    table.Class<BlockSetEffect>("BlockSetEffect").Field("TrackEffects", &BlockSetEffect::TrackEffects);
}

} // namespace Assets::Scripts::Effects
