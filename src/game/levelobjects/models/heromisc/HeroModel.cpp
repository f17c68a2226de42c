/*
 * Models the hero as the link between its state machine and the rest of the level: damage,
 * contacts, landings and door signals come in, and variables, events and body changes go out.
 * OnManagedEnable builds the machine, caches its variables and subscribes to the strategy, input
 * and interaction parts; OnManagedDisable undoes this in reverse spirit, subscriptions first and
 * the machine last. Between the two, the fixed update drives strategy, items and input, while the
 * frame update drives the view and the map of seen cells. State handlers such as those for
 * crouching, pushing and dying are registered by name in Declare.
 */
#include "game/levelobjects/models/heromisc/HeroModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/CMDefines.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/DefinitionFieldTraits.h"
#include "game/core/definitions/LevelsDefines.h"
#include "game/core/gameplay/Level.h"
#include "game/effects/PressureDestructionEffect.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/heromisc/FreeSpaceAboveHeadFilter.h"
#include "game/levelobjects/models/heromisc/HeroDebug.h"
#include "game/levelobjects/models/heromisc/HeroInputController.h"
#include "game/levelobjects/models/heromisc/HeroInteraction.h"
#include "game/levelobjects/models/heromisc/HeroProgress.h"
#include "game/levelobjects/models/heromisc/inventory/InventoryItems.h"
#include "game/levelobjects/models/mobs/IExternalContact.h"
#include "game/levelobjects/models/mobs/IPushing.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "game/levelobjects/models/portals/DoorModelEx.h"
#include "game/levelobjects/models/static/IFerma.h"
#include "game/levelobjects/models/static/interactive/ChipReaderModels.h"
#include "game/levelobjects/models/strategies/ManagedObjectBehaviorStrategyFlip.h"
#include "game/levelobjects/views/HeroView.h"
#include "host/content/ClassTableFields.h"
#include "host/content/TextAsset.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "nodus/base/ConversionGeometry.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/Math.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxFilter.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"
#include "nodus/step/Step.h"

#include <algorithm>
#include <variant>

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

using Nodus::Bounds2f;
using Nodus::Direction2;
using Nodus::Vector2f;
using Nodus::Physics::PxLayer;

namespace {

// How far around the body the contact check and the landing look.
constexpr float ContactGrowth = 0.03125f;
// A step's duration used as a distance: what something moving at one unit per second covers in one
// step.
constexpr float TouchDepth = Nodus::Step::DeltaTime;
constexpr float PushDistance = 0.125f;
// Share of the hero's own move speed that is given to a pushed object.
constexpr float PushShare = 0.6f;

} // namespace

const std::string HeroModel::Label = "Hero";

HeroModel::HeroModel() = default;

HeroModel::~HeroModel() = default;

// Throws before OnManagedEnable and after OnManagedDisable, since the machine exists only between
// them.
Nodus::StateMachine::ISmMachine& HeroModel::Machine() const {
    if (!mMachine) throw Nodus::InvalidOperationException("the hero has no machine");
    return *mMachine;
}

// The variable pointer is null while the hero is disabled, which reads as false here and in the
// queries below.
bool HeroModel::Freefall() const {
    return FreefallPrm != nullptr && FreefallPrm->Get();
}

bool HeroModel::DepthMoving() const {
    return DepthMovingPrm != nullptr && DepthMovingPrm->Get();
}

bool HeroModel::Moving() const {
    // ObstaclePrm needs no test of its own because it is set and cleared together with MovingPrm.
    // Walking against an obstacle does not count as moving, while depth movement counts regardless
    // of obstacles.
    return (MovingPrm != nullptr && MovingPrm->Get() && !ObstaclePrm->Get()) || DepthMoving();
}

bool HeroModel::Pushing() const {
    return PushingPrm != nullptr && PushingPrm->Get();
}

bool HeroModel::Sitting() const {
    return Crouch != nullptr && Crouch->Get();
}

bool HeroModel::Idle() const {
    // Idle is the absence of every other state; without an interaction part the hero counts as not
    // interacting.
    return !Moving() && !Pushing() && !Sitting() && !Freefall() &&
           !(InteractionPart != nullptr && InteractionPart->InInteractionState());
}

// Reading the speed without a strategy gives zero, while the two adding methods below throw.
Vector2f HeroModel::Speed() const {
    return Strategy() != nullptr ? Strategy()->Speed() : Vector2f::Zero;
}

