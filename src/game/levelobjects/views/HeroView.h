#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "game/levelobjects/models/common/ModelsFwd.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/views/SmoothFloat.h"
#include "host/animation/Animator.h"
#include "host/animation/AnimatorController.h"
#include "host/core/Fwd.h"
#include "host/core/Routine.h"
#include "host/core/SceneComponent.h"
#include "host/core/Quaternion.h"
#include "host/core/Vector3.h"
#include "nodus/base/Bounds2f.h"
#include "nodus/base/Event.h"
#include "nodus/base/Subscription.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Host {
class AudioClip;
class Camera;
class Renderer;
} // namespace Host

namespace Assets::Scripts::Effects {
class AudioSourceExtended;
class BubbleSpeakEffect;
class DissolveDestructionEffect;
class ElectricityDestructionEffect;
class HeatingEffect;
class LandingParticlesEffect;
class MeltingDestructionEffect;
class PressureDestructionEffectView;
class ShadowEffect;
class SoundPlaylist;
class VirusDestructionEffect;
} // namespace Assets::Scripts::Effects

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {
class IInteractingObject;
class InventoryItem;
class WeaponInventoryItem;
class WeaponSlot;
enum class HeroInteractionType : std::int32_t;
} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc

namespace Assets::Scripts::LevelObjects::Views {

class HairViewItem;
class HeroView;
class HeroViewChillingVariantsChanger;
class ViewItem;

// Where the figure wears what a weapon slot of that placement holds.
struct WeaponPlacementAnchor {
    Models::HeroMisc::WeaponItemPlacement Placement{};
    Host::Transform* Anchor = nullptr;
};

// One item view shown under an anchor of the figure, or none. A template is copied when shown and destroyed
// when hidden; an in-place item (ItInstance) sits on the figure already and is only switched on and off.
class ViewInfo {
public:
    explicit ViewInfo(Host::Transform* anchor) : Anchor(anchor) {}
    virtual ~ViewInfo() = default;
    ViewInfo(const ViewInfo&) = delete;
    ViewInfo& operator=(const ViewInfo&) = delete;

    Host::Transform* Anchor;
    ViewItem* ViewItemInstance() const { return mViewItemInstance; }

    // Shows the item view of the template (none: nothing) in place of the present one.
    void Change(Host::SceneObject* itemTemplate);
    // Hides the shown item for good.
    void ManualDestroy();

protected:
    virtual void OnViewItemCreated() {}

    ViewItem* mViewItemInstance = nullptr;

private:
    void Hide();
};

// The view of what one of the hero's weapon slots holds.
class WeaponSlotInfo final : public ViewInfo {
public:
    WeaponSlotInfo(Models::HeroMisc::WeaponSlot& slot, Host::Transform* anchor) : ViewInfo(anchor), Slot(&slot) {}

    Models::HeroMisc::WeaponSlot* const Slot;

    void ManualUpdate(HeroView& owner);

protected:
    void OnViewItemCreated() override;
};

// The view of the item that grants one of the hero's passive abilities.
class AbilityInfo final : public ViewInfo {
public:
    AbilityInfo(Models::HeroMisc::HeroModel::PassiveAbility& ability, Host::Transform* anchor)
        : ViewInfo(anchor), Ability(&ability) {}

