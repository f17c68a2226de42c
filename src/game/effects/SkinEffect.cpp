/*
 * Lays copies of an object's renderers over it in one material, and builds on that a destruction
 * effect that joins such a skin with a falling one. ManagedEnable makes the copies and has to come
 * before Activate, which only poses and shows those already made. SkinFallDestructionEffect keeps
 * that order on instances it creates under its own transform. The pairs hold plain pointers, so
 * copies and sources must both live as long as the skin is used.
 */
#include "game/effects/SkinEffect.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/FragmentsFromExplosionEffect.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/particles/ParticleSystemRenderer.h"
#include "host/render/Material.h"
#include "host/render/Renderer.h"
#include "host/core/SceneObservers.h"

#include <algorithm>

namespace Assets::Scripts::Effects {

bool SkinEffect::IsClone(const Host::Renderer* renderer) const {
    return std::any_of(mClones.begin(), mClones.end(), [renderer](const auto& pair) { return pair.first == renderer; });
}

void SkinEffect::ManagedEnable(Host::SceneObject& objectRoot) {
    // Only the latest root is compared. Copies made for an earlier root stay in the list, and
    // Activate shows them too.
    if (mRoot == &objectRoot) return;
    mRoot = &objectRoot;
    mScratch.clear();
    // The list is filled before any copy is made, so the loop does not run into its own new
    // copies.
    objectRoot.GetComponentsInChildren(mScratch, true);
    for (Host::Renderer* source : mScratch) {
        // Copies stand beside their sources, often inside the searched root, so a later search can
        // find them; without this check they would be copied in turn.
        if (dynamic_cast<Host::ParticleSystemRenderer*>(source) != nullptr || IsClone(source)) continue;
        Host::SceneObject& carrier = source->sceneObject();
        Host::SceneObject* copy = Host::Instantiate(carrier, carrier.transform().parent());
        copy->SetName(carrier.name());
        auto* renderer = copy->GetComponent<Host::Renderer>();
        if (renderer == nullptr) continue;
        renderer->sharedMaterials = {Material};
        renderer->SetEnabled(false);
        mClones.emplace_back(renderer, source);
    }
    mScratch.clear();
}

void SkinEffect::Activate() {
    ++mActivations;
    Host::SceneObservers::TellActivated(*this);
    for (const auto& [copy, source] : mClones) {
        Host::Transform& to = copy->transform();
        const Host::Transform& from = source->transform();
        // Copy and source were given the same parent, so equal local values put them at the same
        // place even if the source has moved since the copying.
        to.SetLocalPosition(from.localPosition());
        to.SetLocalRotation(from.localRotation());
        to.SetLocalScale(from.localScale());
        copy->SetEnabled(true);
    }
    if (Sound != nullptr) {
        Sound->Play(0.0f, 0.0f);
        ++mSounds;
    }
}

// The copies are only hidden, so Activate can show them again. The sound is not stopped here.
void SkinEffect::Deactivate() {
    for (const auto& pair : mClones) pair.first->SetEnabled(false);
}

int SkinEffect::Shown() const {
    return static_cast<int>(
        std::count_if(mClones.begin(), mClones.end(), [](const auto& pair) { return pair.first->enabled(); }));
}

void SkinEffect::Declare(ClassTable& table) {
    table.Class<SkinEffect>("SkinEffect").Field("Material", &SkinEffect::Material).Field("Sound", &SkinEffect::Sound);
}

void SkinFallDestructionEffect::Activate(Host::SceneObject& rootObject, float length) {
    ++mActivations;
    Host::SceneObservers::TellActivated(*this);
    mRoot = &rootObject;
    mLength = length;
    if (SkinEffectTemplate != nullptr) {
        // Each start makes fresh instances, and mSkin and mFalling move on to them.
        Host::SceneObject* skin = Host::Instantiate(*SkinEffectTemplate, &transform());
        mSkin = skin->GetComponent<SkinEffect>();
        if (mSkin != nullptr) {
            mSkin->ManagedEnable(rootObject);
            mSkin->Activate();
        }
    }
    if (FallingEffectTemplate != nullptr) {
        Host::SceneObject* falling = Host::Instantiate(*FallingEffectTemplate, &transform());
        mFalling = falling->GetComponent<FragmentsFromExplosionEffect>();
        if (mFalling != nullptr) {
            // The root goes in as one piece, so the figure falls whole, and skin copies lying
            // under it go along. Pieces and LifeTime are filled in before the effect is started.
            mFalling->Pieces.push_back(&rootObject.transform());
            mFalling->LifeTime = length;
            mFalling->Activate(0.0f);
        }
    }
}

void SkinFallDestructionEffect::Declare(ClassTable& table) {
    table.Class<SkinFallDestructionEffect>("SkinFallDestructionEffect")
        .Field("SkinEffectTemplate", &SkinFallDestructionEffect::SkinEffectTemplate)
        .Field("FallingEffectTemplate", &SkinFallDestructionEffect::FallingEffectTemplate);
}

void VirusDestructionEffect::Declare(ClassTable& table) {
    // Adds no fields of its own; both templates are declared by the base named here.
    table.Class<VirusDestructionEffect, SkinFallDestructionEffect>("VirusDestructionEffect");
}

void ElectricityDestructionEffect::Declare(ClassTable& table) {
    table.Class<ElectricityDestructionEffect, SkinFallDestructionEffect>("ElectricityDestructionEffect");
}

} // namespace Assets::Scripts::Effects
