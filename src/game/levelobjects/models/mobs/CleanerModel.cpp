/*
 * Passes values and events between the cleaner and its state machine. BindMachine caches pointers
 * to the machine's cells; the state callbacks read distances from them, look ahead through the
 * strategy for a rust taker, and write flags such as Attack or ChangeDirection back for the
 * machine to act on. Damage enters through TakeDamage, which feeds the machine and keeps a record
 * for the destruction event. Creation data has to be applied before binding, since the lifetime,
 * speed and first-search flag are handed to the machine at that moment.
 */
#include "game/levelobjects/models/mobs/CleanerModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/CMDefines.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/effects/BubbleSpeakEffect.h"
#include "game/levelobjects/models/bullets/ProjectileSettings.h"
#include "game/levelobjects/models/common/KillerMarks.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/mobs/CleanerData.h"
#include "game/levelobjects/models/mobs/EyesModel.h"
#include "game/levelobjects/models/mobs/IUnbreakable.h"
#include "game/levelobjects/models/mobs/MobMark.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "game/levelobjects/models/strategies/ManagedObjectBehaviorStrategyDirection.h"
#include "game/levelobjects/views/CleanerViews.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Exceptions.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

namespace Assets::Scripts::LevelObjects::Models::Mobs {

namespace CleanerSettings = Core::CMDefines::MobsSettings::Cleaner;
using Common::DamageSourceInfo;
using Common::DamageType;

CleanerModel::CleanerModel() = default;

CleanerModel::~CleanerModel() = default;

float CleanerModel::Lifetime() const {
    // A bound cell wins even when it holds 0 or less; the test is for the pointer, not for the
    // value.
    return mLifetime != nullptr ? mLifetime->Get() : mInitLifeTime;
}

float CleanerModel::ActivationTime() const {
    return ValueOf(mActivationTime);
}

float CleanerModel::AttackTime() const {
    return ValueOf(mAttackTime);
}

void CleanerModel::TakeDamage(const DamageSourceInfo& info) {
    mIntake.Take(info);
    // An electrical hit leaves the earlier record in place: after a fire hit and then an
    // electrical one, the fire hit is still reported. The copy keeps the source pointer as it came
    // and does not prolong that object's life.
    if (info.DamageType != DamageType::Electrical) mLastTakenDamage = info;
}

const DamageSourceInfo* CleanerModel::LastTakenDamage() const {
    // The address lies inside this model, so a later recorded hit changes what it points to. Copy
    // the value to keep it.
    return mLastTakenDamage ? &*mLastTakenDamage : nullptr;
}

void CleanerModel::ExternalContact(Common::IModel& toucher) {
    DealContactDamage<Common::IVirusDamageTaker>(toucher, DamageType::Virus, CleanerSettings::ContactDamage,
                                                 this);
}

float CleanerModel::GetActivationStatus() const {
    return ValueOf(ActivationStatus);
}

bool CleanerModel::GetEnemyInViewAreaState() const {
    // Distance and facing play no part; HeroSearchOnEnter is where the hero's side is worked out.
    return World() != nullptr && World()->Hero() != nullptr;
}

float CleanerModel::GetStunStatus() const {
    return ValueOf(ElectricStunState);
}

Host::Color CleanerModel::GetColor() const {
    return CleanerSettings::DialogBorderColor;
}

Host::Routine CleanerModel::MakeSomething(Common::SpeechActorActions, const void*) {
    throw Nodus::NotImplementedException();
}

void CleanerModel::Initialization(Common::InitializationData& data) {
    Primary::Initialization(data);
    // Each cast asks whether the record offers one optional property. A failed cast gives null and
    // the field keeps the value it had, so a plain record leaves the editor's settings alone. Here
    // the rotation is read back and kept, and only the flip is replaced.
    if (const auto* flip = dynamic_cast<const Common::IFlip*>(&data))
        SetOrientation({Orientation().Rotation, flip->GetFlip()});
    Bullets::CopyOffered(data, &Bullets::IInitMoveSpeed::GetMoveSpeed, mMoveSpeed);
    if (const auto* label = dynamic_cast<const Bullets::IInitLabel*>(&data)) mLabel = label->GetLabel();
    Bullets::CopyOffered(data, &Bullets::IInitLifetime::GetLifetime, mInitLifeTime);
    if (const auto* record = dynamic_cast<const CleanerData*>(&data))
        mInitIgnoreInitMovingDirection = record->GetIgnoreInitMovingDirection();
}

void CleanerModel::BindMachine(Nodus::StateMachine::ISmMachine& machine) {
    Attack = &machine.GetBool("Attack");
    HeroAttack = &machine.GetBool("HeroAttack");
    Distance = &machine.GetFloat("Distance");
    AttackDistance = &machine.GetFloat("AttackDistance");
    ChangeDirection = &machine.GetBool("ChangeDirection");
    mIntake.Bind(machine);
    mIntake.Route(machine, DamageType::Electrical, "ElectricalDamage");
    ActivationStatus = &machine.GetFloat("ActivationStatus");
    mActivationTime = &machine.GetFloat("ActivationTime");
    ElectricStunState = &machine.GetFloat("ElectricStunState");
    mAttackTime = &machine.GetFloat("AttackTime");
    // From here on Lifetime() reads this cell, so a later change to mInitLifeTime does not show
    // until the next binding.
    mLifetime = &machine.GetFloat("Lifetime", mInitLifeTime);
    // The field is read at binding. SetMoveSpeed writes the field and not this cell.
    MoveSpeed = &machine.GetFloat("MoveSpeed", mMoveSpeed);
    // The cell has the opposite sense of the flag, hence the negation: the default false starts
    // "FirstHeroSearch" as true, and a record that asks for no initial turn starts it as false.
    IgnoreInitMovingDirection = &machine.GetBool("FirstHeroSearch", !mInitIgnoreInitMovingDirection);
}

void CleanerModel::UnbindMachine() {
    mIntake.Release();
    // Null is the unbound mark that the callbacks and Lifetime() test for. A pointer left over
    // from a released machine would pass those tests and be read.
    Attack = HeroAttack = ChangeDirection = IgnoreInitMovingDirection = nullptr;
    Distance = AttackDistance = mLifetime = ActivationStatus = mActivationTime = ElectricStunState =
        mAttackTime = MoveSpeed = nullptr;
}

void CleanerModel::ManagedUpdate() {
    if (View != nullptr) View->ManagedUpdate();
}

void CleanerModel::OnManagedEnable() {
    WalkerModel::OnManagedEnable();
    AddUpdateToList();
}

Common::IRustDamageTaker* CleanerModel::RustTakerAhead(float distance) const {
    // A missing strategy counts as nothing ahead, so callers handle both cases with one null
    // check.
    return Strategy() != nullptr ? Strategy()->NearestForward<Common::IRustDamageTaker>(distance) : nullptr;
}

void CleanerModel::ChangeDirectionOnEnter() {
    const Nodus::Orientation2 orientation = Orientation();
    SetOrientation({orientation.Rotation, OppositeFlip(orientation.Flip)});
}

void CleanerModel::TypeCheckOnUpdate() {
    // One pointer stands for the whole set: the cells are filled together in BindMachine and
    // cleared together in UnbindMachine, so Attack and HeroAttack can be used without tests of
    // their own below.
    if (Distance == nullptr) return;
    Common::IRustDamageTaker* taker = RustTakerAhead(Distance->Get());
    // Only the nearest taker is considered. An unbreakable one in front therefore also shields
    // whatever stands behind it.
    if (taker == nullptr || IsSetUnbreakable(taker)) return;
    Attack->Set(true);
    if (dynamic_cast<const HeroMisc::IHero*>(taker) != nullptr) HeroAttack->Set(true);
}

void CleanerModel::Hit() {
    if (AttackDistance == nullptr) return;
    // The target is looked up anew, not remembered from TypeCheckOnUpdate, because it may have
    // moved or gone since. The reach is also a different cell, "AttackDistance" in place of
    // "Distance".
    Common::IRustDamageTaker* taker = RustTakerAhead(AttackDistance->Get());
    if (taker == nullptr || IsSetUnbreakable(taker)) return;
    taker->TakeDamage(DamageSourceInfo(DamageType::Rust, CleanerSettings::Damage, this));
}

void CleanerModel::HeroSearchOnEnter() {
    const HeroMisc::HeroModel* hero = World() != nullptr ? World()->Hero() : nullptr;
    if (hero == nullptr || ChangeDirection == nullptr) return;
    // The comparison is strict, so a hero at exactly the same X counts as being on the right.
    const bool left = hero->Position().X < Position().X;
    // An unflipped cleaner faces right. With the cleaner at X 5 and the hero at X 3, left is true:
    // unflipped, it asks for a turn; flipped, it already faces the hero and the flag is not
    // touched.
    if (Orientation().Flip == Nodus::Flip2::No ? left : !left) ChangeDirection->Set(true);
}

void CleanerModel::DyingOnEnter() {
    // The argument is null when no hit was recorded, for example after electrical damage alone, so
    // listeners must allow for that.
    OnStartDestruction.Raise(LastTakenDamage());
    ManualDestroyBody();
}

void CleanerModel::DieOnEnter() {
    Die(*this);
}

void CleanerModel::AttackOnEnter() {
    if (AttackDistance == nullptr) return;
    // There is no unbreakable test here, so the event does not promise that Hit will do damage.
    // With nothing in reach it is not raised at all, while AttackOnExit still raises
    // OnEndOfAttack; listeners cannot count on pairs.
    if (Common::IRustDamageTaker* taker = RustTakerAhead(AttackDistance->Get())) OnStartAttack.Raise(taker);
}

void CleanerModel::LiveLifeOnExit() {
    // Using TakeDamage puts the burn-out on the same path as hits from outside. As it is not
    // electrical it also replaces the recorded hit, with the cleaner itself as the source.
    TakeDamage(DamageSourceInfo(DamageType::Fire, 1.0f, this));
}

void CleanerModel::Declare(ClassTable& table) {
    // Ties quoted names to members. The strings are separate from the C++ identifiers, so a member
    // can be renamed as long as its string stays. The base named here is StrategyDirectionModel,
    // not the WalkerModel template in between.
    table.Class<CleanerModel, Common::StrategyDirectionModel>("CleanerModel")
        .Mark(Common::KillerMarks::Cleaner)
        .Field("StateMachine", &CleanerModel::StateMachine)
        .Field("mMoveSpeed", &CleanerModel::mMoveSpeed)
        .Field("mInitLifeTime", &CleanerModel::mInitLifeTime)
        .Field("mLabel", &CleanerModel::mLabel)
        .Field("mInitIgnoreInitMovingDirection", &CleanerModel::mInitIgnoreInitMovingDirection)
        .Field("Eyes", &CleanerModel::Eyes)
        .Field("SpeakEffect", &CleanerModel::SpeakEffect)
        .Field("SpeechAnchor", &CleanerModel::SpeechAnchor)
        .Field("View", &CleanerModel::View)
        .Method("ChangeDirectionOnEnter", &CleanerModel::ChangeDirectionOnEnter)
        .Method("TypeCheckOnUpdate", &CleanerModel::TypeCheckOnUpdate)
        .Method("Hit", &CleanerModel::Hit)
        .Method("HeroSearchOnEnter", &CleanerModel::HeroSearchOnEnter)
        .Method("DyingOnEnter", &CleanerModel::DyingOnEnter)
        .Method("DieOnEnter", &CleanerModel::DieOnEnter)
        .Method("ElectricStunOnEnter", &CleanerModel::ElectricStunOnEnter)
        .Method("ElectricStunOnExit", &CleanerModel::ElectricStunOnExit)
        .Method("BodyActivationOnEnter", &CleanerModel::BodyActivationOnEnter)
        .Method("BodyDeactivatedOnEnter", &CleanerModel::BodyDeactivatedOnEnter)
        .Method("AttackOnEnter", &CleanerModel::AttackOnEnter)
        .Method("AttackOnUpdate", &CleanerModel::AttackOnUpdate)
        .Method("AttackOnExit", &CleanerModel::AttackOnExit)
        .Method("LiveLifeOnExit", &CleanerModel::LiveLifeOnExit)
        .Mark(MobMark);
}

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