    Models::HeroMisc::HeroModel::PassiveAbility* const Ability;

protected:
    void OnViewItemCreated() override;
};

// The hero's view, beside the hero model. The hero runs its per-frame work and asks it what the game camera
// shows; it holds the templates of the hero's landing effects and the anchor of its speech bubbles.
class HeroView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::HeroMisc::HeroModel* Model = nullptr;
    Host::Transform* SpeechAnchor = nullptr;
    Effects::BubbleSpeakEffect* SpeakEffect = nullptr;
    // The figure's state machine, steered from the hero's movement every frame.
    Host::Animator* Animator = nullptr;
    // The figure's clips with empty hands and with a weapon in the right hand; the figure plays copies.
    Host::AnimatorOverrideController* EmptyHandsController = nullptr;
    Host::AnimatorOverrideController* HandsWithGunController = nullptr;
    Effects::AudioSourceExtended* JumpSound = nullptr;
    Effects::AudioSourceExtended* LandingSound = nullptr;
    Effects::AudioSourceExtended* HeadPunchSound = nullptr;
    Effects::SoundPlaylist* JumpPlaylist = nullptr;
    const Host::AudioClip* LandingMetalSound = nullptr;
    const Host::AudioClip* LandingConcreteSound = nullptr;
    const Host::AudioClip* HeadPunchMetalSound = nullptr;
    const Host::AudioClip* HeadPunchConcreteSound = nullptr;
    Effects::ShadowEffect* Shadow = nullptr;
    // The idle scenes while the hero stands still.
    Views::HeroViewChillingVariantsChanger* HeroViewChillingVariantsChanger = nullptr;
    // The figure's glow from the fire damage taken.
    Effects::HeatingEffect* HeatingEffect = nullptr;
    // The figure, and what a death hides of it; the feet, where landings show.
    Host::Transform* ModelRoot = nullptr;
    Host::Transform* BottomAnchor = nullptr;
    Host::Renderer* Body = nullptr;
    Host::Renderer* Eyes = nullptr;
    // The looks of a death by the kind of the killing hit; a hit of no look of its own hides the body and
    // leaves a copy of the default look.
    Effects::DissolveDestructionEffect* AcidDestructionEffect = nullptr;
    Effects::DissolveDestructionEffect* RadiationDestruction = nullptr;
    Effects::DissolveDestructionEffect* RustDestruction = nullptr;
    Effects::MeltingDestructionEffect* MeltingDestructionEffect = nullptr;
    // The squash's look; the hero itself runs the squash.
    Effects::PressureDestructionEffectView* PressureDestructionEffect = nullptr;
    Effects::ElectricityDestructionEffect* ElectricityDestructionEffect = nullptr;
    Effects::VirusDestructionEffect* VirusDestructionEffect = nullptr;
    Host::SceneObject* DefaultDestructionEffect = nullptr;
    // Copied once at enable: the puff of a landing on concrete and on metal.
    Host::SceneObject* LandingDustEffectTemplate = nullptr;
    Host::SceneObject* LandingSparksEffectTemplate = nullptr;
    // The girder block the hero's tool places.
    Host::SceneObject* FermaTemplate = nullptr;
    // Where the worn items go: the first anchor of a slot's placement, and the abilities' anchor.
    std::vector<WeaponPlacementAnchor> WeaponPlacementAnchors;
    Host::Transform* DefaultAnchor = nullptr;
    // The item views of the worn tools and of the helm's ability; the hair is the figure's own, shown in
    // place. The hair's template and object are the content's and not used here.
    Host::SceneObject* FermaGunViewItemTemplate = nullptr;
    Host::SceneObject* CrestViewItemTemplate = nullptr;
    Host::SceneObject* HelmViewItemTemplate = nullptr;
    Host::SceneObject* HairViewItemTemplate = nullptr;
    Views::HairViewItem* HairViewItem = nullptr;
    Host::SceneObject* Hair = nullptr;

    // Raised when the figure changes between empty hands and a weapon in hand.
    Nodus::Event<> OnControllerChanged;
    // 0 empty hands, 1 a weapon in the right hand.
    std::int32_t ActiveControllerIndex() const { return mActiveControllerIndex; }
    // The copy the figure plays for the index.
    Host::AnimatorOverrideController* ControllerInstance(std::int32_t index) const;

    // What the worn items' heat glow shows: the hero's fire damage as a share of what kills it.
    float Heating() const { return mHeating; }
    float HeatingValue() const { return mHeating; }

