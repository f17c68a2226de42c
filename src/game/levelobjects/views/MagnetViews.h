#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "host/core/Fwd.h"
#include "host/core/Quaternion.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector2.h"
#include "host/core/Vector3.h"
#include "host/particles/ParticleSystem.h"
#include "nodus/base/Event.h"
#include "nodus/base/Random.h"
#include "nodus/base/Subscription.h"
#include "nodus/containers/ReuseList.h"

#include <cstdint>
#include <vector>

namespace Assets::Scripts::Effects {
class AcidDestructionEffect;
class AudioSourceExtended;
class FragmentsFromExplosionEffect;
} // namespace Assets::Scripts::Effects

namespace Assets::Scripts::LevelObjects::Models::Common {
class Model;
struct DamageSourceInfo;
} // namespace Assets::Scripts::LevelObjects::Models::Common

namespace Assets::Scripts::LevelObjects::Models::Mobs {
class MagnetModel;
}

namespace Assets::Scripts::LevelObjects::Views {

class MagnetView;

// What both electric effects of the magnet share: a particle system made from a template under the effect, a
// fixed array of particles written every frame, the seen state of the system and a generator of their own.
class MagnetParticleEffect : public Host::SceneComponent {
public:
    // Editor-set: the template of the particle system.
    Host::ParticleSystem* ElectricLights = nullptr;
    std::int32_t MaxLightsCount = 10;

    // The particle system made; none before ManagedEnable.
    Host::ParticleSystem* Instance() const { return mElectricLightsInstance; }
    bool Visible() const { return mVisible; }
    const std::vector<Host::Particle>& Particles() const { return mParticles; }

    // Ends the particles and the per-frame work.
    void Stop();

protected:
    // Makes the system and the array of MaxLightsCount slots.
    void MakeInstance(MagnetView& owner);
    float Uniform(float min, float max);
    float Uniform(const Host::Vector2& range) { return Uniform(range.x, range.y); }
    void Hand();

    MagnetView* mOwner = nullptr;
    Host::ParticleSystem* mElectricLightsInstance = nullptr;
    std::vector<Host::Particle> mParticles;
    bool mVisible = false;
    Nodus::Random mRandom{29};

private:
    Nodus::Subscription mVisibleChanged;
};

// Short electric arcs from the magnet to metal within reach while it rolls; one particle per arc.
class MagnetElectricLights : public MagnetParticleEffect {
public:
    struct LightUnit {
        std::int32_t ParticleIndex = 0;
        float RemainingLifetime = 0.0f;
        // The magnet end, in the rolling body's space.
        Host::Vector3 LocalPoint;
        // From the far end to the magnet end.
        Host::Vector3 Direction;
        Models::Common::Model* Other = nullptr;
        Host::Ref<Host::SceneObject> OtherObject;
        // The far end, in Other's space.
        Host::Vector3 OtherLocalPoint;
    };

    // Editor-set.
    Host::Vector2 Width{0.17f, 0.37f};
    float Thickness = 0.1f;
    float MaxLightLength = 1.0f;
    Host::Vector2 Lifetime{0.2f, 0.35f};

    Nodus::Event<MagnetElectricLights*> OnActiveLightsCountChanged;

    MagnetElectricLights();

    void ManagedEnable(MagnetView& owner);
    void Emit(bool emit) { mEmit = emit; }
    bool Emitting() const { return mEmit; }
    std::int32_t ActiveLightsCount() const { return mLights.Count(); }
    const LightUnit& Light(std::int32_t position) const { return mLights[position]; }

    // One arc from origin along direction to the metal object hit there.
    void AddLight(const Host::Vector3& origin, const Host::Vector3& direction, Models::Common::Model& other,
                  const Host::Vector3& hitPoint);

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    void NewLight();
    void RemoveLight(std::int32_t position);

    Nodus::Containers::ReuseList<LightUnit> mLights;
    Host::Quaternion mAdditionalParticleRotation = Host::Quaternion::identity();
    bool mEmit = true;
};

// Small rings circling the magnet's centre, made one by one while fewer than the present maximum live.
class MagnetElectricRings : public MagnetParticleEffect {
public:
    struct LightUnit {
        std::int32_t ParticleIndex = 0;
        float RemainingLifetime = 0.0f;
        Host::Vector3 StartRotation;
        Host::Vector3 Rotation;
        Host::Vector3 RotationSpeed;
    };

    // Editor-set.
    std::int32_t MaxActiveLightsCount = 10;
    float Radius = 0.23f;
    Host::Vector2 Lifetime{0.8f, 1.0f};
    Host::Vector2 CreationInterval{0.05f, 0.1f};
    Host::Vector2 YawSpeed{30.0f, 50.0f};
    Host::Vector2 PitchSpeed{180.0f, 360.0f};

    MagnetElectricRings();

    void ManagedEnable(MagnetView& owner);
    std::int32_t ActiveLightsCount() const { return mLights.Count(); }

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    Nodus::Containers::ReuseList<LightUnit> mLights;
    float mCreationTimer = 0.0f;
    float mNextCreationInterval = 0.0f;
};

// The magnet's look: its body rolls by the distance it crawls, its arcs jump to metal while it rolls with
// their hum, its rings circle it while no arc lives, and it dies in the look of the killing hit.
class MagnetView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // How the magnet went; for the records.
    enum class Destruction { None, Acid, Fragments };

    // Editor-set.
    Models::Mobs::MagnetModel* Model = nullptr;
    Host::Transform* RotationRoot = nullptr;
    Host::SceneObject* WholeModel = nullptr;
    Host::SceneObject* BrokenModel = nullptr;
    MagnetElectricLights* ElectricLights = nullptr;
    Effects::AudioSourceExtended* ElectricLightsSound = nullptr;
    float ElectricLightsSoundTransition = 0.2f;
    MagnetElectricRings* ElectricRings = nullptr;
    Effects::FragmentsFromExplosionEffect* DefaultDestruction = nullptr;
    Effects::AcidDestructionEffect* AcidDestruction = nullptr;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}
    // Run by the magnet every frame.
    void ManagedUpdate();

    void MagnetElectricLights_OnActiveLightsCountChanged(MagnetElectricLights* lights);
    void Model_OnStartDestruction(const Models::Common::DamageSourceInfo* damage);

    // The rolling body; the view's own transform when unset.
    Host::Transform& Body() const;
    // Radians turned, either way, and units crawled since enable.
    float Rolled() const { return mRolled; }
    float Distance() const { return mDistance; }
    Destruction DestructionLook() const { return mDestruction; }

    static void Declare(ClassTable& table);

private:
    void Roll();

    Nodus::Subscription mLightsCountChanged;
    Nodus::Subscription mStartDestruction;
    float mRolled = 0.0f;
    float mDistance = 0.0f;
    bool mNoWidthLogged = false;
    Destruction mDestruction = Destruction::None;
};

} // namespace Assets::Scripts::LevelObjects::Views
