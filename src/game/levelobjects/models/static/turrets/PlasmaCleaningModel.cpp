/*
 * Carries out what the plasma cleaner's machine decides and burns what touches the cleaner.
 * Enabling creates a solid body smaller than the box and then the machine; the machine's callbacks
 * launch a charge, signal the output ports or remove the object from the world. Contact damage
 * takes a separate path through ExternalContact and does not involve the machine. Both the charge
 * and the contact take their strength from mShotDamage.
 */
#include "game/levelobjects/models/static/turrets/PlasmaCleaningModel.h"
#include "game/levelobjects/models/static/mechanisms/SceneOf.h"

#include "game/common/FrameworkFieldTraits.h"
#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/bullets/MigrationChargeData.h"
#include "game/levelobjects/models/bullets/ShotRecord.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "host/content/ClassTableFields.h"
#include "host/content/TextAsset.h"
#include "nodus/base/ConversionGeometry.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxScene.h"

#include <memory>

namespace Assets::Scripts::LevelObjects::Models::Static {

void PlasmaCleaningModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    // The negative margin shrinks the box on each side, so a 1 by 1 box gives a body of 0.6 by
    // 0.6.
    mBall = SceneOf(*this).CreateBody(Nodus::Conversion::ToBounds2f(LocalBounds(), -BallInset), Position(),
                                      Orientation(), Nodus::Physics::PxLayer::Walls, this);
    mMachine.Create(*this, StateMachine, mReloadTime);
}

void PlasmaCleaningModel::OnManagedDisable() {
    // World and scene are checked here because either may be absent by now; the pointer is cleared
    // in any case, so Ball() gives null after disabling.
    if (World() != nullptr && World()->PxScene() != nullptr) World()->PxScene()->DestroyBody(mBall);
    mBall = nullptr;
    Primary::OnManagedDisable();
    // The machine goes last, after the base class has been disabled.
    mMachine.Dispose();
}

void PlasmaCleaningModel::ExternalContact(Common::IModel& toucher) {
    auto* taker = dynamic_cast<Common::IPlasmaDamageTaker*>(&toucher);
    // Touchers that do not take plasma damage are left alone, whatever other damage they accept.
    if (taker == nullptr) return;
    taker->TakeDamage(Common::DamageSourceInfo(
        Common::DamageType::Virus, Core::CMDefines::MobsSettings::GetDamageValue(mShotDamage), this));
}

void PlasmaCleaningModel::AttackOnEnter() {
    auto data = Bullets::ShotRecord<Bullets::MigrationChargeData>(*this, Bullets::StartOf(*this, mBulletStart),
                                                                  Orientation());
    // The charge is given the settings as they stand at this moment, so later changes reach only
    // charges fired afterwards. It also receives a plain pointer to this cleaner, which does not
    // keep the cleaner alive.
    data->SetMoveSpeed(mMoveSpeed);
    data->SetShotDamage(mShotDamage);
    data->SetDistance(mDistance);
    data->SetLifetime(mLifetime);
    data->SetTransitionTime(mTransitionTime);
    data->SetModel(this);
    Bullets::Fire(*this, BulletTemplate, std::move(data));
}

void PlasmaCleaningModel::ChargedOnEnter() {
    // An output port left unset is allowed, and its signal is then skipped.
    if (ChargedPort != nullptr) ChargedPort->Execute();
}

void PlasmaCleaningModel::DischargedOnEnter() {
    if (DischargedPort != nullptr) DischargedPort->Execute();
}

void PlasmaCleaningModel::DeathOnEnter() {
    if (World() != nullptr) World()->DestroyObject(this);
}

void PlasmaCleaningModel::Declare(ClassTable& table) {
    // Only the settings, ports and callbacks are entered; mBall and mMachine are left out, being
    // run-time state that OnManagedEnable builds.
    table.Class<PlasmaCleaningModel, Common::PositionedModel>("PlasmaCleaningModel")
        .Field("StateMachine", &PlasmaCleaningModel::StateMachine)
        .Field("mLifetime", &PlasmaCleaningModel::mLifetime)
        .Field("mReloadTime", &PlasmaCleaningModel::mReloadTime)
        .Field("mShotDamage", &PlasmaCleaningModel::mShotDamage)
        .Field("mMoveSpeed", &PlasmaCleaningModel::mMoveSpeed)
        .Field("mDistance", &PlasmaCleaningModel::mDistance)
        .Field("mTransitionTime", &PlasmaCleaningModel::mTransitionTime)
        .Field("mBulletStart", &PlasmaCleaningModel::mBulletStart)
        .Field("StartPort", &PlasmaCleaningModel::StartPort)
        .Field("ChargedPort", &PlasmaCleaningModel::ChargedPort)
        .Field("DischargedPort", &PlasmaCleaningModel::DischargedPort)
        .Field("mLabel", &PlasmaCleaningModel::mLabel)
        .Field("BulletTemplate", &PlasmaCleaningModel::BulletTemplate)
        .Port("OnHighStartPort", &PlasmaCleaningModel::OnHighStartPort)
        .Port("OnLowStartPort", &PlasmaCleaningModel::OnLowStartPort)
        .Method("StartAttackOnEnter", &PlasmaCleaningModel::StartAttackOnEnter)
        .Method("AttackOnEnter", &PlasmaCleaningModel::AttackOnEnter)
        .Method("ChargedOnEnter", &PlasmaCleaningModel::ChargedOnEnter)
        .Method("DischargedOnEnter", &PlasmaCleaningModel::DischargedOnEnter)
        .Method("DeathOnEnter", &PlasmaCleaningModel::DeathOnEnter);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
