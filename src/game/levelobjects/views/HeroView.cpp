/*
 * Shows the hero: model events and model state become animator parameters, turns and walks,
 * sounds, particles, held items and death effects. OnManagedEnable makes the view's own instances,
 * subscribes to the model and replays the present slots and abilities; OnManagedDisable takes this
 * down, and mSubscribed keeps the two in step. In between, events run handlers or start routines,
 * while ManagedUpdate copies the steady state to the animator. Weapon slots and abilities have
 * records, each a ViewInfo holding at most one shown item. Many references may be unset, and then
 * that part of the look is skipped.
 */
#include "game/levelobjects/views/HeroView.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/camera/CameraController.h"
#include "game/core/camera/CameraLevelPart.h"
#include "game/core/camera/CameraObserverPart.h"
#include "game/core/gameplay/Level.h"
#include "game/effects/BubbleSpeakEffect.h"
#include "game/levelobjects/models/common/DamageSourceInfo.h"
#include "game/levelobjects/models/common/IPositioned.h"
#include "game/levelobjects/models/heromisc/HeroInteraction.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/heromisc/inventory/InventoryItems.h"
#include "game/levelobjects/models/mobs/IConcrete.h"
#include "game/levelobjects/models/mobs/IMetal.h"
#include "game/levelobjects/models/strategies/ManagedObjectBehaviorStrategyFlip.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/DestructionEffects.h"
#include "game/effects/HeatingEffect.h"
#include "game/effects/LandingParticlesEffect.h"
#include "game/effects/PressureDestructionEffect.h"
#include "game/effects/ShadowEffect.h"
#include "game/effects/SoundPlaylist.h"
#include "game/levelobjects/views/HeroViewChillingVariantsChanger.h"
#include "game/levelobjects/views/items/ViewItem.h"
#include "host/animation/Animator.h"
#include "host/audio/AudioClip.h"
#include "nodus/statemachine/storage/SmValueCells.h"
#include "host/content/ClassTableFields.h"
#include "host/platform/Logger.h"
#include "host/content/Instantiate.h"
#include "host/core/Engine.h"
#include "host/core/Lifecycle.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/render/Camera.h"
#include "host/render/Renderer.h"
#include "host/time/Time.h"

#include <algorithm>
#include <stdexcept>
#include <cmath>
#include <utility>

namespace Host {

// An anchor of content: {"Placement": 10, "Anchor": {"object": ...}}.
template <> struct FieldTraits<Assets::Scripts::LevelObjects::Views::WeaponPlacementAnchor> {
    using Anchor = Assets::Scripts::LevelObjects::Views::WeaponPlacementAnchor;
    using Placement = Assets::Scripts::LevelObjects::Models::HeroMisc::WeaponItemPlacement;
    static std::string TypeName() { return "WeaponPlacementAnchor"; }
    // Placement and transform are written by their own traits; r is passed on so that the
    // transform can be stored as a reference.
    static nlohmann::json ToJson(const Anchor& a, References& r) {
        return {{"Placement", FieldTraits<Placement>::ToJson(a.Placement, r)},
                {"Anchor", FieldTraits<Transform*>::ToJson(a.Anchor, r)}};
    }
    static Anchor FromJson(const nlohmann::json& j, References& r) {
        // Both keys are required and further ones are ignored. A missing key is an error rather
        // than a default, so an anchor cannot load with half its meaning.
        if (!j.is_object() || !j.contains("Placement") || !j.contains("Anchor"))
            throw std::invalid_argument("expected {\"Placement\": placement, \"Anchor\": transform}");
        return {FieldTraits<Placement>::FromJson(j.at("Placement"), r), FieldTraits<Transform*>::FromJson(j.at("Anchor"), r)};
    }
    // The placement is a plain value, but the transform goes through its traits, so that r can
    // settle which transform the copy points at.
    static Anchor Copy(const Anchor& a, References& r) { return {a.Placement, FieldTraits<Transform*>::Copy(a.Anchor, r)}; }
};

} // namespace Host

