/*
 * Runs one electrical projectile from its creation record to its death. Initialization copies
 * strength and speed, enabling builds the state machine, the trigger and the taker list, and the
 * machine then calls FlyOnUpdate and DeathOnEnter. Contacts set the machine's "Collision" value
 * and queue takers, which the fixed update hits.
 */
#include "game/levelobjects/models/bullets/CableBulletModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/bullets/ProjectileSettings.h"
#include "game/levelobjects/models/common/KillerMarks.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "host/content/ClassTableFields.h"
#include "host/content/TextAsset.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

namespace Assets::Scripts::LevelObjects::Models::Bullets {

CableBulletModel::CableBulletModel() = default;

// Defined where ISmMachine.h is included, because destroying the unique_ptr needs the complete
// machine type.
CableBulletModel::~CableBulletModel() = default;

void CableBulletModel::Initialization(Common::InitializationData& data) {
    Primary::Initialization(data);
    CopyOffered(data, &IInitShotDamage::GetShotDamage, mShotDamage);
    CopyOffered(data, &IInitMoveSpeed::GetMoveSpeed, mMoveSpeed);
}

void CableBulletModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    mMachine = Mobs::CreateObjectMachine(*this, StateMachine);
    // MoveSpeed and Collision point at values reached through the machine, so they are valid only
    // while it lives. The record's speed must be in mMoveSpeed by now, as it is handed over here.
    MoveSpeed = &mMachine->GetFloat("MoveSpeed", mMoveSpeed);
    Collision = &mMachine->GetBool("Collision");
    MakeTrigger();
    TakeDamageTakers();
    AddFixedUpdateToList();
}

void CableBulletModel::OnManagedDisable() {
    ReturnDamageTakers();
    DestroyTrigger();
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
    MoveSpeed = nullptr;
    Collision = nullptr;
    Primary::OnManagedDisable();
}

void CableBulletModel::ManagedFixedUpdate() {
    HitTakers(Common::DamageType::Electrical, Core::CMDefines::MobsSettings::GetDamageValue(mShotDamage));
}

// The toucher is ignored: a body that takes no electrical damage sets the flag just as a taker
// does.
void CableBulletModel::OnCollision(Nodus::Object*) {
    if (Collision != nullptr) Collision->Set(true);
}

void CableBulletModel::FlyOnUpdate() {
    TakePositionFromTrigger();
    if (Trigger() == nullptr || MoveSpeed == nullptr) return;
    Trigger()->AddGlobalSpeed(Nodus::Conversion::ToVector2f(Nodus::Vector2f(MoveSpeed->Get(), 0.0f), Orientation()));
}

void CableBulletModel::DeathOnEnter() {
    Mobs::Die(*this);
}

void CableBulletModel::Declare(ClassTable& table) {
    table.Class<CableBulletModel, Common::PositionedModel>("CableBulletModel")
        .Mark(Common::KillerMarks::Cable)
        .Field("StateMachine", &CableBulletModel::StateMachine)
        .Method("FlyOnUpdate", &CableBulletModel::FlyOnUpdate)
        .Method("DeathOnEnter", &CableBulletModel::DeathOnEnter);
}

} // namespace Assets::Scripts::LevelObjects::Models::Bullets
