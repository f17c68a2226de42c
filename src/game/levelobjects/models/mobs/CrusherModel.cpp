/*
 * Drives a walking robot whose decisions lie in a state machine: the searches write what is ahead
 * into the machine's variables, and the machine calls back to turn, smash or die. Binding caches
 * those variables and seeds the facing, and unbinding clears them, so callbacks and getters have
 * to cope with null pointers. The hero is sought with boxes in the crusher's own frame, while
 * targets to smash come from the walk controller's forward search. Many callbacks only raise
 * events, which lets listeners follow the states without touching the machine.
 */
#include "game/levelobjects/models/mobs/CrusherModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/bullets/ProjectileSettings.h"
#include "game/levelobjects/models/common/KillerMarks.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/mobs/CrusherData.h"
#include "game/levelobjects/models/mobs/EyesModel.h"
#include "game/levelobjects/models/mobs/IDefaultAttacked.h"
#include "game/levelobjects/models/mobs/IUnbreakable.h"
#include "game/levelobjects/models/mobs/MobMark.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "game/levelobjects/models/strategies/ManagedObjectBehaviorStrategyFlip.h"
#include "host/content/ClassTableFields.h"
#include "nodus/physics/PxBody.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

namespace Assets::Scripts::LevelObjects::Models::Mobs {

using Common::DamageSourceInfo;
using Common::DamageType;
using Nodus::Bounds2f;

CrusherModel::CrusherModel() = default;

CrusherModel::~CrusherModel() = default;

bool CrusherModel::Freefall() const {
    return Strategy() != nullptr && Strategy()->FreeFall();
}

std::int32_t CrusherModel::CurrentFlip() const {
    return mCurrentFlipValue != nullptr ? mCurrentFlipValue->Get() : 0;
}

float CrusherModel::CalmMoveSpeed() const {
    return mCalmMoveSpeedVariable != nullptr ? mCalmMoveSpeedVariable->Get() : mCalmMoveSpeed;
}

float CrusherModel::MoveSpeed() const {
    return ValueOf(mMoveSpeed);
}

void CrusherModel::TakeDamage(const DamageSourceInfo& info) {
    mIntake.Take(info);
}

void CrusherModel::ExternalContact(Common::IModel& toucher) {
    DealContactDamage<Common::IVirusDamageTaker>(toucher, DamageType::Virus, mDamage, this);
}

float CrusherModel::GetActivationStatus() const {
    return ValueOf(ActivationStatus);
}

float CrusherModel::GetStunStatus() const {
    return ValueOf(ElectricStunState);
}

// The record is probed for each interface it may offer, and a missing label leaves the present one
// in place. The speed lands in the editor field, which BindMachine hands on to "CalmMoveSpeed".
void CrusherModel::Initialization(Common::InitializationData& data) {
    Primary::Initialization(data);
    Bullets::CopyOffered(data, &Bullets::IInitMoveSpeed::GetMoveSpeed, mCalmMoveSpeed);
    if (const auto* label = dynamic_cast<const Bullets::IInitLabel*>(&data)) mLabel = label->GetLabel();
}

// The cached pointers refer to variables of this machine and hold only until UnbindMachine.
// Electrical hits get a route of their own, since stunning is kept apart from ordinary damage.
void CrusherModel::BindMachine(Nodus::StateMachine::ISmMachine& machine) {
    ActivationStatus = &machine.GetFloat("ActivationStatus");
    mCurrentFlipValue = &machine.GetInt("CurrentFlip");
    CurrentDirection = &machine.GetFloat("CurrentDirection");
    HeroInAreaAttack = &machine.GetBool("HeroInAreaAttack");
    HeroInAreaHit = &machine.GetBool("HeroInAreaHit");
    DefaultAttackedInAreaHit = &machine.GetBool("DefaultAttackedInAreaHit");
    CheckDistance = &machine.GetFloat("CheckDistance");
    AttackDistance = &machine.GetFloat("AttackDistance");
    mIntake.Bind(machine);
    mIntake.Route(machine, DamageType::Electrical, "ElectricalDamage");
    Obstacle = &machine.GetBool("Obstacle");
    mMoveSpeed = &machine.GetFloat("MoveSpeed");
    mCalmMoveSpeedVariable = &machine.GetFloat("CalmMoveSpeed", mCalmMoveSpeed);
    AttackMoveSpeed = &machine.GetFloat("AttackMoveSpeed");
    Rotation = &machine.GetFloat("CurrentDirection");
    ElectricStunState = &machine.GetFloat("ElectricStunState");
    // Both the requested flip and the turn progress start from the placed orientation, so a
    // crusher placed mirrored begins at 1 and 1.0 instead of appearing to be partway through a
    // turn.
    const std::int32_t flip = FlipNumber(Orientation().Flip);
    mCurrentFlipValue->Set(flip);
    CurrentDirection->Set(static_cast<float>(flip));
}

// All the pointers are dropped together, which is why a callback may test one of them and then use
// its neighbours.
void CrusherModel::UnbindMachine() {
    mIntake.Release();
    mCurrentFlipValue = nullptr;
    HeroInAreaAttack = HeroInAreaHit = DefaultAttackedInAreaHit = Obstacle = nullptr;
    ActivationStatus = CurrentDirection = CheckDistance = AttackDistance = ElectricStunState =
        AttackMoveSpeed = Rotation = mMoveSpeed = mCalmMoveSpeedVariable = nullptr;
}

// Starts at the crusher's own origin, not at its back edge, so what is behind is not seen. With a
// local box of x -1 to 1 and y 0 to 2, the view covers x 0 to 6 and y -2 to 4.
Bounds2f CrusherModel::ViewBox() const {
    const Bounds2f box = LocalBounds();
    return {0.0f, box.MinY - ViewMargin, box.MaxX + ViewDistance, box.MaxY + ViewMargin};
}

// No vertical margin here: for that same local box it covers x 0 to 4 and y 0 to 2, so a hero
// wholly between y 3 and 4 is seen but not charged.
Bounds2f CrusherModel::AttackBox() const {
    const Bounds2f box = LocalBounds();
    return {0.0f, box.MinY, box.MaxX + AttackBoxDistance, box.MaxY};
}

// Its reach comes from the machine, the same "CheckDistance" that limits the search for other
// targets. At 0.5 the example box ends at x 1.5.
Bounds2f CrusherModel::HitBox() const {
    const Bounds2f box = LocalBounds();
    return {0.0f, box.MinY, box.MaxX + ValueOf(CheckDistance), box.MaxY};
}

// Writes the wanted facing only. The orientation follows in the RotationFlip callbacks, which keep
// the rotation and replace just the flip.
void CrusherModel::ChangeDirectionOnEnter() {
    if (mCurrentFlipValue != nullptr) mCurrentFlipValue->Set(FlipNumber(OppositeFlip(Orientation().Flip)));
}

void CrusherModel::RotationFlipNoOnExit() {
    SetOrientation({Orientation().Rotation, Nodus::Flip2::No});
}

void CrusherModel::RotationFlipYesOnExit() {
    SetOrientation({Orientation().Rotation, Nodus::Flip2::Yes});
}

// The results are cleared before anything can return early, so a missing hero, or one without a
// body, reads as not seen. One null test covers both variables because they are bound and unbound
// together.
void CrusherModel::HeroSearch() {
    mEnemyInViewArea = false;
    if (HeroInAreaAttack == nullptr) return;
    HeroInAreaAttack->Set(false);
    HeroInAreaHit->Set(false);
    const HeroMisc::HeroModel* hero = World() != nullptr ? World()->Hero() : nullptr;
    if (hero == nullptr || hero->Body() == nullptr) return;
    const Bounds2f heroBox = hero->Body()->GlobalBounds;
    if (!BoxAheadMeets(*this, ViewBox(), heroBox)) return;
    mEnemyInViewArea = true;
    // The tests are nested, so a "CheckDistance" above AttackBoxDistance gains nothing: a hero
    // outside the attack box is never reported as within hitting range.
    if (!BoxAheadMeets(*this, AttackBox(), heroBox)) return;
    HeroInAreaAttack->Set(true);
    if (BoxAheadMeets(*this, HitBox(), heroBox)) HeroInAreaHit->Set(true);
}

IDefaultAttacked* CrusherModel::TargetAhead(float distance) const {
    return Strategy() != nullptr ? Strategy()->NearestForward<IDefaultAttacked>(distance) : nullptr;
}

// An unbreakable target counts as none. The search returns only the nearest target, so an
// unbreakable one in front also hides a breakable one behind it.
void CrusherModel::DefaultAttackedSearch() {
    if (DefaultAttackedInAreaHit == nullptr) return;
    const IDefaultAttacked* target = TargetAhead(CheckDistance->Get());
    DefaultAttackedInAreaHit->Set(target != nullptr && !IsSetUnbreakable(target));
}

// Looks again using "AttackDistance", so the target may differ from the one the search saw at
// "CheckDistance". The damage is dealt before the event, so listeners hear of the smash after the
// target has taken it, and they hear of a miss too, with null.
void CrusherModel::Hit() {
    if (AttackDistance == nullptr) return;
    IDefaultAttacked* target = TargetAhead(AttackDistance->Get());
    if (auto* taker = dynamic_cast<Common::IDamageTaker*>(target))
        taker->TakeDamage(DamageSourceInfo(DamageType::Physical, mDamage, this));
    OnAttack.Raise(target);
}

// Hands over the last recorded hit so that listeners can tell what destroyed the crusher. Dying
// and the final Die are separate callbacks, which leaves the time between them to the machine.
void CrusherModel::DyingOnEnter() {
    StartDying(*this, OnStartDestruction, LastTakenDamage());
}

void CrusherModel::DieOnEnter() {
    Die(*this);
}

// Reports progress only: at 0.5 the turn is halfway, yet the orientation still holds the old flip
// until a RotationFlip callback sets the new one.
void CrusherModel::RotationOnUpdate() {
    OnRotate.Raise(ValueOf(CurrentDirection));
}

// The strings are independent of the C++ names: the field mCalmMoveSpeed is registered here, while
// the machine's variable is named "CalmMoveSpeed" in BindMachine, and neither follows a rename of
// the member.
void CrusherModel::Declare(ClassTable& table) {
    table.Class<CrusherModel, Common::StrategyFlipModel>("CrusherModel")
        .Mark(Common::KillerMarks::Crusher)
        .Field("StateMachine", &CrusherModel::StateMachine)
        .Field("mCalmMoveSpeed", &CrusherModel::mCalmMoveSpeed)
        .Field("mLabel", &CrusherModel::mLabel)
        .Field("Eyes", &CrusherModel::Eyes)
        .Method("ChangeDirectionOnEnter", &CrusherModel::ChangeDirectionOnEnter)
        .Method("RotationFlipNoOnExit", &CrusherModel::RotationFlipNoOnExit)
        .Method("RotationFlipYesOnExit", &CrusherModel::RotationFlipYesOnExit)
        .Method("HeroSearch", &CrusherModel::HeroSearch)
        .Method("DefaultAttackedSearch", &CrusherModel::DefaultAttackedSearch)
        .Method("Hit", &CrusherModel::Hit)
        .Method("DyingOnEnter", &CrusherModel::DyingOnEnter)
        .Method("DieOnEnter", &CrusherModel::DieOnEnter)
        .Method("BodyActivationOnEnter", &CrusherModel::BodyActivationOnEnter)
        .Method("BodyTakeElectricDamageOnEnter", &CrusherModel::BodyTakeElectricDamageOnEnter)
        .Method("ElectricStunOnEnter", &CrusherModel::ElectricStunOnEnter)
        .Method("ElectricStunOnExit", &CrusherModel::ElectricStunOnExit)
        .Method("BodyFreefallOnEnter", &CrusherModel::BodyFreefallOnEnter)
        .Method("HitOnEnter", &CrusherModel::HitOnEnter)
        .Method("MoveOnEnter", &CrusherModel::MoveOnEnter)
        .Method("MoveOnUpdate", &CrusherModel::MoveOnUpdate)
        .Method("RotationOnEnter", &CrusherModel::RotationOnEnter)
        .Method("RotationOnUpdate", &CrusherModel::RotationOnUpdate)
        .Mark(MobMark);
}

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
