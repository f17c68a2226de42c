/*
 * Runs a turret through its state machine: the start port writes the machine's "Start" cell, and
 * the machine calls back by name to announce a shot, fire it, reload and die. The machine, the
 * damage intake bound to it and the Start pointer live from OnManagedEnable to OnManagedDisable.
 * Outside that span port signals are dropped.
 */
#include "game/levelobjects/models/mobs/PlasmaGunModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/CMDefines.h"
#include "game/levelobjects/models/bullets/PlasmaGunBulletData.h"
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

PlasmaGunModel::PlasmaGunModel() = default;

PlasmaGunModel::~PlasmaGunModel() = default;

void PlasmaGunModel::ExternalContact(Common::IModel& toucher) {
    // The marker decides who is hit and the damage kind only travels in the record, so a toucher
    // that takes plasma damage receives a hit of kind Virus. Other touchers are left alone.
    DealContactDamage<Common::IPlasmaDamageTaker>(toucher, Common::DamageType::Virus,
                                                   Core::CMDefines::MobsSettings::PlasmaGun::ContactDamage, this);
}

void PlasmaGunModel::OnHighStartPort() {
    if (Start != nullptr) Start->Set(true);
}

void PlasmaGunModel::OnLowStartPort() {
    if (Start != nullptr) Start->Set(false);
}

void PlasmaGunModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    // Throws when the level, its machine scene or the definition is missing, so the lines below
    // can use the machine unchecked.
    mMachine = CreateObjectMachine(*this, StateMachine);
    Start = &mMachine->GetBool("Start");
    // The intake needs the machine to exist, so it is bound after creation and released before
    // disposal.
    mIntake.Bind(*mMachine);
    if (Eyes != nullptr) Eyes->OnManagedEnable(*this);
}

void PlasmaGunModel::OnManagedDisable() {
    if (Eyes != nullptr) Eyes->OnManagedDisable();
    Primary::OnManagedDisable();
    // Let go while the machine still exists. Start is cleared last, which turns the port handlers
    // into no-ops.
    mIntake.Release();
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
    Start = nullptr;
}

void PlasmaGunModel::BeginShot() {
    OnStartAttack.Raise();
}

void PlasmaGunModel::Shot() {
    // The bolt starts at the muzzle offset as placed by the gun and flies with the gun's
    // orientation.
    auto data = Bullets::ShotRecord<Bullets::PlasmaGunBulletData>(*this, Bullets::StartOf(*this, mBulletStart),
                                                                  Orientation());
    // The settings are read at the moment of the shot, and must be set before Fire because the
    // record is moved into it.
    data->SetNumberOfReflections(mReflection);
    data->SetShotDamage(mShotDamage);
    data->SetMoveSpeed(mMoveSpeed);
    Bullets::Fire(*this, BulletTemplate, std::move(data));
}

void PlasmaGunModel::StartReloading() {
    OnStartReloading.Raise();
}

void PlasmaGunModel::EndReloading() {
    OnEndReloading.Raise();
}

void PlasmaGunModel::DeathOnEnter() {
    // Listeners hear of the destruction while the gun is still in its level; only then is the
    // level asked to destroy it.
    OnStartDestruction.Raise();
    Die(*this);
}

void PlasmaGunModel::Declare(ClassTable& table) {
    // The strings are the names under which fields, ports and machine callbacks are known to the
    // table, so renaming one also concerns the content that uses it.
    table.Class<PlasmaGunModel, Common::PhysicalModel>("PlasmaGunModel")
        .Mark(Common::KillerMarks::PlasmaGun)
        .Field("StateMachine", &PlasmaGunModel::StateMachine)
        .Field("BulletTemplate", &PlasmaGunModel::BulletTemplate)
        .Field("mLifetime", &PlasmaGunModel::mLifetime)
        .Field("mShotDamage", &PlasmaGunModel::mShotDamage)
        .Field("mMoveSpeed", &PlasmaGunModel::mMoveSpeed)
        .Field("mReflection", &PlasmaGunModel::mReflection)
        .Field("StartPort", &PlasmaGunModel::StartPort)
        .Field("Eyes", &PlasmaGunModel::Eyes)
        .Port("OnHighStartPort", &PlasmaGunModel::OnHighStartPort)
        .Port("OnLowStartPort", &PlasmaGunModel::OnLowStartPort)
        .Method("BeginShot", &PlasmaGunModel::BeginShot)
        .Method("Shot", &PlasmaGunModel::Shot)
        .Method("StartReloading", &PlasmaGunModel::StartReloading)
        .Method("EndReloading", &PlasmaGunModel::EndReloading)
        .Method("DeathOnEnter", &PlasmaGunModel::DeathOnEnter)
        .Mark(MobMark);
}

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