    // The jump's phase for the animation: 0 at take-off, 0.5 at the top, 1 falling at the start speed or
    // faster; 1 on the ground. The vertical speed is local, positive upward.
    static float JumpPhase(bool airborne, float startSpeed, float verticalSpeed);
    // The walking speed as a share of the walking speed set, 0 to 1.
    static float NormalizedWalkingSpeed(float bodySpeedX, float moveSpeed);
    // A landing's loudness from the speed of the step before it: full from 5 units per second.
    static float LandingVolumeScale(float speed) { return std::clamp(speed / 5.0f, 0.0f, 1.0f); }
    // The copies of the landing templates, while enabled.
    Effects::LandingParticlesEffect* LandingDust() const { return mLandingDustEffectInstance; }
    Effects::LandingParticlesEffect* LandingSparks() const { return mLandingSparksEffectInstance; }
    // How long the virus and electricity looks let the figure fall away.
    static constexpr float SkinFallLength = 2.5f;

    // The view items shown now: the weapon slots', then the active abilities', in the order made.
    std::vector<ViewItem*> ViewItems() const;
    // The record of the slot holding the item, or none.
    WeaponSlotInfo* GetWeaponSlotInfo(const Models::HeroMisc::WeaponInventoryItem* item) const;
    // The first anchor of the placement, or none.
    Host::Transform* AnchorOf(Models::HeroMisc::WeaponItemPlacement placement) const;

    // The world area the game camera shows at the camera observer's depth offset, from the viewport's
    // lower-left and upper-right corners; none without a camera or observer, or when the corners come out
    // inverted.
    std::optional<Nodus::Bounds2f> CalculateAreaOfVisibility() const;
    // The camera of the level's camera part, or none.
    const Host::Camera* GameCamera() const;

    // The figure's turning and walking steps, on any transform (the robot companion's view uses them too).
    // Faces the point in the horizontal plane at once.
    static void InstantRotatate(Host::Transform& transform, const Host::Vector3& point);
    // Turns to face the point in the horizontal plane over the turn time, a step per fixed tick.
    static Host::Routine FakeRotation(Host::Transform& transform, Host::Vector3 point);
    // Moves to the destination over the time, turning toward it during the first 30 % of it, a step per
    // displayed frame; it ends at the first step past the time, short of the destination. No time at all
    // puts it at the destination, facing it, at once.
    static Host::Routine FakeEnterTheDoor(Host::Transform& transform, Host::Vector3 destination,
                                          float movingTime);
    // A turn shown as movement: "Moving" while FakeRotation runs. Rotate runs the turn as a routine of its
    // own and waits for it; RotateSequential runs it inside itself.
    Host::Routine Rotate(Host::Transform& transform, Host::Vector3 point);
    Host::Routine RotateSequential(Host::Transform& transform, Host::Vector3 point);

    // Once per displayed frame, from the hero's own per-frame work: the animation's parameters from the
    // movement (the walking speed eased, a frame late), the heat, every view item's update, the shadow.
    void ManagedUpdate();
    const SmoothFloat& SmoothBodyNormLocalSpeedX() const { return mSmoothBodyNormLocalSpeedX; }

    // A clip event of the idle scenes that asks for nothing; its text is not read.
    void HeroChillingAddObjectToInventory(std::string_view) {}

    // Follows the hero's slots, abilities and destruction, and shows what it wears already.
    void OnManagedEnable() override;
    // Removes every view item.
    void OnManagedDisable() override;
    void Rebuild() override {}

