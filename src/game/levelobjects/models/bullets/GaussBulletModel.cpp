/*
 * Runs one physical projectile whose hits weaken with the distance flown. Its state machine calls
 * MoveOnUpdate for the flight, DyingOnEnter when the projectile stops being touchable and
 * DieOnEnter to remove it. Contacts set "Collision" for the machine and queue takers; the fixed
 * update hits those with the value for the distance covered so far.
 */
#include "game/levelobjects/models/bullets/GaussBulletModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/CMDefines.h"
#include "game/levelobjects/models/common/KillerMarks.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "game/levelobjects/views/ProjectileViews.h"
#include "host/content/ClassTableFields.h"
#include "host/content/TextAsset.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"
#include "nodus/step/Step.h"

namespace Assets::Scripts::LevelObjects::Models::Bullets {

namespace Gauss = Core::CMDefines::MobsSettings::GaussBullet;

GaussBulletModel::GaussBulletModel() = default;

GaussBulletModel::~GaussBulletModel() = default;

// The comparison is strict, so a hit at exactly the reduction distance already has the reduced
// value.
float GaussBulletModel::DamageAt(float coveredDistance) {
    return coveredDistance < Gauss::DamageReductionDistance ? Gauss::Damage : Gauss::ReducedDamage;
}

// The value pointers are null outside the enabled time, so the question can be asked then and gets
// false.
bool GaussBulletModel::IsMoving() const {
    return InMoveState != nullptr && InMoveState->Get();
}

bool GaussBulletModel::IsDying() const {
    return InDyingState != nullptr && InDyingState->Get();
}

float GaussBulletModel::DyingState() const {
    return Timer != nullptr && mDyingTime != nullptr ? Timer->Get() / mDyingTime->Get() : 0.0f;
}

float GaussBulletModel::DyingTime() const {
    return mDyingTime != nullptr ? mDyingTime->Get() : 0.0f;
}

void GaussBulletModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    mMachine = Mobs::CreateObjectMachine(*this, StateMachine);
    // These pointers lead to values reached through the machine. They are set before the trigger
    // exists, so a contact finds Collision ready.
    Collision = &mMachine->GetBool("Collision");
    Timer = &mMachine->GetFloat("timer");
    mDyingTime = &mMachine->GetFloat("DyingTime");
    InMoveState = &mMachine->GetBool("InMoveState");
    InDyingState = &mMachine->GetBool("InDyingState");
    MakeTrigger();
    TakeDamageTakers();
    AddFixedUpdateToList();
    AddUpdateToList();
}

void GaussBulletModel::OnManagedDisable() {
    ReturnDamageTakers();
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
    Collision = nullptr;
    Timer = nullptr;
    mDyingTime = nullptr;
    InMoveState = nullptr;
    InDyingState = nullptr;
    // The trigger may already be gone if the dying phase was entered; DestroyTrigger then has
    // nothing to destroy.
    DestroyTrigger();
    Primary::OnManagedDisable();
}

void GaussBulletModel::ManagedFixedUpdate() {
    HitTakers(Common::DamageType::Physical, DamageAt(mCoveredDistance));
}

void GaussBulletModel::ManagedUpdate() {
    if (ViewPart != nullptr) ViewPart->ManagedUpdate();
}

void GaussBulletModel::OnCollision(Nodus::Object*) {
    if (Collision != nullptr) Collision->Set(true);
}

void GaussBulletModel::MoveOnUpdate() {
    // Distance is summed from speed and step time, not measured from positions: a speed of 10 and
    // a step of 0.02 would add 0.2.
    mCoveredDistance += Gauss::MoveSpeed * Nodus::Step::DeltaTime;
    if (Trigger() == nullptr) return;
    Trigger()->AddLocalSpeed(Nodus::Vector2f(Gauss::MoveSpeed, 0.0f));
    TakePositionFromTrigger();
}

void GaussBulletModel::DyingOnEnter() {
    // This also clears the taker list, so a taker still waiting for its hit step is not hit any
    // more.
    DestroyTrigger();
    OnStartDying.Raise();
}

void GaussBulletModel::DieOnEnter() {
    Mobs::Die(*this);
}

void GaussBulletModel::Declare(ClassTable& table) {
    table.Class<GaussBulletModel, Common::PositionedModel>("GaussBulletModel")
        .Mark(Common::KillerMarks::Gauss)
        .Field("StateMachine", &GaussBulletModel::StateMachine)
        .Field("ViewPart", &GaussBulletModel::ViewPart)
        .Method("MoveOnUpdate", &GaussBulletModel::MoveOnUpdate)
        .Method("DyingOnEnter", &GaussBulletModel::DyingOnEnter)
        .Method("DieOnEnter", &GaussBulletModel::DieOnEnter);
}

} // namespace Assets::Scripts::LevelObjects::Models::Bullets
