/*
 * Drives a mob that shoots when its state machine says so and deals electrical damage to what
 * touches it. The start port only sets a machine flag; the machine then calls WaitOnEnter,
 * BeginShot, Shot and DeathOnEnter, which raise events for listeners, fire the bullet and end the
 * mob. Damage intake and the start flag are tied to the machine, so they are bound after it is
 * created and let go before it is disposed of or right after.
 */
#include "game/levelobjects/models/mobs/CableModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/CMDefines.h"
#include "game/levelobjects/models/bullets/CableBulletData.h"
#include "game/levelobjects/models/bullets/ShotRecord.h"
#include "game/levelobjects/models/common/KillerMarks.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/mobs/EyesModel.h"
#include "game/levelobjects/models/mobs/MobMark.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "host/content/ClassTableFields.h"
#include "host/content/TextAsset.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

namespace Assets::Scripts::LevelObjects::Models::Mobs {

namespace CableSettings = Core::CMDefines::MobsSettings::Cable;

CableModel::CableModel() = default;

CableModel::~CableModel() = default;

void CableModel::ExternalContact(Common::IModel& toucher) {
    DealContactDamage<Common::IElectricalDamageTaker>(toucher, Common::DamageType::Electrical,
                                                       CableSettings::Damage, this);
}

void CableModel::OnHighStartPort() {
    // Null unless the cable is enabled; a signal that comes outside that time is lost.
    if (Start != nullptr) Start->Set(true);
}

void CableModel::OnLowStartPort() {
    if (Start != nullptr) Start->Set(false);
}

void CableModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    mMachine = CreateObjectMachine(*this, StateMachine);
    mIntake.Bind(*mMachine);
    Start = &mMachine->GetBool("Start");
    // The eyes are optional; they start last and stop first, so the machine exists for as long as
    // they run.
    if (Eyes != nullptr) Eyes->OnManagedEnable(*this);
}

void CableModel::OnManagedDisable() {
    if (Eyes != nullptr) Eyes->OnManagedDisable();
    Primary::OnManagedDisable();
    // The intake was bound to this machine, so it must let go before the machine is disposed of.
    mIntake.Release();
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
    Start = nullptr;
}

void CableModel::WaitOnEnter() {
    OnStartIdle.Raise();
}

void CableModel::BeginShot() {
    // Announces the attack before any bullet exists; OnAttack follows from Shot once the bullet is
    // fired.
    OnStartAttack.Raise();
}

void CableModel::Shot() {
    auto data = Bullets::ShotRecord<Bullets::CableBulletData>(
        *this, Bullets::StartOf(*this, CableSettings::BulletStartOffset), Orientation());
    // The cable's speed and damage settings are handed to the bullet, and this must happen before
    // the record is moved into Fire.
    data->SetMoveSpeed(mMoveSpeed);
    data->SetShotDamage(mShotDamage);
    Bullets::Fire(*this, BulletTemplate, std::move(data));
    OnAttack.Raise();
}

void CableModel::DeathOnEnter() {
    // Listeners are told first, before Die takes the cable out.
    OnStartDestruction.Raise();
    Die(*this);
}

void CableModel::Declare(ClassTable& table) {
    table.Class<CableModel, Common::PhysicalModel>("CableModel")
        .Mark(Common::KillerMarks::Cable)
        .Field("mShotDamage", &CableModel::mShotDamage)
        .Field("mMoveSpeed", &CableModel::mMoveSpeed)
        .Field("StartPort", &CableModel::StartPort)
        .Field("StateMachine", &CableModel::StateMachine)
        .Field("Eyes", &CableModel::Eyes)
        .Field("BulletTemplate", &CableModel::BulletTemplate)
        .Port("OnHighStartPort", &CableModel::OnHighStartPort)
        .Port("OnLowStartPort", &CableModel::OnLowStartPort)
        .Method("WaitOnEnter", &CableModel::WaitOnEnter)
        .Method("BeginShot", &CableModel::BeginShot)
        .Method("Shot", &CableModel::Shot)
        .Method("DeathOnEnter", &CableModel::DeathOnEnter)
        .Mark(MobMark);
}

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
