#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/effects/AnimationClipCache.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Subscription.h"

#include <cstdint>

namespace Host {
class Animation;
class AnimationClip;
class ParticleSystem;
} // namespace Host

namespace Assets::Scripts::Core {
enum class RepairState : std::int32_t;
}

namespace Assets::Scripts::Effects {
class AudioSourceExtended;
class FloatSetter;
class RotateEffect;
} // namespace Assets::Scripts::Effects

namespace Assets::Scripts::LevelObjects::Models::Static {
class SpawnerModel;
class WelderModel;
} // namespace Assets::Scripts::LevelObjects::Models::Static

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {
class PumpModel;
class ReducerModel;
class RepairModel;
} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive

namespace Assets::Scripts::LevelObjects::Views {

// The spawner's tape texture runs and its sound plays while the tape works.
class SpawnerView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    static constexpr float TapeWorkSpeed = 1.0f;
    static constexpr float TapeStopSpeed = 0.0f;
    static constexpr float WorkingSoundTransitionTime = 0.3f;

    // Editor-set.
    Models::Static::SpawnerModel* Model = nullptr;
    Effects::FloatSetter* TypeSpeedSetter = nullptr;
    Effects::AudioSourceExtended* WorkingSound = nullptr;

    // Starts in the spawner's present mode.
    void OnManagedEnable() override;
    void OnManagedDisable() override { mWorkModeChanged.Reset(); }
    // The sound sits at depth 0.
    void Rebuild() override;

    static void Declare(ClassTable& table);

private:
    void OnWorkModeChanged();

    Nodus::Subscription mWorkModeChanged;
};

// A spawner whose look is one working clip.
class SimplySpawnerView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Static::SpawnerModel* Model = nullptr;
    Host::Animation* ClipAnimation = nullptr;
    Host::AnimationClip* Working = nullptr;

    const Effects::AnimationClipCache& WorkingClip() const { return mWorkingCache; }

    void OnManagedEnable() override;
    void OnManagedDisable() override {}
    void Rebuild() override {}

    static void Declare(ClassTable& table);

private:
    Effects::AnimationClipCache mWorkingCache;
};

// A repairable machine's view follows the machine's repair state and the start of its repair.
class RepairViewBase : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}

protected:
    virtual Models::Static::Interactive::RepairModel* Repaired() const = 0;
    virtual void OnWorkStateChanged(Core::RepairState state) = 0;
    virtual void OnStartRepair() = 0;

private:
    Nodus::Subscription mWorkStateChanged;
    Nodus::Subscription mStartRepair;
};

// The pump's leaking bend until it works, its repair clip and its working sound.
class PumpView : public RepairViewBase {
public:
    // Editor-set.
    Models::Static::Interactive::PumpModel* Model = nullptr;
    Host::SceneObject* LeakyKnee = nullptr;
    Host::SceneObject* NewKnee = nullptr;
    // Its default clip is the repair.
    Host::Animation* ClipAnimation = nullptr;
    Effects::AudioSourceExtended* WorkSound = nullptr;

    static void Declare(ClassTable& table);

protected:
    Models::Static::Interactive::RepairModel* Repaired() const override;
    void OnWorkStateChanged(Core::RepairState state) override;
    void OnStartRepair() override;
};

// The reducer's gears and chain run while it works.
class ReducerView : public RepairViewBase {
public:
    // Degrees a second while it works.
    static constexpr float ClutchSpeed = 360.0f;
    static constexpr float ShaftA1Speed = 360.0f;
    static constexpr float ShaftA2Speed = 360.0f;
    static constexpr float ShaftBSpeed = -180.0f;
    static constexpr float ShaftCSpeed = 90.0f;
    static constexpr float WorkingChainSpeed = 2.0f;

    // Editor-set.
    Models::Static::Interactive::ReducerModel* Model = nullptr;
    Host::Animation* RepairAnimation = nullptr;
    Effects::RotateEffect* Clutch = nullptr;
    Effects::RotateEffect* ShaftA1 = nullptr;
    Effects::RotateEffect* ShaftA2 = nullptr;
    Effects::RotateEffect* ShaftB = nullptr;
    Effects::RotateEffect* ShaftC = nullptr;
    Effects::FloatSetter* ChainSpeed = nullptr;
    Effects::AudioSourceExtended* WorkSound = nullptr;

    static void Declare(ClassTable& table);

protected:
    Models::Static::Interactive::RepairModel* Repaired() const override;
    void OnWorkStateChanged(Core::RepairState state) override;
    void OnStartRepair() override;
};

// The welding machine shows each part once fitted; it smokes while its transistor is missing.
class WelderView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set; each may be absent.
    Models::Static::WelderModel* Model = nullptr;
    Host::SceneObject* Cooler = nullptr;
    Host::SceneObject* ArgonTank = nullptr;
    Host::ParticleSystem* Smoke = nullptr;
    Host::SceneObject* Electrodes = nullptr;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}

    static void Declare(ClassTable& table);

private:
    void OnTransistorStateChanged();

    Nodus::Subscription mCoolerChanged;
    Nodus::Subscription mArgonTankChanged;
    Nodus::Subscription mTransistorChanged;
    Nodus::Subscription mElectrodesChanged;
};

} // namespace Assets::Scripts::LevelObjects::Views
