/*
 * Connects a small walking mob with its state machine. Creation data fills the fields, BindMachine
 * hands them to the machine and caches its cells, and the machine's callbacks then turn, move,
 * strike and destroy the coil. The active flag lives in two places, the field while unbound and
 * the cell while bound, and both IsActive and OnCreationComplete choose by whether the cell is
 * there. Speed requests from outside go on to the strategy and have no effect without one.
 */
#include "game/levelobjects/models/mobs/CoilModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/KillerMarks.h"
#include "game/levelobjects/models/mobs/CoilData.h"
#include "game/levelobjects/models/mobs/EyesModel.h"
#include "game/levelobjects/models/mobs/IGarbageBriquetteModel.h"
#include "game/levelobjects/models/mobs/MobMark.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "game/levelobjects/models/strategies/ManagedObjectBehaviorStrategyDirection.h"
#include "game/levelobjects/views/SmallMobViews.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxBody.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

namespace Assets::Scripts::LevelObjects::Models::Mobs {

using Common::DamageSourceInfo;
using Common::DamageType;

namespace {

// Another character, which a coil does not strike; a briquette is none for it.
template <class T> bool CoilSpares(const T* object) {
    // The answer is true for an NPC that is no briquette. An object that is both gives false and
    // can be struck, and so does one that is no NPC, such as a breakable thing. Null also gives
    // false, because dynamic_cast passes null through, so callers must test for it themselves.
    return dynamic_cast<const INpc*>(object) != nullptr &&
           dynamic_cast<const IGarbageBriquetteModel*>(object) == nullptr;
}

} // namespace

CoilModel::CoilModel() = default;

CoilModel::~CoilModel() = default;

bool CoilModel::IsActive() const {
    return mIsActive != nullptr ? mIsActive->Get() : mInitialActiveState;
}

void CoilModel::TakeDamage(const DamageSourceInfo& info) {
    // The blow counts as a briquette's only if its source is not an NPC as well. A hit without a
    // source fails the first cast and takes the ordinary path.
    const bool briquetteBlow = dynamic_cast<const IGarbageBriquetteModel*>(info.Source) != nullptr &&
                               dynamic_cast<const INpc*>(info.Source) == nullptr;
    if (!briquetteBlow) {
        mIntake.Take(info);
        return;
    }
    // This writes the cell directly and bypasses the intake's Take. Set replaces the value already
    // there instead of adding to it, and a damage kind that has no cell is dropped.
    if (Nodus::StateMachine::SmFloat* physical = mIntake.FloatOf(info.DamageType)) physical->Set(info.Value);
}

void CoilModel::ExternalContact(Common::IModel& toucher) {
    DealContactDamage<Common::IVirusDamageTaker>(toucher, DamageType::Physical, Damage, this);
}

Nodus::Vector2f CoilModel::Speed() const {
    // Without a strategy the coil reports that it stands still, so callers need no check of their
    // own.
    return Strategy() != nullptr ? Strategy()->Speed() : Nodus::Vector2f::Zero;
}

void CoilModel::AddSpeedOneFrame(const Nodus::Vector2f& speed) {
    if (Strategy() != nullptr) Strategy()->AddSpeedOneFrame(speed);
}

void CoilModel::AddSpeed(const Nodus::Vector2f& speed) {
    if (Strategy() != nullptr) Strategy()->AddSpeed(speed);
}

void CoilModel::OnCreationComplete() {
    // Delivery may come before or after binding. If there is no cell yet, the field takes the
    // value and BindMachine hands it over later, so the wake-up is not lost.
    if (mIsActive != nullptr)
        mIsActive->Set(true);
    else
        mInitialActiveState = true;
}

float CoilModel::GetActivationStatus() const {
    return IsActive() ? 1.0f : 0.0f;
}

bool CoilModel::GetEnemyInViewAreaState() const {
    throw Nodus::NotImplementedException();
}

void CoilModel::Initialization(Common::InitializationData& data) {
    Primary::Initialization(data);
    // Only this record type carries the flag. One left at its default gives false, an inactive
    // coil; any other record leaves the editor's value.
    if (const auto* record = dynamic_cast<const CoilData*>(&data))
        mInitialActiveState = record->GetActiveState();
    Bullets::CopyOffered(data, &Bullets::IInitMoveSpeed::GetMoveSpeed, mMoveSpeed);
    if (const auto* label = dynamic_cast<const Bullets::IInitLabel*>(&data)) mLabel = label->GetLabel();
}

void CoilModel::BindMachine(Nodus::StateMachine::ISmMachine& machine) {
    mIntake.Bind(machine);
    AttackDistance = &machine.GetFloat("AttackDistance");
    MoveSpeed = &machine.GetFloat("MoveSpeed", mMoveSpeed);
    mIsActive = &machine.GetBool("IsActive", mInitialActiveState);
    IsStuck = &machine.GetBool("IsStuck");
}

void CoilModel::UnbindMachine() {
    mIntake.Release();
    // After this IsActive() answers from mInitialActiveState, which is not updated from the cell.
    IsStuck = mIsActive = nullptr;
    AttackDistance = MoveSpeed = nullptr;
}

// The machine handle goes after the base, the body with it.
void CoilModel::OnManagedDisable() {
    // The eyes go first, while the body and the machine they may depend on are still there.
    if (Eyes != nullptr) Eyes->OnManagedDisable();
    Primary::OnManagedDisable();
    ReleaseMachine();
}

void CoilModel::ManagedFixedUpdate() {
    // The walker's step comes first, so the view part works from the model as it is after the
    // step.
    WalkerModel::ManagedFixedUpdate();
    if (ViewPart != nullptr) ViewPart->ManagedFixedUpdate();
}

void CoilModel::ChangeDirectionOnEnter() {
    const Nodus::Orientation2 orientation = Orientation();
    SetOrientation({orientation.Rotation, OppositeFlip(orientation.Flip)});
    // Raised after the flip, so listeners that read the orientation see the new facing.
    OnObstacleCollision.Raise();
}

void CoilModel::DyingOnEnter() {
    // The body goes before the event here, the reverse of the cleaner's order, so listeners must
    // not count on it.
    DestroyBody();
    OnDyingStart.Raise();
}

void CoilModel::DieOnEnter() {
    Die(*this);
}

void CoilModel::Hit() {
    if (AttackDistance == nullptr || Strategy() == nullptr) return;
    auto* taker = Strategy()->NearestForward<Common::IPhysicalDamageTaker>(AttackDistance->Get());
    // Only the nearest taker is looked at: a spared character in front also protects a target
    // behind it, and the blow is simply not dealt.
    if (taker == nullptr || CoilSpares(taker)) return;
    taker->TakeDamage(DamageSourceInfo(DamageType::Physical, Damage, this));
}

void CoilModel::MoveOnEnter() {
    // Raised before the speed is set, so a listener that reads the body still finds the earlier
    // value.
    OnMoveStateChanged.Raise();
    // The speed comes from the machine's cell, not from mMoveSpeed, so a value the machine has
    // changed is the one that counts. It is local to the body, which is why no sign for the facing
    // is applied.
    if (mBody != nullptr && MoveSpeed != nullptr)
        mBody->LocalStaticSpeed = Nodus::Vector2f(MoveSpeed->Get(), 0.0f);
}

void CoilModel::Declare(ClassTable& table) {
    // The strings given to Method have to match the names used for the state callbacks; a callback
    // left out of this list has no entry to be found by.
    table.Class<CoilModel, Common::StrategyDirectionModel>("CoilModel")
        .Mark(Common::KillerMarks::Coil)
        .Field("StateMachine", &CoilModel::StateMachine)
        .Field("ViewPart", &CoilModel::ViewPart)
        .Field("Eyes", &CoilModel::Eyes)
        .Field("mMoveSpeed", &CoilModel::mMoveSpeed)
        .Field("mLabel", &CoilModel::mLabel)
        .Field("mInitialActiveState", &CoilModel::mInitialActiveState)
        .Method("ChangeDirectionOnEnter", &CoilModel::ChangeDirectionOnEnter)
        .Method("DyingOnEnter", &CoilModel::DyingOnEnter)
        .Method("DieOnEnter", &CoilModel::DieOnEnter)
        .Method("Hit", &CoilModel::Hit)
        .Method("MoveOnEnter", &CoilModel::MoveOnEnter)
        .Method("MoveOnFinally", &CoilModel::MoveOnFinally)
        .Method("FlyOnEnter", &CoilModel::FlyOnEnter)
        .Method("FlyOnExit", &CoilModel::FlyOnExit)
        .Mark(MobMark);
}

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
