/*
 * Gives short-lived destruction objects their sound, their lifetime or their link to an effect.
 * The bubble and the drop share one pattern: Activate plays a sound and starts a ShownForAWhile,
 * and Update feeds it the frame time until it switches off or destroys the object. The two Ferma
 * components instead hand their own scene object to an effect as its ControlObject, and one of
 * them also starts that effect.
 */
#include "game/effects/DestructionCompanions.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/DissolveDestructionEffect.h"
#include "game/effects/FragmentsFromExplosionEffect.h"
#include "game/effects/SoundPlaylist.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/Lifecycle.h"
#include "host/core/SceneObject.h"
#include "host/time/Time.h"

namespace Assets::Scripts::Effects {

namespace DestructionCompanionsParts {

float FrameTime() {
    return Host::Engine::Current().time().deltaTime();
}

} // namespace DestructionCompanionsParts

// Starting again while running replaces the time left instead of adding to it. The object itself
// is not switched on here.
void ShownForAWhile::Start(float seconds) {
    mLeft = seconds;
    mRunning = true;
    ++mShown;
}

void ShownForAWhile::Frame(Host::SceneObject& object, float dt) {
    if (!mRunning) return;
    mLeft -= dt;
    // Zero counts as over: 1 s with frames of 0.25 s ends in the fourth frame, and a time of 0
    // ends in the first.
    if (mLeft > 0.0f) return;
    // With the flag cleared further frames do nothing, and a kept object can be started again
    // later.
    mRunning = false;
    if (mKept) {
        object.SetActive(false);
    } else {
        Host::Destroy(&object);
    }
}

void AcidBubbleDestructionEffect::Activate() {
    if (BurstSound != nullptr) BurstSound->Play(0.0f, 0.0f);
    mLife.Start(LifeTime);
}

void AcidBubbleDestructionEffect::Update() {
    mLife.Frame(sceneObject(), DestructionCompanionsParts::FrameTime());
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
        // The clip has to be chosen before Play, or the sound would start with the previous one.
        DropSound->Play(0.0f, 0.0f);
    }
    mLife.Start(LifeTime);
}

void AcidDropDestructionEffect::Update() {
    mLife.Frame(sceneObject(), DestructionCompanionsParts::FrameTime());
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
    // ControlObject is set before this call, so the effect already has it when it starts.
    Effect->Activate(0.0f);
}

void FermaShardsDestructionEffect::Declare(ClassTable& table) {
    table.Class<FermaShardsDestructionEffect>("FermaShardsDestructionEffect")
        .Field("LightmapSettingsCopy", &FermaShardsDestructionEffect::LightmapSettingsCopy)
        .Field("Effect", &FermaShardsDestructionEffect::Effect);
}

} // namespace Assets::Scripts::Effects
