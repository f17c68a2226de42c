#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/effects/AnimationClipCache.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Random.h"
#include "nodus/base/Subscription.h"

#include <vector>

namespace Host {
class Animation;
class AnimationClip;
class AudioClip;
class Material;
class MeshRenderer;
} // namespace Host

namespace Assets::Scripts::Effects {
class AudioSourceExtended;
class ColorSetter;
class CommonMaterialPropertyBlock;
class FloatSetterWithFrameNoise;
class FloatSetterWithSmooth;
} // namespace Assets::Scripts::Effects

namespace Assets::Scripts::LevelObjects::Models::Static {
class AcidModel;
class AcidSpotModel;
class AcidTubeModel;
class BurnerModel;
class DamagedWiresModel;
class DrainModel;
class RadiationSubstanceModel;
class ThroughLedgeAcidModel;
} // namespace Assets::Scripts::LevelObjects::Models::Static

namespace Assets::Scripts::LevelObjects::Views {

// A drain's outlet, its flow of one segment per unit of length and the splash cone below, in the materials of
// its liquid.
class DrainView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Static::DrainModel* Model = nullptr;
    Host::MeshRenderer* MeshRendererCone = nullptr;
    Host::MeshRenderer* MeshRendererFlowTop = nullptr;
    std::vector<Host::MeshRenderer*> MeshesRendererFlow;
    // From the outlet down.
    std::vector<Effects::CommonMaterialPropertyBlock*> FlowProperties;
    // Indexed by the liquid.
    std::vector<Host::Material*> MaterialsCone;
    std::vector<Host::Material*> MaterialsFlow;
    // From the outlet down.
    std::vector<Host::SceneObject*> Flow;
    Host::SceneObject* Cone = nullptr;
    Host::SceneObject* FlowRoot = nullptr;

    // The flow segments shown now: the saved look until the first rebuild.
    int SegmentsShown() const;

    void OnManagedEnable() override {}
    void OnManagedDisable() override {}
    void Rebuild() override;

    static void Declare(ClassTable& table);

private:
    void LogShort(const char* what, std::size_t has, std::size_t needs);

    bool mShortLogged = false;
};

// Each bubble the pool shoots sounds one of its clips.
class AcidView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Static::AcidModel* Model = nullptr;
    Effects::AudioSourceExtended* BubbleCreateSound = nullptr;
    std::vector<Host::AudioClip*> BubbleCreateClips;

    void OnManagedEnable() override;
    void OnManagedDisable() override { mBubble.Reset(); }
    void Rebuild() override {}

    static void Declare(ClassTable& table);

private:
    void OnBubbleCreate();

    Nodus::Subscription mBubble;
    // Its own draws, so a sound takes nothing from the game's generator.
    Nodus::Random mRandom{1};
};

class AcidSpotView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Static::AcidSpotModel* Model = nullptr;
    Host::SceneObject* ModelRoot = nullptr;

    void OnManagedEnable() override {}
    void OnManagedDisable() override {}
    void Rebuild() override;

    static void Declare(ClassTable& table);
};

// The pipe in its colour group.
class AcidTubeView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Static::AcidTubeModel* Model = nullptr;
    Effects::ColorSetter* ColorSetter = nullptr;

    void OnManagedEnable() override {}
    void OnManagedDisable() override {}
    void Rebuild() override;

    static void Declare(ClassTable& table);
};

class ThroughLedgeAcidView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Static::ThroughLedgeAcidModel* Model = nullptr;
    // May be absent.
    Host::SceneObject* Spot = nullptr;

    void OnManagedEnable() override {}
    void OnManagedDisable() override {}
    void Rebuild() override;

    static void Declare(ClassTable& table);
};

class RadiationSubstanceView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set; both may be absent.
    Models::Static::RadiationSubstanceModel* Model = nullptr;
    Effects::CommonMaterialPropertyBlock* RendererPropertyBlock = nullptr;
    Host::SceneObject* Barrel = nullptr;

    void OnManagedEnable() override {}
    void OnManagedDisable() override {}
    void Rebuild() override;

    static void Declare(ClassTable& table);
};

// The flame and its sound follow the work state with a short ramp, from the first enable on.
class BurnerView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    static constexpr float OnStateAmountValue = 1.0f;
    static constexpr float OffStateAmountValue = 0.0f;

    float ReactionTime = 0.2f;
    // Editor-set.
    Models::Static::BurnerModel* Model = nullptr;
    Effects::FloatSetterWithSmooth* AmountSetter = nullptr;
    Host::SceneObject* Flame = nullptr;
    Effects::AudioSourceExtended* BurnSound = nullptr;

    void OnManagedEnable() override;
    void OnManagedDisable() override { mWorkChanged.Reset(); }
    void Rebuild() override {}

    static void Declare(ClassTable& table);

private:
    void Model_OnWorkStateChanged();

    Nodus::Subscription mWorkChanged;
};

// The flame clip runs forwards to grow and fast backwards to shrink; its root always points up.
class WallBurnerView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    static constexpr float OnStateAmountValue = 1.0f;
    static constexpr float OffStateAmountValue = 0.0f;
    static constexpr float StartBurnSoundTransitionTime = 0.5f;

    float ReactionTime = 0.2f;
    // Editor-set.
    Models::Static::BurnerModel* Model = nullptr;
    Effects::AudioSourceExtended* BurnSound = nullptr;
    Host::Transform* FlameRoot = nullptr;
    Host::Animation* FlameAnimation = nullptr;
    // From no flame at time 0 to the full flame at time 1.
    Host::AnimationClip* FlameAmountClip = nullptr;

    const Effects::AnimationClipCache& FlameClip() const { return mFlameAmountClipCache; }

    void OnManagedEnable() override;
    void OnManagedDisable() override { mWorkChanged.Reset(); }
    void Rebuild() override;

    static void Declare(ClassTable& table);

private:
    void Model_OnWorkStateChanged();
    void RunFlame(float from, float speedScale);

    Effects::AnimationClipCache mFlameAmountClipCache;
    Nodus::Subscription mWorkChanged;
};

// Sparks ramp up while the wires are live; the noise setter flickers them.
class DamagedWiresView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    float AmountSmoothTime = 0.1f;
    // Editor-set.
    Models::Static::DamagedWiresModel* Model = nullptr;
    Effects::FloatSetterWithFrameNoise* AmountSetter = nullptr;

    void OnManagedEnable() override;
    void OnManagedDisable() override { mEnableChanged.Reset(); }
    void Rebuild() override {}

    static void Declare(ClassTable& table);

private:
    void Model_OnEnableStateChanged();

    Nodus::Subscription mEnableChanged;
};

} // namespace Assets::Scripts::LevelObjects::Views
