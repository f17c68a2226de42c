#include "game/effects/BlockSetEffect.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/particles/ParticleSystem.h"
#include "host/render/MeshFilter.h"

#include <vector>

namespace Assets::Scripts::Effects {

void BlockSetEffect::Activate(Host::SceneObject* target) {
    if (target == nullptr) return;
    ++mActivations;
    mTarget = target;
    std::vector<Host::MeshFilter*> meshes;
    target->GetComponentsInChildren(meshes);
    mOutlinedMeshes = static_cast<int>(meshes.size());
    if (Particles != nullptr) {
        Particles->Clear();
        Particles->Emit(mOutlinedMeshes);
        Particles->Play();
    }
}

void BlockSetEffect::Declare(ClassTable& table) {
    table.Class<BlockSetEffect>("BlockSetEffect").Field("Particles", &BlockSetEffect::Particles);
}

} // namespace Assets::Scripts::Effects
