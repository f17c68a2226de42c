/*
 * Each enable takes a handle on the coil's machine and two of its float cells, then leaves the
 * work to callbacks the machine makes. AttackOnEnter fires the strike at the model's current
 * target, ReloadOnEnter and ReloadOnUpdate drive the charging pose, and DeathOnEnter drops the
 * destruction effect. The cell pointers are set once the handle is held and cleared before it is
 * disposed.
 */
#include "game/levelobjects/views/TeslaView.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/TeslaLightingEffect.h"
#include "game/levelobjects/models/static/turrets/TeslaModel.h"
#include "game/levelobjects/views/ViewParts.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/particles/ParticleSystem.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/storage/SmValueCells.h"

namespace Assets::Scripts::LevelObjects::Views {

TeslaView::TeslaView() = default;

// Defined here, where ISmMachine.h is included, because destroying the unique_ptr handle needs the
// complete type.
TeslaView::~TeslaView() = default;

void TeslaView::OnManagedEnable() {
    // Drops any earlier handle first, so enabling twice in a row doesn't leave the old one
    // undisposed.
    OnManagedDisable();
    mDischargeCache = Effects::AnimationClipCache(ChargingAnimation, Discharge);
    mChargingCache = Effects::AnimationClipCache(ChargingAnimation, Charging);
    // The charging clip only shows a pose.
    mChargingCache.SetSpeedScale(0.0f);
    mEmitterOffsets.reserve(LightingEmitters.size());
    // Without a model, world or machine scene the view keeps its clip caches but has no handle, so
    // both cell pointers stay null.
    if (Model == nullptr) return;
    Core::Gameplay::LevelWorld* world = Model->World();
    if (world == nullptr || world->SmScene() == nullptr) return;
    mMachine = world->SmScene()->GetMachine(*this, *Model);
    mAttackTime = &mMachine->GetFloat("AttackTime");
    CurrentStatus = &mMachine->GetFloat("CurrentStatus");
}

void TeslaView::OnManagedDisable() {
    // The cells were obtained from the machine, so the pointers to them go before it does.
    CurrentStatus = nullptr;
    mAttackTime = nullptr;
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
}

void TeslaView::AttackOnEnter() {
    // A strike without a target does nothing at all and isn't counted.
    if (Model == nullptr || Model->Target == nullptr) return;
    Host::Transform& target = *Model->Target;
    mEmitterOffsets.clear();
    // Offsets are taken anew at each strike, in this object's local space. A null emitter still
    // gets an entry, the local origin, so the list keeps the length passed to Initialize.
    for (const Host::Transform* emitter : LightingEmitters)
        mEmitterOffsets.push_back(emitter != nullptr ? transform().InverseTransformPoint(emitter->position())
                                                     : Host::Vector3::zero());
    // The lightning is made at the first strike that needs it, as a child of this object, and
    // reused by later ones. Initialize comes before the first Execute.
    if (mLightingEffectInstance.get() == nullptr && LightingEffect != nullptr) {
        Effects::TeslaLightingEffect* made = Host::Instantiate(*LightingEffect, &transform());
        made->transform().SetLocalPosition(Host::Vector3::zero());
        made->transform().SetLocalRotation(Host::Quaternion::identity());
        made->sceneObject().SetActive(true);
        made->SetEnabled(true);
        made->sceneObject().SetLayer(sceneObject().layer());
        made->Initialize(*this, static_cast<int>(LightingEmitters.size()));
        mLightingEffectInstance = made;
    }
    ++mStrikes;
    // Without an attack time cell the bolt is run with a time of 0.
    if (Effects::TeslaLightingEffect* lightning = mLightingEffectInstance.get())
        lightning->Execute(mAttackTime != nullptr ? mAttackTime->Get() : 0.0f, &transform(), mEmitterOffsets, &target);
    mDischargeCache.Play();
    ViewParts::PlaySound(AttackSound);
    if (AttackSparks != nullptr) {
        AttackSparks->transform().SetPosition(target.position());
        AttackSparks->Play();
    }
}

void TeslaView::ReloadOnEnter() {
    mChargingCache.Play();
}

void TeslaView::ReloadOnUpdate() {
    // The clip's speed scale is 0, so only this call moves the pose: a status of 0.25 shows it a
    // quarter of the way through the charge.
    if (CurrentStatus != nullptr) mChargingCache.SetNormalizedTime(CurrentStatus->Get());
}

void TeslaView::DeathOnEnter() {
    if (DestructionEffect != nullptr)
        Host::Instantiate(*DestructionEffect, transform().position(), transform().rotation());
}

void TeslaView::Declare(ClassTable& table) {
    table.Class<TeslaView>("TeslaView")
        .Field("Model", &TeslaView::Model)
        .Field("LightingEffect", &TeslaView::LightingEffect)
        .Field("LightingEmitters", &TeslaView::LightingEmitters)
        .Field("AttackSound", &TeslaView::AttackSound)
        .Field("AttackSparks", &TeslaView::AttackSparks)
        .Field("ChargingAnimation", &TeslaView::ChargingAnimation)
        .Field("Charging", &TeslaView::Charging)
        .Field("ChargingSound", &TeslaView::ChargingSound)
        .Field("ChargingSoundTransition", &TeslaView::ChargingSoundTransition)
        .Field("Discharge", &TeslaView::Discharge)
        .Field("DestructionEffect", &TeslaView::DestructionEffect)
        .Method("AttackOnEnter", &TeslaView::AttackOnEnter)
        .Method("ReloadOnEnter", &TeslaView::ReloadOnEnter)
        .Method("ReloadOnUpdate", &TeslaView::ReloadOnUpdate)
        .Method("DeathOnEnter", &TeslaView::DeathOnEnter);
}

} // namespace Assets::Scripts::LevelObjects::Views