void HeroModel::AddSpeedOneFrame(const Vector2f& speed) {
    if (Strategy() == nullptr) throw Nodus::NullReferenceException();
    Strategy()->AddSpeedOneFrame(speed);
}

void HeroModel::AddSpeed(const Vector2f& speed) {
    if (Strategy() == nullptr) throw Nodus::NullReferenceException();
    Strategy()->AddSpeed(speed);
}

void HeroModel::TakeDamage(const Common::DamageSourceInfo& info) {
    // Kept even when an ability absorbs the hit; StartDeathOnEnter later chooses the kind of death
    // from it.
    mLastTakenDamage = info;
    Nodus::StateMachine::SmFloat* variable = nullptr;
    switch (info.DamageType) {
    case Common::DamageType::Acid:
    case Common::DamageType::Rust:
        variable = AcidDamage;
        break;
    case Common::DamageType::Electrical:
        variable = ElectricalDamage;
        break;
    case Common::DamageType::Fire:
        variable = FrameFireDamage;
        break;
    case Common::DamageType::RadiationSubstance:
        variable = RadiationSubstanceDamage;
        break;
    case Common::DamageType::Optical:
        variable = OpticalDamage;
        break;
    case Common::DamageType::Plasma:
        variable = PlasmaDamage;
        break;
    default:
        // A Defence ability takes the rest of the kinds whole.
        for (const auto& ability : mPassiveAbilities) {
            // The first Defence ability found takes the full value and ends the method, so
            // PhysicalDamage stays untouched and later abilities are not asked.
            if (ability->Type != AbilityType::Defence) continue;
            ability->TakeDamage(info.Value);
            return;
        }
        variable = PhysicalDamage;
        break;
    }
    if (variable == nullptr) throw Nodus::NullReferenceException();
    // Hits are not summed, the strongest one stands: 3, then 5, then 2 leave 5 in the variable.
    variable->Set(Nodus::Math::Max(variable->Get(), info.Value));
}

Host::Transform* HeroModel::GetTransform() {
    return &transform();
}

Host::Transform* HeroModel::GetSpeechAnchor() {
    // The view's anchor wins over the model's own, which is the fallback and may itself be null.
    if (View != nullptr && View->SpeechAnchor != nullptr) return View->SpeechAnchor;
    return SpeechAnchor;
}

Nodus::GuidEx HeroModel::GetNameId() {
    return Core::CMDefines::YouNameId;
}

void HeroModel::SetActive(bool value) {
    // Throws while the hero is disabled, before the scene object is touched, so the machine's
    // variable and the object's active state do not part ways.
    if (Enable == nullptr) throw Nodus::NullReferenceException();
    Enable->Set(value);
    sceneObject().SetActive(value);
}

bool HeroModel::GetActive() const {
    return sceneObject().activeSelf();
}

const std::vector<Host::SceneObject*>* HeroModel::Templates() const {
    if (View == nullptr) throw Nodus::NullReferenceException();
    // The result points to a member refilled on each call, so a caller should not rely on it
    // across calls. Entries may be null where the view has no template.
    mTemplates.assign({View->LandingDustEffectTemplate, View->LandingSparksEffectTemplate});
    return &mTemplates;
}

void HeroModel::InsertCartridge(Static::Interactive::StoryChipReaderModel& reader,
                                const StoryChipInventoryItem& card) {
    reader.InsertCartridge(card);
}

void HeroModel::InsertCartridge(Static::Interactive::CodeChipReaderModel& reader, const CodeChipInventoryItem& card) {
    reader.InsertCartridge(card);
}

void HeroModel::SetDepthMovingState(bool value) {
    if (DepthMovingPrm == nullptr) throw Nodus::NullReferenceException();
    DepthMovingPrm->Set(value);
}

void HeroModel::SecretFoundStateChanged(const Nodus::GuidEx& id, bool found) {
    OnSecretFoundStateChanged.Raise(id, found);
}

void HeroModel::LookAt(const Host::Transform* target, LookAtTargetAxisMovementType axisMovement,
                       bool smooth) {
    // Stored first because the view type check reads it. Listeners therefore hear of the view type
    // before the new target; a null target ends the look.
    mLookAtTarget = target;
    CheckAndUpdateViewType();
    OnLookTargetChanged.Raise(target, axisMovement, smooth);
}

