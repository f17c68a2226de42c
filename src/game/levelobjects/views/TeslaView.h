#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/effects/AnimationClipCache.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "host/core/Fwd.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector3.h"
#include "nodus/base/Object.h"
#include "nodus/statemachine/SmFwd.h"

#include <memory>
#include <vector>

namespace Host {
class Animation;
class AnimationClip;
class ParticleSystem;
} // namespace Host

namespace Assets::Scripts::Effects {
class AudioSourceExtended;
class TeslaLightingEffect;
} // namespace Assets::Scripts::Effects

namespace Assets::Scripts::LevelObjects::Models::Static {
class TeslaModel;
}

namespace Assets::Scripts::LevelObjects::Views {

// Follows the coil's machine through a handle of its own: a strike with a target throws one bolt per emitter
// at it, with the discharge clip, the sound and the sparks where it hits; the charging pose follows the
// machine's "CurrentStatus" while it reloads.
class TeslaView : public Host::SceneComponent, public Nodus::Object, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Static::TeslaModel* Model = nullptr;
    Effects::TeslaLightingEffect* LightingEffect = nullptr;
    std::vector<Host::Transform*> LightingEmitters;
    Effects::AudioSourceExtended* AttackSound = nullptr;
    Host::ParticleSystem* AttackSparks = nullptr;
    Host::Animation* ChargingAnimation = nullptr;
    // From discharged at time 0 to charged at time 1.
    Host::AnimationClip* Charging = nullptr;
    Effects::AudioSourceExtended* ChargingSound = nullptr;
    float ChargingSoundTransition = 0.2f;
    Host::AnimationClip* Discharge = nullptr;
    Host::SceneObject* DestructionEffect = nullptr;

    // The machine's "CurrentStatus" while enabled.
    Nodus::StateMachine::SmFloat* CurrentStatus = nullptr;

    TeslaView();
    ~TeslaView() override;

    // The lightning made at the first strike, or none.
    Effects::TeslaLightingEffect* LightingEffectInstance() const { return mLightingEffectInstance.get(); }
    // Strikes that had a target.
    int Strikes() const { return mStrikes; }
    const Effects::AnimationClipCache& ChargingClip() const { return mChargingCache; }
    const Effects::AnimationClipCache& DischargeClip() const { return mDischargeCache; }

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}

    // Machine callbacks.
    void AttackOnEnter();
    void ReloadOnEnter();
    void ReloadOnUpdate();
    void DeathOnEnter();

    static void Declare(ClassTable& table);

private:
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    Nodus::StateMachine::SmFloat* mAttackTime = nullptr;
    Host::Ref<Effects::TeslaLightingEffect> mLightingEffectInstance;
    Effects::AnimationClipCache mDischargeCache;
    Effects::AnimationClipCache mChargingCache;
    // Room for the emitters' offsets, made at enable so that a strike allocates nothing.
    std::vector<Host::Vector3> mEmitterOffsets;
    int mStrikes = 0;
};

} // namespace Assets::Scripts::LevelObjects::Views