namespace Assets::Scripts::LevelObjects::Views {

namespace HeroViewTurns {

// The rotation whose right axis points along the direction, for an upright transform; a direction too short
// to point anywhere keeps the present rotation.
Host::Quaternion Facing(const Host::Transform& transform, const Host::Vector3& direction) {
    // The negated comparison also keeps the rotation for a NaN length.
    if (!(direction.magnitude() > 0.00001f)) return transform.rotation();
    // Right crossed with up gives forward: (1, 0, 0) with up (0, 1, 0) gives (0, 0, 1), which is
    // no turn, and (-1, 0, 0) gives (0, 0, -1), a half turn. For an upright transform the height
    // of the direction drops out.
    const Host::Vector3 forward = Host::Vector3::Cross(direction.normalized(), transform.up());
    // Zero when the direction runs along up; LookRotation would have nothing to look along.
    if (forward.sqrMagnitude() == 0.0f) return transform.rotation();
    return Host::Quaternion::LookRotation(forward, Host::Vector3::up());
}

// How far along, from 0 to 1; all the way for no length.
float Along(float timer, float length) {
    if (!(length > 0.0f)) return 1.0f;
    const float value = timer / length;
    // The upper clamp matters where the timer runs on past the length, as for the turn in
    // FakeEnterTheDoor.
    return value < 0.0f ? 0.0f : value > 1.0f ? 1.0f : value;
}

// Without the height a point above or below turns the hero but does not tilt it. A point straight
// overhead gives a zero direction, for which Facing keeps the rotation.
Host::Vector3 Horizontal(const Host::Transform& transform, const Host::Vector3& point) {
    Host::Vector3 direction = point - transform.position();
    direction.y = 0.0f;
    return direction;
}

} // namespace HeroViewTurns

// Reaches the same end rotation as FakeRotation, but at once.
void HeroView::InstantRotatate(Host::Transform& transform, const Host::Vector3& point) {
    transform.SetRotation(HeroViewTurns::Facing(transform, HeroViewTurns::Horizontal(transform, point)));
}

// Turns the transform toward the point, one fixed tick at a time, over the time HeroInteraction
// calculates. Start and end are settled on entry, so moving the transform meanwhile does not
// change the aim. The point is passed by value because a coroutine keeps a reference parameter
// only as a reference; the transform is one, so it must outlive the routine.
Host::Routine HeroView::FakeRotation(Host::Transform& transform, Host::Vector3 point) {
    using namespace HeroViewTurns;
    const Host::Quaternion start = transform.rotation();
    const Host::Quaternion end = Facing(transform, Horizontal(transform, point));
    const float time = Models::HeroMisc::HeroInteraction::CalculateRotationTime(transform, point);
    if (!(time > 0.0f)) {
        transform.SetRotation(end);
        co_return;
    }
    const Host::Time& clock = Host::Engine::Current().time();
    float timer = 0.0f;
    while (timer <= time) {
        transform.SetRotation(Host::Quaternion::Lerp(start, end, Along(timer, time)));
        // Measured around the wait, so the timer follows the fixed clock itself. The subtraction
        // is done in double, because a float would lose small ticks once the clock has run for
        // long.
        const double tick = clock.fixedTimeAsDouble();
        co_await Host::NextFixedTick{};
        timer += static_cast<float>(clock.fixedTimeAsDouble() - tick);
    }
    // The loop can end short of the full turn: with a time of 0.5 s and ticks of 0.2 s it last
    // sets 0.8 of the way, at 0.4 s.
    transform.SetRotation(end);
}

// Turns and moves together, once per rendered frame, with the turn squeezed into the first 30% of
// the time. For a movingTime of 2 s, at 0.3 s the turn is half done and the move 15% done; from
// 0.6 s on only the position changes.
Host::Routine HeroView::FakeEnterTheDoor(Host::Transform& transform, Host::Vector3 destination,
                                         float movingTime) {
    using namespace HeroViewTurns;
    const Host::Quaternion start = transform.rotation();
    // The direction keeps its height here, but Facing drops it for an upright transform, so the
    // hero does not tilt.
    const Host::Quaternion end = Facing(transform, destination - transform.position());
    const Host::Vector3 from = transform.position();
    const Host::Time& clock = Host::Engine::Current().time();
    // No time means at once; EnterTheDoor passes 0 when it has no interaction part to ask.
    if (!(movingTime > 0.0f)) {
        transform.SetRotation(end);
        transform.SetPosition(destination);
        co_return;
    }
    float timer = 0.0f;
    while (timer <= movingTime) {
        transform.SetRotation(Host::Quaternion::Lerp(start, end, Along(timer, 0.3f * movingTime)));
        transform.SetPosition(from + (destination - from) * Along(timer, movingTime));
        co_await Host::NextFrame{};
        // Read after the wait, so it is the length of the frame now running.
        timer += clock.deltaTime();
    }
}

// Holds Moving on for as long as the turn lasts. The turn runs as a routine of its own and is
// waited for, while RotateSequential awaits it inside itself.
Host::Routine HeroView::Rotate(Host::Transform& transform, Host::Vector3 point) {
    SetBool("Moving", true);
    co_await StartRoutine(FakeRotation(transform, point));
    SetBool("Moving", false);
}

Host::Routine HeroView::RotateSequential(Host::Transform& transform, Host::Vector3 point) {
    SetBool("Moving", true);
    co_await FakeRotation(transform, point);
    SetBool("Moving", false);
}

// Without an animator the parameter is dropped and the routines still turn and move the hero.
void HeroView::SetBool(std::string_view name, bool value) {
    if (Animator != nullptr) Animator->SetBool(name, value);
}

// The callers pass motion 0 for the Unknown state, 1 for using an object and 2 for talking.
void HeroView::Interact(std::int32_t motion) {
    if (Animator == nullptr) return;
    Animator->SetTrigger("Interact");
    Animator->SetInteger("InteractMotion", motion);
}

Host::Routine HeroView::PushOnButton(Host::Vector3 point) {
    SetBool("Pushing", false);
    // RotateSequential switches Moving on and off even for a turn of no length, so a hero that
    // already faces the button skips it.
    if (Models::HeroMisc::HeroInteraction::CalculateRotationTime(transform(), point) > 0.0f)
        co_await RotateSequential(transform(), point);
    Interact(1);
    // Nothing follows the wait; it only makes the routine last longer for whoever awaits it.
    co_await Host::WaitForSeconds{2.0f};
}

Host::Routine HeroView::UseFacing(Host::Vector3 point, std::int32_t motion, bool wait) {
    SetBool("Pushing", false);
    // No check whether a turn is needed, unlike PushOnButton: a turn of no time sets its end
    // rotation at once and goes on.
    co_await RotateSequential(transform(), point);
    Interact(motion);
    if (wait) co_await Host::WaitForSeconds{2.0f};
}

Host::Routine HeroView::EnterTheDoor(Host::Vector3 anchor) {
    SetBool("Pushing", false);
    SetBool("Moving", true);
    const float time = Model != nullptr && Model->InteractionPart != nullptr
                           ? Model->InteractionPart->GetCalculatedEnterTheDoorInteractionTime()
                           : 0.0f;
    co_await FakeEnterTheDoor(transform(), anchor, time);
    SetBool("Moving", false);
    co_await Host::WaitForSeconds{2.0f};
}

Host::Routine HeroView::ExitTheDoor(Host::Vector3 startPosition, Host::Quaternion startRotation,
                                    Host::Vector3 anchor) {
    SetBool("Pushing", false);
    // The start pose has to be set first, because the walk in EnterTheDoor begins from wherever
    // the transform is. The hero is then led from the given start to the anchor, facing the way it
    // goes.
    transform().SetPosition(startPosition);
    transform().SetRotation(startRotation);
    co_await EnterTheDoor(anchor);
}

// Chooses the routine that plays an interaction. It is started and not awaited, so the event
// returns at once, and it takes its points by value, so it does not need the object again.
void HeroView::InteractionPart_OnInteractionStateChanged(Models::HeroMisc::IInteractingObject* object,
                                                          Models::HeroMisc::HeroInteractionType type) {
    using Models::HeroMisc::HeroInteractionType;
    // Handled before the object is looked at, since this state needs none.
    if (type == HeroInteractionType::Unknown) {
        Interact(0);
        return;
    }
    Host::Transform* point = object != nullptr ? object->InteractionPoint() : nullptr;
    // A missing object and a missing interaction point end alike. Past this check the object is
    // known to be set, which the exit case relies on.
    if (point == nullptr) return;
    switch (type) {
    case HeroInteractionType::PushOnButton:
    case HeroInteractionType::Repair:
    case HeroInteractionType::WiringCabinet: StartRoutine(PushOnButton(point->position())); break;
    case HeroInteractionType::InsertKey:
    case HeroInteractionType::SelectLevel:
    case HeroInteractionType::ReadStoryChips:
    case HeroInteractionType::ReadCodeChips: StartRoutine(UseFacing(point->position(), 1, true)); break;
    case HeroInteractionType::Talk: StartRoutine(UseFacing(point->position(), 2, false)); break;
    case HeroInteractionType::EnterTheDoor:
    case HeroInteractionType::WentInTheDoor: StartRoutine(EnterTheDoor(point->position())); break;
    case HeroInteractionType::ExitTheDoor:
    case HeroInteractionType::WentOutTheDoor:
        // The way out leads from the interaction point to the object's own position, so this case
        // needs both transforms.
        if (object->Transform() != nullptr)
            StartRoutine(ExitTheDoor(point->position(), point->rotation(), object->Transform()->position()));
        break;
    default: break;
    }
}

// Snaps to the model's side, 180 degrees about the vertical when flipped and 0 otherwise,
// replacing whatever angle a turn has reached. It needs Model, which is set whenever the model
// events that call it are subscribed.
void HeroView::FaceOrientation() {
    const bool left = Model->Orientation().Flip == Nodus::Flip2::Yes;
    transform().SetRotation(Host::Quaternion::Euler(0.0f, left ? 180.0f : 0.0f, 0.0f));
}

// Moving stays on when the routine is done; the model's end-rotate and end-flip events switch it
// off.
void HeroView::Model_OnStartTurn(const Host::Vector3& point) {
    SetBool("Pushing", false);
    SetBool("Moving", true);
    StartRoutine(FakeRotation(transform(), point));
}

const Host::Camera* HeroView::GameCamera() const {
    if (Model == nullptr || Model->Level() == nullptr) return nullptr;
    const Core::CameraLevelPart* part = Model->Level()->CameraPart();
    if (part == nullptr || part->Controller == nullptr) return nullptr;
    return part->Controller->Camera;
}

// The visible rectangle at the observer's depth: the viewport corners (0, 0) and (1, 1) are taken
// to that distance in the world and span the box. A missing camera or observer, or corners in the
// wrong order, give no area.
std::optional<Nodus::Bounds2f> HeroView::CalculateAreaOfVisibility() const {
    const Host::Camera* camera = GameCamera();
    if (camera == nullptr) return std::nullopt;
    // GameCamera has already found Model, Level and CameraPart set, so the chain needs no checks
    // of its own.
    const Core::CameraObserverPart* observer = Model->Level()->CameraPart()->Observer;
    if (observer == nullptr) return std::nullopt;
    const float distance = observer->CurrentDepthOffset();
    const Host::Vector3 lowerLeft = camera->ViewportToWorldPoint({0.0f, 0.0f, distance});
    const Host::Vector3 upperRight = camera->ViewportToWorldPoint({1.0f, 1.0f, distance});
    if (lowerLeft.x > upperRight.x || lowerLeft.y > upperRight.y) return std::nullopt;
    return Nodus::Bounds2f(lowerLeft.x, lowerLeft.y, upperRight.x, upperRight.y);
}

// Needs a shown item, which both callers check. The member is cleared first, so code reached from
// ManualDestroy no longer finds the item here.
void ViewInfo::Hide() {
    ViewItem* shown = mViewItemInstance;
    mViewItemInstance = nullptr;
    // Let go of what it follows now, not when its copy is gone at the end of the frame.
    shown->ManualDestroy();
    // A view that is its own instance is only switched off and can be shown again; a copy made by
    // Change is destroyed.
    if (shown->ItInstance)
        shown->sceneObject().SetActive(false);
    else
        Host::Destroy(&shown->sceneObject());
}

// Replaces the shown item. The old one goes first, even for the same template, so a null template,
// or one without a ViewItem, just clears the place.
void ViewInfo::Change(Host::SceneObject* itemTemplate) {
    if (mViewItemInstance != nullptr) Hide();
    ViewItem* view = itemTemplate != nullptr ? itemTemplate->GetComponent<ViewItem>() : nullptr;
    if (view == nullptr) return;
    // Such a view is shown where it is instead of being copied, so it needs no anchor.
    if (view->ItInstance) {
        itemTemplate->SetActive(true);
    } else {
        if (Anchor == nullptr) return;
        Host::SceneObject* made = Host::Instantiate(*itemTemplate, Anchor, true);
        // Zeroing the local pose puts the copy exactly on the anchor, whatever pose the template
        // had.
        made->transform().SetLocalPosition(Host::Vector3::zero());
        made->transform().SetLocalRotation(Host::Quaternion::identity());
        view = made->GetComponent<ViewItem>();
    }
    // Set before the hook, because the overrides reach the item through this member.
    mViewItemInstance = view;
    OnViewItemCreated();
}

void ViewInfo::ManualDestroy() {
    if (mViewItemInstance != nullptr) Hide();
}

void WeaponSlotInfo::OnViewItemCreated() {
    // The item is read from the slot now, so the slot must already hold it when Change is called.
    mViewItemInstance->ManualAwake(Slot->Item());
}

void WeaponSlotInfo::ManualUpdate(HeroView& owner) {
    if (mViewItemInstance != nullptr) mViewItemInstance->ManualUpdate(owner);
}

void AbilityInfo::OnViewItemCreated() {
    mViewItemInstance->ManualAwake(Ability->Reason());
}

// Weapons come first, then abilities, and records that show nothing are left out. The pointers are
// good only until the next change of equipment or abilities.
std::vector<ViewItem*> HeroView::ViewItems() const {
    std::vector<ViewItem*> items;
    for (const auto& info : mWeaponSlotInfos)
        if (info->ViewItemInstance() != nullptr) items.push_back(info->ViewItemInstance());
    for (const auto& info : mAbilityInfos)
        if (info->ViewItemInstance() != nullptr) items.push_back(info->ViewItemInstance());
    return items;
}

// A null item finds the first record whose slot is empty.
WeaponSlotInfo* HeroView::GetWeaponSlotInfo(const Models::HeroMisc::WeaponInventoryItem* item) const {
    for (const auto& info : mWeaponSlotInfos)
        if (info->Slot->Item() == item) return info.get();
    return nullptr;
}

// The first entry wins if a placement is listed twice. With no entry the record has no anchor and
// can show only views that are their own instance.
Host::Transform* HeroView::AnchorOf(Models::HeroMisc::WeaponItemPlacement placement) const {
    for (const WeaponPlacementAnchor& anchor : WeaponPlacementAnchors)
        if (anchor.Placement == placement) return anchor.Anchor;
    return nullptr;
}

// Null both for an index other than 0 and 1 and for a set that was not assigned, so a caller must
// check for it or be able to take null.
Host::AnimatorOverrideController* HeroView::ControllerInstance(std::int32_t index) const {
    return index == 0 || index == 1 ? mAvailableControllersInstances[index].get() : nullptr;
}

// Index 0 is the empty-hands set and 1 the one with the gun. The event comes last, so listeners
// already find the new index and controller in place.
void HeroView::UseController(std::int32_t index) {
    mActiveControllerIndex = index;
    if (Animator != nullptr) Animator->runtimeAnimatorController = ControllerInstance(index);
    OnControllerChanged.Raise();
}

// Brings a slot's record in line with what the slot holds now. OnManagedEnable calls it too, for
// slots filled earlier; a hero without such a slot passes null.
void HeroView::Model_OnWeaponEquipmentChanged(Models::HeroMisc::WeaponSlot* slot) {
    if (slot == nullptr) return;
    const auto found = std::find_if(mWeaponSlotInfos.begin(), mWeaponSlotInfos.end(),
                                    [slot](const auto& info) { return info->Slot == slot; });
    WeaponSlotInfo* info = found != mWeaponSlotInfos.end() ? found->get() : nullptr;
    // Each slot gets one record, made on first use and kept until the view is disabled. The vector
    // holds pointers, so info stays valid when it grows.
    if (info == nullptr)
        info = mWeaponSlotInfos.emplace_back(std::make_unique<WeaponSlotInfo>(*slot, AnchorOf(slot->Placement))).get();
    Models::HeroMisc::WeaponInventoryItem* item = slot->Item();
    Host::SceneObject* shown = nullptr;
    // The item's class picks the look, and an item of another class, or none, leaves the slot
    // bare. Hair passes the object of an existing view rather than a template.
    if (dynamic_cast<Models::HeroMisc::FermaGunInventoryItem*>(item) != nullptr)
        shown = FermaGunViewItemTemplate;
    else if (dynamic_cast<Models::HeroMisc::CrestInventoryItem*>(item) != nullptr)
        shown = CrestViewItemTemplate;
    else if (dynamic_cast<Models::HeroMisc::HairInventoryItem*>(item) != nullptr && HairViewItem != nullptr)
        shown = &HairViewItem->sceneObject();
    info->Change(shown);
    // Only the right hand chooses the animation set, and it does so by holding anything at all,
    // not by which item; emptying it goes back to set 0.
    if (slot->Placement == Models::HeroMisc::WeaponItemPlacement::InRightHand) UseController(item != nullptr ? 1 : 0);
}

void HeroView::Model_OnAbilityActivated(Models::HeroMisc::HeroModel::PassiveAbility* ability) {
    const auto found = std::find_if(mAbilityInfos.begin(), mAbilityInfos.end(),
                                    [ability](const auto& info) { return info->Ability == ability; });
    AbilityInfo* info = found != mAbilityInfos.end() ? found->get() : nullptr;
    // An ability gets a record even if it has nothing to show; only a helm has a look here.
    if (info == nullptr) info = mAbilityInfos.emplace_back(std::make_unique<AbilityInfo>(*ability, DefaultAnchor)).get();
    const bool helm = dynamic_cast<const Models::HeroMisc::HelmInventoryItem*>(ability->Reason()) != nullptr;
    info->Change(helm ? HelmViewItemTemplate : nullptr);
}

void HeroView::Model_OnAbilityDeactivated(Models::HeroMisc::HeroModel::PassiveAbility* ability) {
    const auto found = std::find_if(mAbilityInfos.begin(), mAbilityInfos.end(),
                                    [ability](const auto& info) { return info->Ability == ability; });
    if (found == mAbilityInfos.end()) return;
    (*found)->ManualDestroy();
    // Erasing frees the record that points to the shown item, so the item has to be let go before
    // this.
    mAbilityInfos.erase(found);
}

// The point of the source's box nearest to the hero's centre: a centre of (5, 1) and a box from
// (0, 0) to (3, 2) give (3, 1). Without a live source that has a position, the centre itself
// serves.
Nodus::Vector2f HeroView::DestructionPoint(const Models::Common::DamageSourceInfo& damageSource) const {
    const Nodus::Vector2f centre = Model->Bounds().Center();
    const auto* source = dynamic_cast<const Models::Common::IPositioned*>(damageSource.LiveSource());
    return source != nullptr ? Nodus::Vector2f::ClosestPoint(centre, source->Bounds()) : centre;
}

// Starts the effect that fits the kind of damage. Acid, radiation and rust only choose a dissolve
// effect and share the call at the end; the other cases act on their own and return.
void HeroView::StartDestructionLook(const Models::Common::DamageSourceInfo& damageSource) {
    using Models::Common::DamageType;
    Effects::DissolveDestructionEffect* dissolve = nullptr;
    switch (damageSource.DamageType) {
    case DamageType::Acid: dissolve = AcidDestructionEffect; break;
    case DamageType::RadiationSubstance: dissolve = RadiationDestruction; break;
    case DamageType::Rust: dissolve = RustDestruction; break;
    case DamageType::Fire:
        if (MeltingDestructionEffect != nullptr) MeltingDestructionEffect->Activate(DestructionPoint(damageSource));
        return;
    // Virus and electricity take the model's object and SkinFallLength instead of a point, so they
    // need ModelRoot as well as their effect.
    case DamageType::Virus:
        if (VirusDestructionEffect != nullptr && ModelRoot != nullptr)
            VirusDestructionEffect->Activate(ModelRoot->sceneObject(), SkinFallLength);
        return;
    case DamageType::Electrical:
        if (ElectricityDestructionEffect != nullptr && ModelRoot != nullptr)
            ElectricityDestructionEffect->Activate(ModelRoot->sceneObject(), SkinFallLength);
        return;
    // Starts nothing here and leaves the body shown.
    case DamageType::Pressure: return;
    default:
        // The body is hidden even when no default effect is set to take its place.
        if (Body != nullptr) Body->SetEnabled(false);
        if (DefaultDestructionEffect != nullptr)
            Host::Instantiate(*DefaultDestructionEffect, transform().position(), transform().rotation());
        return;
    }
    if (dissolve != nullptr) dissolve->Activate(DestructionPoint(damageSource));
}

void HeroView::Model_OnStartDestruction(const Models::Common::DamageSourceInfo* damageSource) {
    // Without damage information the event is ignored as a whole: eyes, held items and animator
    // stay as they are.
    if (damageSource == nullptr) return;
    StartDestructionLook(*damageSource);
    if (Eyes != nullptr) Eyes->sceneObject().SetActive(false);
    for (const auto& info : mWeaponSlotInfos)
        if (ViewItem* view = info->ViewItemInstance()) view->StartDestruction(*this, *damageSource);
    // A disabled animator no longer moves the body, so the pose of this moment stays while the
    // effects play.
    if (Animator != nullptr) Animator->SetEnabled(false);
}

// Maps vertical speed to a place in the jump, from 0 at takeoff over 0.5 at the top to 1 when
// falling as fast as it rose. With a start speed of 10, a speed of 10 gives 0, 5 gives 0.25, 0
// gives 0.5, -5 gives 0.75, and -10 or faster gives 1.
float HeroView::JumpPhase(bool airborne, float startSpeed, float verticalSpeed) {
    // On the ground the phase rests at its end value; the same goes for a start speed of 0, which
    // could not be divided by.
    if (!airborne || !(startSpeed > 0.0f)) return 1.0f;
    // The share of the start speed that is used up. The clamp holds it at 0 when the hero moves
    // faster than it started.
    const float rest = std::clamp(startSpeed - std::abs(verticalSpeed), 0.0f, startSpeed) / startSpeed;
    return verticalSpeed > 0.0f ? 0.5f * rest : 0.5f + 0.5f * (1.0f - rest);
}

// The sign is dropped and more than full speed counts as full: -3 of 4 gives 0.75, and 6 of 4
// gives 1. A move speed of 0 gives 0 instead of a division by zero.
float HeroView::NormalizedWalkingSpeed(float bodySpeedX, float moveSpeed) {
    if (moveSpeed == 0.0f) return 0.0f;
    return std::clamp(std::abs(bodySpeedX) / moveSpeed, 0.0f, 1.0f);
}

// Looks the ids up by name once per animator, so the updates after that work without strings; a
// different animator causes a new lookup.
const HeroView::FrameParameters& HeroView::FrameParametersOf(Host::Animator& animator) {
    if (mFrameParameters.Of == &animator) return mFrameParameters;
    // Filled by position, so the order here must match the order of the members in
    // FrameParameters.
    mFrameParameters = {&animator,
                        animator.BoolId("Jumping"),
                        animator.BoolId("Moving"),
                        animator.BoolId("Pushing"),
                        animator.BoolId("Freefall"),
                        animator.BoolId("Sitting"),
                        animator.FloatId("ManualJumpParameter"),
                        animator.FloatId("BodyNormLocalSpeedX"),
                        animator.FloatId("IsRight")};
    return mFrameParameters;
}

// Passes the hero's state on to the animator and the effects that follow it. Without a strategy
// the movement parameters keep their last values, while heating, held items and shadow are still
// updated.
void HeroView::ManagedUpdate() {
    const Models::Strategies::ManagedObjectBehaviorStrategyFlip* strategy = Model != nullptr ? Model->Strategy() : nullptr;
    if (strategy != nullptr) {
        mSmoothBodyNormLocalSpeedX.SetDerivedValue(
            NormalizedWalkingSpeed(strategy->BodySpeed().X, strategy->GetMoveSpeed()));
        const bool jumping = strategy->InJumpingState();
        // Freefall counts as airborne too, so a fall that did not begin as a jump also drives the
        // phase, provided the strategy gives a start speed.
        const float phase =
            JumpPhase(Model->Freefall() || jumping, strategy->JumpingStartSpeed(), strategy->LocalSpeed().Y);
        if (Animator != nullptr) {
            const FrameParameters& ids = FrameParametersOf(*Animator);
            Animator->SetBool(ids.Jumping, jumping);
            // The interaction and turn handlers write Moving and Pushing as well, so the last
            // write before the animator evaluates is the one that counts.
            Animator->SetBool(ids.Moving, Model->Moving());
            Animator->SetBool(ids.Pushing, Model->Pushing());
            Animator->SetBool(ids.Freefall, Model->Freefall());
            Animator->SetBool(ids.Sitting, Model->Sitting());
            Animator->SetFloat(ids.ManualJumpParameter, phase);
            Animator->SetFloat(ids.BodyNormLocalSpeedX, mSmoothBodyNormLocalSpeedX.Value());
            Animator->SetFloat(ids.IsRight, Model->Orientation().Flip == Nodus::Flip2::Yes ? -1.0f : 1.0f);
        }
        // Advanced after its value was read, so the animator got the value as it stood before this
        // frame's time was added.
        mSmoothBodyNormLocalSpeedX.ManagedUpdate(Host::Engine::Current().time().deltaTime());
    }
    if (Model != nullptr && Model->AccFireDamage != nullptr && Model->FireDamageDeathThreshold != nullptr) {
        const float threshold = Model->FireDamageDeathThreshold->Get();
        // The share of the deadly fire damage taken so far: 30 of 40 gives 0.75. A threshold of 0
        // counts as no heating, and if either cell is missing the last value stays.
        mHeating = threshold != 0.0f ? Model->AccFireDamage->Get() / threshold : 0.0f;
    }
    if (HeatingEffect != nullptr) HeatingEffect->ManualUpdate(mHeating);
    // An index stays usable if an item's update adds a slot record, where an iterator into the
    // vector could become invalid.
    for (std::size_t i = 0; i < mWeaponSlotInfos.size(); ++i) mWeaponSlotInfos[i]->ManualUpdate(*this);
    if (Shadow != nullptr) Shadow->ManualUpdate();
}

// Stopping before playing makes a sound that is still running start over with the new clip.
void HeroView::Replay(Effects::AudioSourceExtended& sound, const Host::AudioClip* clip) {
    sound.SetClip(clip);
    sound.Stop(0.0f, 0.0f);
    sound.Play(0.0f, 0.0f);
}

void HeroView::Model_OnJump() {
    // Without a sound to play it, the playlist is not moved on.
    if (JumpSound == nullptr || JumpPlaylist == nullptr) return;
    JumpSound->SetClip(JumpPlaylist->GetNext());
    JumpSound->Play(0.0f, 0.0f);
}

void HeroView::Model_OnHeadPunch(Models::Common::IModel* hit) {
    if (HeadPunchSound == nullptr) return;
    // Whatever is not concrete sounds like metal, a null hit included.
    const bool concrete = dynamic_cast<const Models::Mobs::IConcrete*>(hit) != nullptr;
    Replay(*HeadPunchSound, concrete ? HeadPunchConcreteSound : HeadPunchMetalSound);
}

void HeroView::Model_OnStartAttack(std::int32_t motion) {
    if (Animator == nullptr) return;
    // Set before the trigger, so the motion is in place when the attack begins.
    Animator->SetInteger("AttackMotion", motion);
    Animator->SetTrigger("Attack");
}

// Chooses clip and particles by the first model in the list that is concrete or metal and passes
// over the rest; a model that is both counts as concrete.
void HeroView::Model_OnLanded(const std::vector<Models::Common::IModel*>& below) {
    if (LandingSound == nullptr) return;
    // The fallback when nothing below matches is the clip set last, which may be the one an
    // earlier landing left there.
    const Host::AudioClip* clip = LandingSound->Clip();
    Effects::LandingParticlesEffect* effect = nullptr;
    for (Models::Common::IModel* model : below) {
        if (dynamic_cast<const Models::Mobs::IConcrete*>(model) != nullptr) {
            clip = LandingConcreteSound;
            effect = mLandingDustEffectInstance;
            break;
        }
        if (dynamic_cast<const Models::Mobs::IMetal*>(model) != nullptr) {
            clip = LandingMetalSound;
            effect = mLandingSparksEffectInstance;
            break;
        }
    }
    const Models::Strategies::ManagedObjectBehaviorStrategyFlip* strategy = Model != nullptr ? Model->Strategy() : nullptr;
    // Takes the speed of the step before, as the landing may already have changed the present one.
    const Nodus::Vector2f speed = strategy != nullptr ? strategy->PreviousStepSpeed() : Nodus::Vector2f();
    if (effect != nullptr) {
        // The instance was made without a parent and does not follow the hero, so it is brought to
        // the feet for each landing.
        if (BottomAnchor != nullptr) effect->transform().SetPosition(BottomAnchor->position());
        effect->Activate(speed);
    }
    // Set before the replay, so the sound starts at the volume that fits this landing.
    LandingSound->SetVolumeScale(LandingVolumeScale(speed.Length()));
    Replay(*LandingSound, clip);
}

// Swaps the variant's clip in for the generic one on the active controller and only then sets the
// trigger; the other way round the state could begin with the clip of the variant before.
void HeroView::ChillingVariants_OnVariantChangedStart() {
    const ActiveAnimationVariant& variant = HeroViewChillingVariantsChanger->ActiveVariant();
    // Clearing keeps the vector's storage, so later variants can reuse it.
    mNoAllocAnimationClipsOverrides.clear();
    mNoAllocAnimationClipsOverrides.emplace_back(variant.GenericClip, variant.Clip);
    if (Host::AnimatorOverrideController* controller = ControllerInstance(mActiveControllerIndex))
        controller->ApplyOverrides(mNoAllocAnimationClipsOverrides);
    if (Animator != nullptr) Animator->SetTrigger(variant.IsDeep ? "DeepChill" : "Chill");
}

// The changer is not checked, because the handlers that call this are subscribed only when it is
// set. A variant may have no prop.
void HeroView::ShowChillingProp(bool shown) {
    if (Host::SceneObject* prop = HeroViewChillingVariantsChanger->ActiveVariant().AdditionalObject)
        prop->SetActive(shown);
}

void HeroView::ChillingVariants_OnBreak() {
    ShowChillingProp(false);
    if (Animator == nullptr) return;
    // A trigger stays set until a transition uses it up; clearing both keeps a chill that was
    // broken off from starting later.
    Animator->ResetTrigger("Chill");
    Animator->ResetTrigger("DeepChill");
}

// Only logs, and setup goes on with what is there. The list is kept by hand, so a new reference is
// reported only once it has an entry.
void HeroView::ReportUnset() const {
    // Converting to const void* lets one table hold pointers of unrelated classes for the null
    // test.
    const std::pair<const char*, const void*> references[] = {
        {"Animator", Animator},
        {"EmptyHandsController", EmptyHandsController},
        {"HandsWithGunController", HandsWithGunController},
        {"JumpSound", JumpSound},
        {"LandingSound", LandingSound},
        {"HeadPunchSound", HeadPunchSound},
        {"JumpPlaylist", JumpPlaylist},
        {"LandingMetalSound", LandingMetalSound},
        {"LandingConcreteSound", LandingConcreteSound},
        {"HeadPunchMetalSound", HeadPunchMetalSound},
        {"HeadPunchConcreteSound", HeadPunchConcreteSound},
        {"Shadow", Shadow},
        {"HeroViewChillingVariantsChanger", HeroViewChillingVariantsChanger},
        {"HeatingEffect", HeatingEffect},
        {"ModelRoot", ModelRoot},
        {"BottomAnchor", BottomAnchor},
        {"Body", Body},
        {"Eyes", Eyes},
        {"AcidDestructionEffect", AcidDestructionEffect},
        {"RadiationDestruction", RadiationDestruction},
        {"RustDestruction", RustDestruction},
        {"MeltingDestructionEffect", MeltingDestructionEffect},
        {"PressureDestructionEffect", PressureDestructionEffect},
        {"ElectricityDestructionEffect", ElectricityDestructionEffect},
        {"VirusDestructionEffect", VirusDestructionEffect},
        {"DefaultDestructionEffect", DefaultDestructionEffect},
        {"LandingDustEffectTemplate", LandingDustEffectTemplate},
        {"LandingSparksEffectTemplate", LandingSparksEffectTemplate},
    };
    for (const auto& [name, reference] : references)
        if (reference == nullptr) Host::LogError("Hero view of object named " + sceneObject().name() + " has no " + name + ".");
}

// Sets the view up for its model. A repeated call does nothing until OnManagedDisable clears
// mSubscribed, so instances and subscriptions are not made twice.
void HeroView::OnManagedEnable() {
    if (Model == nullptr || mSubscribed != nullptr) return;
    mSubscribed = Model;
    ReportUnset();
    // The order fixes the indices that UseController takes. The view makes its own controllers
    // from these sets, so the chilling overrides are applied to its own instances.
    Host::AnimatorOverrideController* const sets[] = {EmptyHandsController, HandsWithGunController};
    for (std::size_t i = 0; i < 2; ++i)
        mAvailableControllersInstances[i] =
            sets[i] != nullptr ? std::make_unique<Host::AnimatorOverrideController>(sets[i]) : nullptr;
    mActiveControllerIndex = 0;
    if (Animator != nullptr) Animator->runtimeAnimatorController = ControllerInstance(0);
    if (HeatingEffect != nullptr) HeatingEffect->ManualAwake();
    if (AcidDestructionEffect != nullptr) AcidDestructionEffect->ManagedOnEnable();
    if (MeltingDestructionEffect != nullptr) MeltingDestructionEffect->ManualAwake();
    if (PressureDestructionEffect != nullptr) PressureDestructionEffect->ManualAwake();
    // The member of the same name hides the class here, so the type is named through its
    // namespace.
    if (Views::HeroViewChillingVariantsChanger* changer = HeroViewChillingVariantsChanger) {
        changer->ManualAwake();
        mVariantStart = changer->OnVariantChangedStart.Subscribe([this] { ChillingVariants_OnVariantChangedStart(); });
        mVariantEnd = changer->OnVariantChangedEnd.Subscribe([this] { ShowChillingProp(false); });
        mVariantCustomEvent = changer->OnCustomEventStarted.Subscribe([this] { ShowChillingProp(true); });
        mVariantBreak = changer->OnBreak.Subscribe([this] { ChillingVariants_OnBreak(); });
    }
    mLandingDustEffectInstance = MakeLandingEffect(LandingDustEffectTemplate);
    mLandingSparksEffectInstance = MakeLandingEffect(LandingSparksEffectTemplate);
    mJump = Model->OnJump.Subscribe([this] { Model_OnJump(); });
    mHeadPunch = Model->OnHeadPunch.Subscribe([this](Models::Common::IModel* hit) { Model_OnHeadPunch(hit); });
    mAttack = Model->OnStartAttack.Subscribe([this](std::int32_t motion) { Model_OnStartAttack(motion); });
    mMove = Model->OnMove.Subscribe([this] { FaceOrientation(); });
    mStartRotate = Model->OnStartRotate.Subscribe([this](Host::Vector3 point) { Model_OnStartTurn(point); });
    mStartFlip = Model->OnStartFlip.Subscribe([this](Host::Vector3 point) { Model_OnStartTurn(point); });
    mEndRotate = Model->OnEndRotate.Subscribe([this] { SetBool("Moving", false); });
    // The model's side replaces the angle the turning routine reached before the walking pose
    // ends.
    mEndFlip = Model->OnEndFlip.Subscribe([this](Host::Vector3) {
        FaceOrientation();
        SetBool("Moving", false);
    });
    if (Model->InteractionPart != nullptr)
        mInteraction = Model->InteractionPart->OnInteractionStateChanged.Subscribe(
            [this](Models::HeroMisc::IInteractingObject* object, Models::HeroMisc::HeroInteractionType type) {
                InteractionPart_OnInteractionStateChanged(object, type);
            });
    mLanded = Model->OnLanded.Subscribe(
        [this](Models::Common::IModel*, const std::vector<Models::Common::IModel*>& below) { Model_OnLanded(below); });
    mEquipment = Model->OnWeaponEquipmentChanged.Subscribe(
        [this](Models::HeroMisc::WeaponSlot* slot) { Model_OnWeaponEquipmentChanged(slot); });
    mAbilityOn = Model->OnAbilityActivated.Subscribe(
        [this](Models::HeroMisc::HeroModel::PassiveAbility* ability) { Model_OnAbilityActivated(ability); });
    mAbilityOff = Model->OnAbilityDeactivated.Subscribe(
        [this](Models::HeroMisc::HeroModel::PassiveAbility* ability) { Model_OnAbilityDeactivated(ability); });
    mDestruction =
        Model->OnStartDestruction.Subscribe([this](const Models::Common::DamageSourceInfo* damageSource) {
            Model_OnStartDestruction(damageSource);
        });
    // Events raised before this enable were missed, so the present slots, and the abilities below,
    // are run through the same handlers. This must follow the choice of controller 0 above, which
    // would otherwise undo the switch to set 1 for an armed right hand.
    for (Models::HeroMisc::WeaponSlot* slot : {Model->RightHandWeaponSlot(), Model->HeadWeaponSlot()})
        Model_OnWeaponEquipmentChanged(slot);
    for (const auto& ability : Model->PassiveAbilities()) Model_OnAbilityActivated(ability.get());
}

// Takes down what OnManagedEnable made. It may also run when nothing was set up: the subscriptions
// are then skipped and the records are empty.
void HeroView::OnManagedDisable() {
    // Comes first, because a running turn or walk would go on moving the transform and writing to
    // the animator.
    StopAllRoutines();
    // Takes off only a controller made by this view and leaves a foreign one alone. The instances
    // are replaced at the next enable, and the animator must not keep pointing at a freed one.
    if (Animator != nullptr && Animator->runtimeAnimatorController != nullptr &&
        (Animator->runtimeAnimatorController == ControllerInstance(0) ||
         Animator->runtimeAnimatorController == ControllerInstance(1)))
        Animator->runtimeAnimatorController = nullptr;
    if (mSubscribed != nullptr) {
        mMove.Reset();
        mStartRotate.Reset();
        mStartFlip.Reset();
        mEndRotate.Reset();
        mEndFlip.Reset();
        mInteraction.Reset();
        mEquipment.Reset();
        mAbilityOn.Reset();
        mAbilityOff.Reset();
        mDestruction.Reset();
        mJump.Reset();
        mHeadPunch.Reset();
        mAttack.Reset();
        mLanded.Reset();
        mVariantStart.Reset();
        mVariantEnd.Reset();
        mVariantCustomEvent.Reset();
        mVariantBreak.Reset();
        // Follows the resets, so whatever the changer raises while it shuts down no longer reaches
        // this view.
        if (HeroViewChillingVariantsChanger != nullptr) HeroViewChillingVariantsChanger->ManualDisable();
        mSubscribed = nullptr;
    }
    // Items are let go before the records that point to them are freed; the next enable makes new
    // records.
    for (const auto& info : mWeaponSlotInfos) info->ManualDestroy();
    mWeaponSlotInfos.clear();
    for (const auto& info : mAbilityInfos) info->ManualDestroy();
    mAbilityInfos.clear();
    // The loop runs over the addresses of the members, so it can null the members themselves and
    // not copies of them.
    for (Effects::LandingParticlesEffect** effect : {&mLandingDustEffectInstance, &mLandingSparksEffectInstance}) {
        if (*effect != nullptr) Host::Destroy(&(*effect)->sceneObject());
        *effect = nullptr;
    }
}

// Makes an effect at the feet that Model_OnLanded reuses for each landing. It gives null without a
// template or BottomAnchor, and landings then go without these particles.
Effects::LandingParticlesEffect* HeroView::MakeLandingEffect(Host::SceneObject* effectTemplate) const {
    if (effectTemplate == nullptr || BottomAnchor == nullptr) return nullptr;
    Host::SceneObject* made = Host::Instantiate(*effectTemplate, BottomAnchor->position(), BottomAnchor->rotation());
    auto* effect = made->GetComponent<Effects::LandingParticlesEffect>();
    if (effect == nullptr) {
        // A copy without the component is of no use, so it is destroyed again and does not stay in
        // the scene.
        Host::Destroy(made);
        return nullptr;
    }
    effect->ManagedAwake();
    return effect;
}

// The entries of WeaponPlacementAnchors are read and written by the FieldTraits defined above. The
// last entry registers an operation under a name, not a field.
void HeroView::Declare(ClassTable& table) {
    table.Class<HeroView>("HeroView")
        .Field("Model", &HeroView::Model)
        .Field("SpeechAnchor", &HeroView::SpeechAnchor)
        .Field("SpeakEffect", &HeroView::SpeakEffect)
        .Field("Animator", &HeroView::Animator)
        .Field("EmptyHandsController", &HeroView::EmptyHandsController)
        .Field("HandsWithGunController", &HeroView::HandsWithGunController)
        .Field("JumpSound", &HeroView::JumpSound)
        .Field("LandingSound", &HeroView::LandingSound)
        .Field("HeadPunchSound", &HeroView::HeadPunchSound)
        .Field("JumpPlaylist", &HeroView::JumpPlaylist)
        .Field("LandingMetalSound", &HeroView::LandingMetalSound)
        .Field("LandingConcreteSound", &HeroView::LandingConcreteSound)
        .Field("HeadPunchMetalSound", &HeroView::HeadPunchMetalSound)
        .Field("HeadPunchConcreteSound", &HeroView::HeadPunchConcreteSound)
        .Field("Shadow", &HeroView::Shadow)
        .Field("HeroViewChillingVariantsChanger", &HeroView::HeroViewChillingVariantsChanger)
        .Field("HeatingEffect", &HeroView::HeatingEffect)
        .Field("ModelRoot", &HeroView::ModelRoot)
        .Field("BottomAnchor", &HeroView::BottomAnchor)
        .Field("Body", &HeroView::Body)
        .Field("Eyes", &HeroView::Eyes)
        .Field("AcidDestructionEffect", &HeroView::AcidDestructionEffect)
        .Field("RadiationDestruction", &HeroView::RadiationDestruction)
        .Field("RustDestruction", &HeroView::RustDestruction)
        .Field("MeltingDestructionEffect", &HeroView::MeltingDestructionEffect)
        .Field("PressureDestructionEffect", &HeroView::PressureDestructionEffect)
        .Field("ElectricityDestructionEffect", &HeroView::ElectricityDestructionEffect)
        .Field("VirusDestructionEffect", &HeroView::VirusDestructionEffect)
        .Field("DefaultDestructionEffect", &HeroView::DefaultDestructionEffect)
        .Field("LandingDustEffectTemplate", &HeroView::LandingDustEffectTemplate)
        .Field("LandingSparksEffectTemplate", &HeroView::LandingSparksEffectTemplate)
        .Field("FermaTemplate", &HeroView::FermaTemplate)
        .Field("WeaponPlacementAnchors", &HeroView::WeaponPlacementAnchors)
        .Field("DefaultAnchor", &HeroView::DefaultAnchor)
        .Field("FermaGunViewItemTemplate", &HeroView::FermaGunViewItemTemplate)
        .Field("CrestViewItemTemplate", &HeroView::CrestViewItemTemplate)
        .Field("HelmViewItemTemplate", &HeroView::HelmViewItemTemplate)
        .Field("HairViewItemTemplate", &HeroView::HairViewItemTemplate)
        .Field("HairViewItem", &HeroView::HairViewItem)
        .Field("Hair", &HeroView::Hair)
        .Operation("HeroChillingAddObjectToInventory", &HeroView::HeroChillingAddObjectToInventory);
}

} // namespace Assets::Scripts::LevelObjects::Views