void HeroModel::CheckAndUpdateViewType() {
    const bool inputOn = InputPart != nullptr && InputPart->Enable();
    // A cutscene view needs both a target and input switched off; a missing input part counts as
    // off. The event is raised on each call, even when the type stays the same.
    mViewType = mLookAtTarget != nullptr && !inputOn ? HeroViewType::CutScene : HeroViewType::Normal;
    OnViewTypeChanged.Raise(mViewType);
}

void HeroModel::ChangeLookFocus(const Vector2f& offset, float depth, bool smooth) {
    // The leading flag tells listeners whether an offset applies; ResetLookFocus sends false with
    // zeros.
    OnLookFocusChanged.Raise(true, offset, depth, smooth);
}

void HeroModel::ResetLookFocus(bool smooth) {
    OnLookFocusChanged.Raise(false, Vector2f::Zero, 0.0f, smooth);
}


// The sender is ignored here and in EndCustomInteraction, so beginnings and endings are not
// matched by caller.
void HeroModel::BeginCustomInteraction(const void*) {
    if (InteractionPart != nullptr) InteractionPart->BeginCustom();
}

void HeroModel::EndCustomInteraction(const void*) {
    if (InteractionPart != nullptr) InteractionPart->EndCustom();
}

void HeroModel::InputPart_OnLockInputStateChanged(bool previous) {
    // The view type depends on whether input is on, so it is brought up to date before the change
    // is passed on.
    CheckAndUpdateViewType();
    OnLockInputStateChanged.Raise(previous);
}

void HeroModel::MoveLeftOnEnter() {
    // A flip of Yes faces left and No faces right; the rotation is kept. PushingOnUpdate relies on
    // the same convention.
    SetOrientation(Nodus::Orientation2(Orientation().Rotation, Nodus::Flip2::Yes));
    OnMove.Raise();
}

void HeroModel::MoveRightOnEnter() {
    SetOrientation(Nodus::Orientation2(Orientation().Rotation, Nodus::Flip2::No));
    OnMove.Raise();
}

void HeroModel::SitDownOnEnter() {
    OnSitDownStateChanged.Raise();
    if (mBody == nullptr) return;
    // Only the top edge moves, so the feet stay where they are: with MinY at -0.5 and a squat
    // height of 1, the top comes to 0.5.
    const Bounds2f box = mBody->LocalBounds();
    SetLocalBounds(Bounds2f(box.MinX, box.MinY, box.MaxX, box.MinY + SquatHeight));
}

void HeroModel::SitDownOnExit() {
    OnSitDownStateChanged.Raise();
    if (mBody == nullptr) return;
    const Bounds2f box = mBody->LocalBounds();
    // Rebuilt from the Height measured in OnManagedEnable, not from the present box, which is
    // still the squat one.
    SetLocalBounds(Bounds2f(box.MinX, box.MinY, box.MaxX, box.MinY + Height));
}

void HeroModel::CheckFreeSpaceAboveHead() {
    if (mBody == nullptr) return;
    const Bounds2f box = mBody->LocalBounds();
    // The strip that standing up would fill: with MinY 0, a squat height of 1 and a full height of
    // 2, it runs from 1 to 2. Counting from MinY gives the same strip whether the hero crouches or
    // stands.
    const Bounds2f above(box.MinX, box.MinY + SquatHeight, box.MaxX, box.MinY + Height);
    const auto& blocking = mBody->Scene()->AreaCast(
        Nodus::Conversion::ToBounds2f(above, mBody->Position(), mBody->Orientation()),
        mFreeSpaceAboveHeadFilter.get());
    // True only when the filtered query finds nothing in the strip.
    FreeSpaceAboveHead->Set(blocking.empty());
}

void HeroModel::NpcContactCheck() {
    if (BodyManualDestroyed() || mBody == nullptr) return;
    // Without a hit on any of the four sides there is nothing to notify, so the area query is
    // skipped.
    if (!mBody->GetLocalHit(Direction2::Right) && !mBody->GetLocalHit(Direction2::Top) &&
        !mBody->GetLocalHit(Direction2::Left) && !mBody->GetLocalHit(Direction2::Bottom))
        return;
    // The box is grown in the body's own frame first and then placed in the scene, so objects that
    // merely touch the body fall inside it.
    const Bounds2f box =
        Nodus::Conversion::ToBounds2f(Nodus::Conversion::ToBounds2f(mBody->LocalBounds(), ContactGrowth),
                                      mBody->Position(), mBody->Orientation());
    Nodus::Physics::PxFilter* bodies = Nodus::Physics::PxFilter::LayersFilter().Set(PxLayer::Body);
    mBody->Scene()->AreaCast<Mobs::IExternalContact>(box, bodies, mExternalContact);
    for (Mobs::IExternalContact* contact : mExternalContact) contact->ExternalContact(*this);
}

