#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "host/core/Bounds.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Subscription.h"

#include <vector>

namespace Host {
class Mesh;
class ParticleSystem;
} // namespace Host

namespace Assets::Scripts::Effects {
class AudioSourceExtended;
class CameraShakeSource;
class ShakeEffect;
class SkinEffect;
class SoundPlaylist;
class Vector4Setter;
} // namespace Assets::Scripts::Effects

namespace Assets::Scripts::LevelObjects::Models::Mobs {
class ActuatorModel;
class PressModel;
} // namespace Assets::Scripts::LevelObjects::Models::Mobs

namespace Assets::Scripts::LevelObjects::Views {

// How much a part of mesh height h stretches to reach past length L: (L + h) / h, or 1 for a flat mesh, which
// then only moves (said once per holder, through told).
float StretchOfLength(float length, float height, bool& told, const char* what);

// The press: its stock stretches down to the jaw at the press's length; the steam puffs before it drives
// down, its motor hums while the length changes, and each blow shakes the jaw and the camera with the next
// clip of the hit playlist. The stock mesh is measured once, at enable.
class PressView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set, with these defaults.
    Models::Mobs::PressModel* Model = nullptr;
    Host::Mesh* StockMesh = nullptr;
    Host::Transform* Stock = nullptr;
    Host::Transform* Jaw = nullptr;
    Effects::ShakeEffect* JawShakeEffect = nullptr;
    Effects::CameraShakeSource* CameraShakeEffect = nullptr;
    Host::ParticleSystem* LeftSteam = nullptr;
    Host::ParticleSystem* RightSteam = nullptr;
    Effects::AudioSourceExtended* SteamSound = nullptr;
    Effects::AudioSourceExtended* HitSound = nullptr;
    Effects::SoundPlaylist* HitPlaylist = nullptr;
    Effects::AudioSourceExtended* WorkSound = nullptr;
    Effects::SkinEffect* ElectricityEffect = nullptr;
    float IncreaseWorkSoundPitchScale = 1.0f;
    float DecreaseWorkSoundPitchScale = 0.75f;
    float WorkSoundTransitionTime = 0.3f;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}

    const Host::Bounds& InitialLocalBounds() const { return mInitialLocalBounds; }
    // Twice the y extent of the measured bounds.
    float MeshHeight() const;
    int Hits() const { return mHits; }

    static void Declare(ClassTable& table);

private:
    void OnBeforeIncreasing();
    void OnStartResizing();
    void OnResizing();
    void OnStopResizing();
    void OnStartIncreasing();
    void OnStartDecreasing();
    void OnHit();
    void OnElectricStunChanged();

    Host::Bounds mInitialLocalBounds;
    std::vector<Nodus::Subscription> mSubscriptions;
    int mHits = 0;
    bool mToldFlat = false;
};

// The actuator: its screw and rails stretch to its length with the platform on top, and the screw's texture
// runs with the motion by the thread pitch. The screw mesh is measured once, at enable.
class ActuatorView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set, with these defaults.
    Models::Mobs::ActuatorModel* Model = nullptr;
    Host::Mesh* ScrewMesh = nullptr;
    Host::Transform* Platform = nullptr;
    Host::Transform* Rails = nullptr;
    Host::Transform* Screw = nullptr;
    // The thread pitch, units.
    float ScrewStep = 0.0625f;
    Effects::Vector4Setter* ScrewUVController = nullptr;
    Effects::Vector4Setter* RailsUVController = nullptr;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}

    const Host::Bounds& InitialLocalBounds() const { return mInitialLocalBounds; }
    float MeshHeight() const;
    // Accumulated screw turns.
    float ScrewOffset() const { return mScrewOffset; }

    static void Declare(ClassTable& table);

private:
    void OnResizing();

    Host::Bounds mInitialLocalBounds;
    float mScrewOffset = 0.0f;
    Nodus::Subscription mResizing;
    bool mToldFlat = false;
};

} // namespace Assets::Scripts::LevelObjects::Views
