#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/bullets/LaserRayModel.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "host/animation/AnimationCurve.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector3.h"
#include "host/render/MaterialPropertyBlock.h"
#include "nodus/base/Subscription.h"
#include "nodus/containers/ReuseList.h"

#include <cstdint>
#include <span>

namespace Host {
class ParticleSystem;
class Renderer;
} // namespace Host

namespace Assets::Scripts::Effects {
class AudioSourceExtended;
}

namespace Assets::Scripts::LevelObjects::Models::Mobs {
class LaserModel;
}

namespace Assets::Scripts::LevelObjects::Views {

// Turns the laser's barrel to its gun angle and plays the work sound while it shoots.
class LaserView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Mobs::LaserModel* Model = nullptr;
    Host::Transform* RotationRoot = nullptr;
    Effects::AudioSourceExtended* WorkSound = nullptr;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override;

    static void Declare(ClassTable& table);

private:
    void Model_OnRotate();
    void Unsubscribe();

    Nodus::Subscription mRotate;
    Nodus::Subscription mForceRotate;
    Nodus::Subscription mTurnOn;
    Nodus::Subscription mTurnOff;
};

// One drawn piece of the beam: a beam and a muzzle flash, each with a property block of its own, and the
// particles shown while the beam fades.
class LaserRayPart : public Host::SceneComponent {
public:
    static constexpr float SpiralOnThreshold = 0.5f;

    // Editor-set.
    Host::Renderer* Beam = nullptr;
    Host::Renderer* Flash = nullptr;
    Host::ParticleSystem* HideEffect = nullptr;

    void ManagedAwake();
    void UpdateBeam(bool isTurnOn, float intensity);
    void UpdateScale(float scale);

    const Host::MaterialPropertyBlock& BeamBlock() const { return mBeamBlock; }
    const Host::MaterialPropertyBlock& FlashBlock() const { return mFlashBlock; }

    static void Declare(ClassTable& table);

private:
    Host::MaterialPropertyBlock mBeamBlock;
    Host::MaterialPropertyBlock mFlashBlock;
};

// The ray's look: one beam part per segment of the ray, from a pool of parts that keep their instances, faded
// out for a second when the laser stops. Its ray enables and disables it with itself.
class LaserRayView : public Host::SceneComponent {
public:
    // Below this a turning-off beam shows its hide particles.
    static constexpr float HideEffectThreshold = 0.4f;
    // Seconds of a smooth hide.
    static constexpr float HideEffectTime = 1.0f;

    enum class BeamPartState : std::int32_t { Active = 0, SmoothHiding = 1, NonActive = 2 };

    class BeamPart {
    public:
        BeamPartState State() const { return mState; }
        LaserRayPart* Instance() const { return mViewInstance; }
        float Timer() const { return mTimer; }

        void ForceShow(const LaserRayView& owner, const LaserRayPart* partTemplate);
        void ForceHide();
        void SmoothHide();
        // Back to Active after a smooth hide began, keeping its instance and blocks.
        void ShowAgain();
        void UpdatePosition(const Host::Vector3& start, const Host::Vector3& end, float startWidth, float endWidth);
        void UpdateIntensity(bool isTurnOn, float intensity);
        // One frame of a smooth hide.
        void Update(float deltaTime);
        void ManagedDestroy();

        // The part's stable slot in the pool.
        std::int32_t Index = 0;

    private:
        LaserRayPart* mViewInstance = nullptr;
        float mTimer = 0.0f;
        BeamPartState mState = BeamPartState::NonActive;
    };

    // Editor-set.
    Models::Bullets::LaserRayModel* Model = nullptr;
    // A template carrying a LaserRayPart.
    LaserRayPart* PartTemplate = nullptr;
    Host::AnimationCurve BeamWidth;

    LaserRayView();

    void OnManagedEnable();
    void OnManagedDisable();
    void Rebuild() {}

    void OnStart() {}
    void OnStop();
    void OnTurnOn() { mInTurnOnState = true; }
    void OnTurnOff() { mInTurnOnState = false; }
    void OnShootingStateChanged();
    void OnRayChanged();
    // One part per segment, in order: parts are taken from the pool or given back to it, then placed.
    void MatchSegments(std::span<const Models::Bullets::LaserRaySegment> segments);

    std::int32_t PartsInUse() const { return mBeamParts.Count(); }
    // The part at this place among those in use.
    const BeamPart& PartInUse(std::int32_t position) const { return mBeamParts[position]; }
    std::int32_t Hiding() const;
    // Parts made and now free in the pool.
    std::int32_t Pooled() const { return mMade - mBeamParts.Count(); }

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    void Unsubscribe();

    Nodus::Containers::ReuseList<BeamPart> mBeamParts;
    std::int32_t mMade = 0;
    bool mInTurnOnState = false;
    Nodus::Subscription mShootingStateChanged;
    Nodus::Subscription mRayChanged;
    Nodus::Subscription mStart;
    Nodus::Subscription mStop;
    Nodus::Subscription mTurnOnSubscription;
    Nodus::Subscription mTurnOffSubscription;
};

// Carried by the content: the star of a reflection point.
class LaserRayReflectPoint : public Host::SceneComponent {
public:
    Host::Renderer* Star = nullptr;

    static void Declare(ClassTable& table);
};

// Carried by the content: the particles of a fading beam.
class LaserRayBeamHideEffectPart : public Host::SceneComponent {
public:
    Host::ParticleSystem* Particles = nullptr;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Views