void HeroModel::PushingOnUpdate() {
    if (Strategy() == nullptr) return;
    // A push needs three things: a pushable object within reach ahead, its consent through
    // GetPushing, and speed control on that same object. Lacking one of them, nothing moves.
    auto* pushed = Strategy()->NearestForward<Mobs::IPushing>(PushDistance);
    if (pushed == nullptr || !pushed->GetPushing()) return;
    auto* speed = dynamic_cast<Strategies::ISpeedControl*>(pushed);
    if (speed == nullptr) return;
    // The sign follows the facing: at a move speed of 5 the object gets 3 when the hero faces
    // right and -3 when he faces left.
    const float share = Orientation().Flip == Nodus::Flip2::No ? PushShare : -PushShare;
    // The speed lasts one frame, so the push continues only while this handler keeps being called.
    speed->AddSpeedOneFrame(Vector2f(share * MoveSpeed->Get(), 0.0f));
}

void HeroModel::OnStrategyLanded() {
    // Listeners receive this reused list itself, and the next landing query writes to it again.
    Strategy()->Nearest<Common::IModel>(Direction2::Bottom, TouchDepth, mNoAllocLandingResult);
    OnLanded.Raise(this, mNoAllocLandingResult);
}

void HeroModel::OnStrategyTopCollision() {
    // A girder block above is preferred to whatever else is there.
    Common::IModel* touched =
        dynamic_cast<Common::IModel*>(Strategy()->NearestTop<Static::IFerma>(TouchDepth));
    if (touched == nullptr) touched = Strategy()->NearestTop<Common::Model>(TouchDepth);
    if (touched == nullptr) return;
    OnHeadPunch.Raise(touched);
    // The head item is told of the contact after the general event, and only when the head slot
    // exists and holds something.
    if (WeaponSlot* head = HeadWeaponSlot(); head != nullptr && head->Item() != nullptr)
        head->Item()->ContactWith(*this, touched);
}

void HeroModel::StartDeathOnEnter() {
    // With no damage recorded the method does nothing at all: the body stays, input stays
    // connected and no event goes out.
    if (!mLastTakenDamage) return;
    switch (mLastTakenDamage->DamageType) {
    case Common::DamageType::Acid:
    case Common::DamageType::Fire:
    case Common::DamageType::RadiationSubstance:
    case Common::DamageType::Rust:
        // These kinds put the hero under manual control before the body is removed. The default
        // kinds only remove the body, and pressure leaves it in place for the effect.
        SetManualControl(true);
        ManualDestroyBody();
        break;
    case Common::DamageType::Pressure: {
        if (PressureDestructionEffect == nullptr || Strategy() == nullptr)
            throw Nodus::NullReferenceException();
        // Without a direction the squeeze counts as one from above.
        Nodus::Axis2 axis = Nodus::Axis2::Y;
        if (const auto* source =
                dynamic_cast<const Common::IPressureDamageSource*>(mLastTakenDamage->Source)) {
            // The inverse orientation turns the direction into the hero's own frame, so left and
            // right mean his sides even when he is rotated.
            const Direction2 local =
                Nodus::Conversion::ToDirection(source->PressureDirection(), Orientation().Inverse());
            if (local == Direction2::Right || local == Direction2::Left) {
                // Gravity is switched off only for a sideways squeeze; otherwise it would go on
                // pulling him down while the effect plays along X.
                Strategy()->SetGravityScale(0.0f);
                axis = Nodus::Axis2::X;
            }
        }
        PressureDestructionEffect->Activate(axis, *this);
        Strategy()->ResetSpeed();
        break;
    }
    default:
        ManualDestroyBody();
        break;
    }
    // Each kind of death that gets here cuts the input off, so held controls no longer steer the
    // dying hero.
    if (InputPart != nullptr) {
        InputPart->Unsubscribe();
        InputPart->Reset();
    }
    // The pointer leads to the stored damage, which a later TakeDamage overwrites; listeners
    // should copy what they want to keep.
    OnStartDestruction.Raise(&*mLastTakenDamage);
}