    static void Declare(ClassTable& table);

private:
    void Model_OnWeaponEquipmentChanged(Models::HeroMisc::WeaponSlot* slot);
    void Model_OnAbilityActivated(Models::HeroMisc::HeroModel::PassiveAbility* ability);
    void Model_OnAbilityDeactivated(Models::HeroMisc::HeroModel::PassiveAbility* ability);
    void Model_OnStartDestruction(const Models::Common::DamageSourceInfo* damageSource);
    // Where a look that starts at the killing source starts: its box's point nearest the hero's centre.
    Nodus::Vector2f DestructionPoint(const Models::Common::DamageSourceInfo& damageSource) const;
    void StartDestructionLook(const Models::Common::DamageSourceInfo& damageSource);
    void Model_OnJump();
    void Model_OnHeadPunch(Models::Common::IModel* hit);
    void Model_OnStartAttack(std::int32_t motion);
    void Model_OnLanded(const std::vector<Models::Common::IModel*>& below);
    void InteractionPart_OnInteractionStateChanged(Models::HeroMisc::IInteractingObject* object,
                                                   Models::HeroMisc::HeroInteractionType type);
    Host::Routine PushOnButton(Host::Vector3 point);
    // Turns to the point, then the use clip of the motion; a wait after it when it holds the hero.
    Host::Routine UseFacing(Host::Vector3 point, std::int32_t motion, bool wait);
    Host::Routine EnterTheDoor(Host::Vector3 anchor);
    Host::Routine ExitTheDoor(Host::Vector3 startPosition, Host::Quaternion startRotation, Host::Vector3 anchor);
    void SetBool(std::string_view name, bool value);
    void Interact(std::int32_t motion);
    void Model_OnStartTurn(const Host::Vector3& point);
    // Faces the way the hero's orientation looks: right or, flipped, left.
    void FaceOrientation();
    // Plays the copy of the index and says so.
    void UseController(std::int32_t index);
    // Names each reference the template left unset, once.
    void ReportUnset() const;
    void ChillingVariants_OnVariantChangedStart();
    // Shows or hides the active idle scene's prop, if it has one.
    void ShowChillingProp(bool shown);
    void ChillingVariants_OnBreak();
    // A copy of the landing template at the feet, ready; none without a template or feet.
    Effects::LandingParticlesEffect* MakeLandingEffect(Host::SceneObject* effectTemplate) const;
    // Restarts a sound with the clip at once, without delay or fade.
    static void Replay(Effects::AudioSourceExtended& sound, const Host::AudioClip* clip);

    // The parameters steered every frame, found on the Animator they are for; another Animator finds its own.
    struct FrameParameters {
        const Host::Animator* Of = nullptr;
        Host::AnimatorBoolId Jumping, Moving, Pushing, Freefall, Sitting;
        Host::AnimatorFloatId ManualJumpParameter, BodyNormLocalSpeedX, IsRight;
    };
    const FrameParameters& FrameParametersOf(Host::Animator& animator);

    std::vector<std::unique_ptr<WeaponSlotInfo>> mWeaponSlotInfos;
    FrameParameters mFrameParameters;
    std::vector<std::unique_ptr<AbilityInfo>> mAbilityInfos;
    float mHeating = 0.0f;
    SmoothFloat mSmoothBodyNormLocalSpeedX{2.0f};
    std::unique_ptr<Host::AnimatorOverrideController> mAvailableControllersInstances[2];
    std::int32_t mActiveControllerIndex = 0;
    Effects::LandingParticlesEffect* mLandingDustEffectInstance = nullptr;
    Effects::LandingParticlesEffect* mLandingSparksEffectInstance = nullptr;
    Models::HeroMisc::HeroModel* mSubscribed = nullptr;
    Nodus::Subscription mEquipment;
    Nodus::Subscription mAbilityOn;
    Nodus::Subscription mAbilityOff;
    Nodus::Subscription mDestruction;
    Nodus::Subscription mJump;
    Nodus::Subscription mHeadPunch;
    Nodus::Subscription mAttack;
    Nodus::Subscription mLanded;
    Nodus::Subscription mMove;
    Nodus::Subscription mStartRotate;
    Nodus::Subscription mEndRotate;
    Nodus::Subscription mStartFlip;
    Nodus::Subscription mEndFlip;
    Nodus::Subscription mInteraction;
    Nodus::Subscription mVariantStart;
    Nodus::Subscription mVariantEnd;
    Nodus::Subscription mVariantCustomEvent;
    Nodus::Subscription mVariantBreak;
    std::vector<Host::AnimatorOverrideController::Override> mNoAllocAnimationClipsOverrides;
};

} // namespace Assets::Scripts::LevelObjects::Views
