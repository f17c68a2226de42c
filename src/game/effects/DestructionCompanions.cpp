#include "game/effects/DestructionCompanions.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/DissolveDestructionEffect.h"
#include "game/effects/FragmentsFromExplosionEffect.h"
#include "game/effects/SoundPlaylist.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Lifecycle.h"
#include "host/core/SceneObject.h"

namespace Assets::Scripts::Effects {

void AcidBubbleDestructionEffect::Activate() {
    if (BurstSound != nullptr) BurstSound->Play(0.0f, 0.0f);
    StartRoutine(RemoveAfter(LifeTime));
}

Host::Routine AcidBubbleDestructionEffect::RemoveAfter(float seconds) {
    co_await Host::WaitForSeconds{seconds};
    Host::Destroy(&sceneObject());
}

void AcidBubbleDestructionEffect::Declare(ClassTable& table) {
    table.Class<AcidBubbleDestructionEffect>("AcidBubbleDestructionEffect")
        .Field("LifeTime", &AcidBubbleDestructionEffect::LifeTime)
        .Field("BurstSound", &AcidBubbleDestructionEffect::BurstSound);
}

void AcidDropDestructionEffect::Activate() {
    if (DropSound != nullptr) {
        // A playlist out of a level has no pass to draw from: the source keeps its clip.
        if (const Host::AudioClip* clip = DropPlaylist != nullptr ? DropPlaylist->GetNext() : nullptr)
            DropSound->SetClip(clip);
        DropSound->Play(0.0f, 0.0f);
    }
    StartRoutine(RemoveAfter(LifeTime));
}

Host::Routine AcidDropDestructionEffect::RemoveAfter(float seconds) {
    co_await Host::WaitForSeconds{seconds};
    Host::Destroy(&sceneObject());
}

void AcidDropDestructionEffect::Declare(ClassTable& table) {
    table.Class<AcidDropDestructionEffect>("AcidDropDestructionEffect")
        .Field("LifeTime", &AcidDropDestructionEffect::LifeTime)
        .Field("DropSound", &AcidDropDestructionEffect::DropSound)
        .Field("DropPlaylist", &AcidDropDestructionEffect::DropPlaylist);
}

void FermaAcidDestructionEffect::Awake() {
    if (Effect != nullptr) Effect->ControlObject = &sceneObject();
}

void FermaAcidDestructionEffect::Declare(ClassTable& table) {
    table.Class<FermaAcidDestructionEffect>("FermaAcidDestructionEffect")
        .Field("Effect", &FermaAcidDestructionEffect::Effect)
        .Field("LightmapSettingsCopy", &FermaAcidDestructionEffect::LightmapSettingsCopy);
}

void FermaShardsDestructionEffect::ManualAwake() {
    if (Effect == nullptr) return;
    Effect->ControlObject = &sceneObject();
    Effect->Activate(0.0f);
}

void FermaShardsDestructionEffect::Declare(ClassTable& table) {
    table.Class<FermaShardsDestructionEffect>("FermaShardsDestructionEffect")
        .Field("LightmapSettingsCopy", &FermaShardsDestructionEffect::LightmapSettingsCopy)
        .Field("Effect", &FermaShardsDestructionEffect::Effect);
}

} // namespace Assets::Scripts::Effects