void HeroModel::DeathOnEnter() {
    // Raised before the world is asked to destroy the model, so listeners still get a whole
    // object.
    OnDestroyed.Raise(this);
    if (World() == nullptr) throw Nodus::NullReferenceException();
    World()->DestroyObject(this);
}

void HeroModel::OnHighWentInPort(const Common::PortArgument& argument) {
    // A port argument can hold several types. One that is not an object, or an object that is not
    // a door, ends as a null door and is ignored.
    const auto* object = std::get_if<Nodus::Object*>(&argument);
    auto* door = object != nullptr ? dynamic_cast<Portals::DoorModelEx*>(*object) : nullptr;
    // A second pull while the hero walks in would end the walk twice.
    if (door == nullptr || InteractionPart == nullptr || InteractionPart->WalkingIn()) return;
    mWalkIn = StartRoutine(InteractionPart->WentInTheDoorExInteraction(*door));
}

void HeroModel::BeginInteract(IInteractingObject* sender) {
    if (InteractionPart != nullptr) InteractionPart->BeginInteract(sender);
}

void HeroModel::EndInteract(IInteractingObject* sender) {
    if (InteractionPart != nullptr) InteractionPart->EndInteract(sender);
}

void HeroModel::SetAreaOfVisibility(const std::optional<Bounds2f>& area) {
    if (!area) return;
    // The loops below treat the upper edges as exclusive, so adding one takes in a further column
    // and row.
    const Nodus::Bounds2i box =
        Nodus::Conversion::ToBounds2i(Bounds2f(area->MinX, area->MinY, area->MaxX + 1.0f, area->MaxY + 1.0f));
    // The view reports its area on each frame, and an unchanged box has nothing new to mark.
    if (mAreaOfVisibility && *mAreaOfVisibility == box) return;
    // Wide enough for any box a camera may give; only the cells inside the level are visited.
    const std::int64_t width = std::int64_t{box.MaxX} - box.MinX;
    const std::int64_t height = std::int64_t{box.MaxY} - box.MinY;
    const std::int64_t levelHeight = LevelArea.Height();
    // The loops are clamped to the level, but dx and dy are counted from the unclamped box. The
    // cut corners thus belong to the view, not to the level's edge.
    for (std::int32_t x = std::max(box.MinX, LevelArea.MinX); x < std::min(box.MaxX, LevelArea.MaxX); ++x) {
        for (std::int32_t y = std::max(box.MinY, LevelArea.MinY); y < std::min(box.MaxY, LevelArea.MaxY);
             ++y) {
            const std::int64_t dx = std::int64_t{x} - box.MinX;
            const std::int64_t dy = std::int64_t{y} - box.MinY;
            // Steps to the nearest corner cell, set only inside the 2 by 2 block at each corner.
            // In a box 10 wide, at dy 0, dx 9 gives 0 and dx 8 gives 1, both skipped; dx 8 with dy
            // 1 gives 2 and is kept.
            std::optional<std::int64_t> corner;
            if (dx <= 1 && dy <= 1)
                corner = dx + dy;
            else if (dx <= 1 && dy > height - 3)
                corner = dx + (height - 1 - dy);
            else if (dy <= 1 && dx > width - 3)
                corner = (width - 1 - dx) + dy;
            else if (dx > width - 3 && dy > height - 3)
                corner = (width - 1 - dx) + (height - 1 - dy);
            // Each corner of the box loses its corner cell and that cell's two neighbours.
            if (corner && *corner < 2) continue;
            // Cells are stored column by column: in a level starting at 0, 0 with a height of 20,
            // cell 3, 4 has index 64. Flags are only set here, so a cell once seen stays seen.
            Visibility[static_cast<std::size_t>((std::int64_t{x} - LevelArea.MinX) * levelHeight +
                                                (std::int64_t{y} - LevelArea.MinY))] = true;
        }
    }
    mAreaOfVisibility = box;
}

void HeroModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    // Measured before crouching can shrink the box; SitDownOnExit and the head room check depend
    // on this being the standing height.
    Height = LocalBounds().Height();
    mFreeSpaceAboveHeadFilter = std::make_unique<FreeSpaceAboveHeadFilter>(mBody);

    mMachine = Mobs::CreateObjectMachine(*this, StateMachine);
    Nodus::StateMachine::ISmMachine& machine = *mMachine;
    // The cached addresses belong to the machine just created. A variable added here must also be
    // nulled in OnManagedDisable.
    Enable = &machine.GetBool("Enable");
    PhysicalDamage = &machine.GetFloat("PhysicalDamage");
    ElectricalDamage = &machine.GetFloat("ElectricalDamage");
    AcidDamage = &machine.GetFloat("AcidDamage");
    OpticalDamage = &machine.GetFloat("OpticalDamage");
    RadiationSubstanceDamage = &machine.GetFloat("RadiationSubstanceDamage");
    PlasmaDamage = &machine.GetFloat("PlasmaDamage");
    FrameFireDamage = &machine.GetFloat("FrameFireDamage");
    FireDamage = &machine.GetFloat("FireDamage");
    AccFireDamage = &machine.GetFloat("AccFireDamage");
    FireDamageDeathThreshold = &machine.GetFloat("FireDamageDeathThreshold");
    FrameTakePressureDamage = &machine.GetFloat("FrameTakePressureDamage");
    Health = &machine.GetFloat("Health");
    Crouch = &machine.GetBool("Crouch");
    // The machine's names differ from the members' in places: free fall is "Fly" and moving is
    // "Move".
    FreefallPrm = &machine.GetBool("Fly");
    MovingPrm = &machine.GetBool("Move");
    DepthMovingPrm = &machine.GetBool("DepthMoving");
    ObstaclePrm = &machine.GetBool("Obstacle");
    TopHit = &machine.GetBool("TopHit");
    PushingPrm = &machine.GetBool("Pushing");
    MoveSpeed = &machine.GetFloat("MoveSpeed");
    FreeSpaceAboveHead = &machine.GetBool("FreeSpaceAboveHead");

    Strategies::ManagedObjectBehaviorStrategyFlip& strategy = *Strategy();
    mJump = strategy.OnJump.Subscribe([this] { OnJump.Raise(); });
    mTopCollision = strategy.OnTopCollision.Subscribe([this] { OnStrategyTopCollision(); });
    mLanded = strategy.OnLanded.Subscribe([this] { OnStrategyLanded(); });
    if (InteractionPart == nullptr || InputPart == nullptr) throw Nodus::NullReferenceException();
    // OnWentOut is raised at the start of the walk out of a door, so collecting begins there.
    mWentOut = InteractionPart->OnWentOut.Subscribe([this] { StartMapVisibility(); });
    mLockInput = InputPart->OnLockInputStateChanged.Subscribe(
        [this](bool previous) { InputPart_OnLockInputStateChanged(previous); });

    // The slots are built anew on each enabling, so what the earlier ones held is not carried
    // over.
    mWeaponSlots.clear();
    mWeaponSlots.push_back(std::make_unique<WeaponSlot>(WeaponItemPlacement::InRightHand));
    mWeaponSlots.push_back(std::make_unique<WeaponSlot>(WeaponItemPlacement::OnHead));
    mActiveAddsSlot = std::make_unique<AddsSlot>();

    // Enabled after the subscriptions above, so jumps, landings and top collisions raised during
    // this call are already heard.
    strategy.OnManagedEnable();
    AddFixedUpdateToList();
    AddUpdateToList();

    if (Level() == nullptr) throw Nodus::NullReferenceException();
    const Core::LevelsDefines* catalogue = Level()->Services().RequireDefinitions().LevelsDefines;
    if (catalogue == nullptr) throw Nodus::NullReferenceException();
    const Host::RectInt& cells = catalogue->Get(Level()->Id()).Bounds;
    LevelArea = Nodus::Bounds2i(cells.x, cells.y, cells.xMax(), cells.yMax());
    // One flag per cell. Negative sizes are raised to 0 before the cast, since -1 as an unsigned
    // size would ask for an enormous array.
    Visibility.assign(static_cast<std::size_t>(std::max(0, LevelArea.Width())) *
                          static_cast<std::size_t>(std::max(0, LevelArea.Height())),
                      false);
    // The map has just been cleared, so the last box must be forgotten too; otherwise an unchanged
    // view would be skipped and its cells stay unseen.
    mAreaOfVisibility.reset();

    if (WentInPort != nullptr)
        mWentIn = WentInPort->HighLabel.Subscribe(
            [this](const Common::PortArgument& argument) { OnHighWentInPort(argument); });
}

void HeroModel::Unsubscribe() {
    mWentIn.Reset();
    mJump.Reset();
    mTopCollision.Reset();
    mLanded.Reset();
    mWentOut.Reset();
    mLockInput.Reset();
}

void HeroModel::OnManagedDisable() {
    // Subscriptions go first, so no event reaches a handler while the variables below are being
    // nulled.
    Unsubscribe();
    Primary::OnManagedDisable();
    // Nulled before the machine is disposed, so the state queries answer false instead of reading
    // a dead variable.
    Enable = Crouch = FreefallPrm = MovingPrm = DepthMovingPrm = ObstaclePrm = TopHit = PushingPrm =
        FreeSpaceAboveHead = nullptr;
    PhysicalDamage = ElectricalDamage = AcidDamage = OpticalDamage = RadiationSubstanceDamage = PlasmaDamage =
        FrameFireDamage = FireDamage = AccFireDamage = FireDamageDeathThreshold = FrameTakePressureDamage =
            Health = MoveSpeed = nullptr;
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
}

// Items are walked from the back and the index is tested again each time. With three items, if the
// last one's update removes two, index 1 is no longer below the size of 1 and is passed over.
void HeroModel::ManagedFixedUpdate() {
    if (Strategy() != nullptr) Strategy()->ManagedFixedUpdate();
    // An item may leave the list during its own update.
    for (std::size_t i = mInventory.size(); i-- > 0;)
        if (i < mInventory.size()) mInventory[i]->ManagedFixedUpdate(Nodus::Step::DeltaTime);
    if (InputPart != nullptr) InputPart->ManagedFixedUpdate();
    if (PressureDestructionEffect != nullptr) PressureDestructionEffect->ManagedFixedUpdate();
}

void HeroModel::ManagedUpdate() {
    if (Strategy() != nullptr) Strategy()->ManagedUpdate();
    if (View != nullptr) {
        View->ManagedUpdate();
        // Asked after the view's own update, so the area matches this frame, and only while map
        // visibility is being collected.
        if (mCollectMapVisibilityInfo) SetAreaOfVisibility(View->CalculateAreaOfVisibility());
    }
}

// The strings are the names under which fields and handlers are registered, separate from the C++
// identifiers. Renaming a member leaves its string alone, while changing a string breaks whatever
// refers to the old name.
void HeroModel::Declare(ClassTable& table) {
    table.Class<HeroModel, Common::StrategyFlipModel>("HeroModel")
        .Field("StateMachine", &HeroModel::StateMachine)
        .Field("InputPart", &HeroModel::InputPart)
        .Field("InteractionPart", &HeroModel::InteractionPart)
        .Field("View", &HeroModel::View)
        .Field("ProgressPart", &HeroModel::ProgressPart)
        .Field("Debug", &HeroModel::Debug)
        .Field("PressureDestructionEffect", &HeroModel::PressureDestructionEffect)
        .Field("InputOnPort", &HeroModel::InputOnPort)
        .Field("InputOffPort", &HeroModel::InputOffPort)
        .Field("WentInPort", &HeroModel::WentInPort)
        .Field("Sprite", &HeroModel::Sprite)
        .Field("SpeechAnchor", &HeroModel::SpeechAnchor)
        .Method("MoveLeftOnEnter", &HeroModel::MoveLeftOnEnter)
        .Method("MoveRightOnEnter", &HeroModel::MoveRightOnEnter)
        .Method("SitDownOnEnter", &HeroModel::SitDownOnEnter)
        .Method("SitDownOnExit", &HeroModel::SitDownOnExit)
        .Method("CheckFreeSpaceAboveHead", &HeroModel::CheckFreeSpaceAboveHead)
        .Method("Chilling_OnEnter", &HeroModel::Chilling_OnEnter)
        .Method("Chilling_OnUpdate", &HeroModel::Chilling_OnUpdate)
        .Method("Chilling_OnExit", &HeroModel::Chilling_OnExit)
        .Method("NpcContactCheck", &HeroModel::NpcContactCheck)
        .Method("UseMainWeaponOnEnter", &HeroModel::UseMainWeaponOnEnter)
        .Method("UseMainWeaponOnShot", &HeroModel::UseMainWeaponOnShot)
        .Method("UseAddsOnEnter", &HeroModel::UseAddsOnEnter)
        .Method("StartDeathOnEnter", &HeroModel::StartDeathOnEnter)
        .Method("DeathOnEnter", &HeroModel::DeathOnEnter)
        .Method("PushingOnUpdate", &HeroModel::PushingOnUpdate);
}

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
