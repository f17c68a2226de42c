/*
 * Runs a turret whose gun angle, shot length and firing state live in cells of its state machine:
 * the accessors read those cells and the script operations write them. Enabling creates the
 * machine and fetches the cell pointers, disabling clears them, and the code that uses a pointer
 * checks it for null, so calls outside that span give 0 or change no cell. Ports and RotateTo only
 * leave a request in a cell; the callbacks then do the turning and raise the events that tell
 * listeners what changed.
 */
#include "game/levelobjects/models/mobs/LaserModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/bullets/LaserRayModel.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/mobs/MobMark.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "host/content/ClassTableFields.h"
#include "host/content/TextAsset.h"
#include "nodus/base/Math.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"
#include "nodus/step/Step.h"

namespace Assets::Scripts::LevelObjects::Models::Mobs {

LaserModel::LaserModel() = default;

LaserModel::~LaserModel() = default;

float LaserModel::GunAngle() const {
    return Angle != nullptr ? Angle->Get() : 0.0f;
}

float LaserModel::ShotDistance() const {
    return Length != nullptr ? Length->Get() : 0.0f;
}

float LaserModel::ShootingState() const {
    return OnState != nullptr ? OnState->Get() : 0.0f;
}

void LaserModel::SetStartAngle(StartAngle angle) {
    mStartAngle = angle;
    RebuildDependencies();
}

// Angle180 has no case of its own: it and any value outside the enum give 180.
float LaserModel::GetStartAngleInDegrees() const {
    switch (mStartAngle) {
    case StartAngle::Angle0:
        return 0.0f;
    case StartAngle::Angle90:
        return 90.0f;
    default:
        return 180.0f;
    }
}

void LaserModel::ExternalContact(Common::IModel& toucher) {
    // Scaled by the step time, so the total depends on how long the touch lasts and not on the
    // step rate: at a step of 0.02 one call deals 0.02.
    DealContactDamage<Common::IOpticalDamageTaker>(toucher, Common::DamageType::Virus,
                                                    Damage * Nodus::Step::DeltaTime, this);
}

void LaserModel::RotateTo(float angle) {
    if (DesiredAngle != nullptr) DesiredAngle->Set(angle);
}

void LaserModel::ForceRotateTo(float angle) {
    // The target moves together with the angle; with the old target left in place, the next
    // Rotate_OnUpdate would start turning the gun back to it.
    if (DesiredAngle != nullptr) DesiredAngle->Set(angle);
    if (Angle != nullptr) Angle->Set(angle);
    OnForceRotate.Raise();
}

void LaserModel::ChangeAngularSpeed(float speed) {
    mAngularSpeed = speed;
    if (AngularSpeed != nullptr) AngularSpeed->Set(speed);
}

void LaserModel::OnHighOnPort() {
    // Only the trigger is set here. OnTurnOn is raised later, from TurnOn_OnEnter, once the
    // machine enters that state.
    if (TurnOnTrg != nullptr) TurnOnTrg->Set(true);
}

void LaserModel::OnHighOffPort() {
    if (TurnOffTrg != nullptr) TurnOffTrg->Set(true);
}

void LaserModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    mMachine = CreateObjectMachine(*this, StateMachine);
    mIntake.Bind(*mMachine);
    const float start = GetStartAngleInDegrees();
    // Both angles begin at the start angle, so the gun comes up at rest: with Angle90 both are 90
    // and Rotate_OnUpdate finds no difference to close.
    Angle = &mMachine->GetFloat("Angle", start);
    DesiredAngle = &mMachine->GetFloat("DesiredAngle", start);
    AngularSpeed = &mMachine->GetFloat("AngularSpeed");
    Length = &mMachine->GetFloat("Length");
    TurnOnTrg = &mMachine->GetBool("TurnOnTrg");
    TurnOffTrg = &mMachine->GetBool("TurnOffTrg");
    OnState = &mMachine->GetFloat("OnState");
    if (Laser != nullptr) Laser->OnManagedEnable();
    AddFixedUpdateToList();
}

void LaserModel::OnManagedDisable() {
    if (Laser != nullptr) Laser->OnManagedDisable();
    Primary::OnManagedDisable();
    mIntake.Release();
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
    // These pointers came from the machine just destroyed, so they must be cleared with it; the
    // null checks elsewhere rely on that.
    Angle = Length = DesiredAngle = OnState = AngularSpeed = nullptr;
    TurnOnTrg = TurnOffTrg = nullptr;
}

void LaserModel::ManagedFixedUpdate() {
    if (Laser != nullptr) Laser->ManagedFixedUpdate();
}

void LaserModel::Rotate_OnUpdate() {
    if (Angle != nullptr && DesiredAngle != nullptr && AngularSpeed != nullptr) {
        const float angle = Angle->Get();
        const float desired = DesiredAngle->Get();
        // A plain difference with no wrap at 360: from 350 to 10 the gun turns back through 340
        // degrees.
        const float difference = desired - angle;
        const float step = AngularSpeed->Get() * Nodus::Step::DeltaTime;
        const float next = angle + (difference >= 0.0f ? step : -step);
        // The clamp ends the turn exactly on the target. At speed 10 and a step of 0.02 the gun
        // moves 0.2: from 89.9 towards 90 it would reach 90.1, and Min makes that 90. Max does the
        // same for a turn downwards.
        if (difference > 0.0f) Angle->Set(Nodus::Math::Min(next, desired));
        else if (difference < 0.0f) Angle->Set(Nodus::Math::Max(next, desired));
    }
    // Raised on every call, even when the angle did not change.
    OnRotate.Raise();
}

void LaserModel::TurnOn_OnEnter() {
    OnTurnOn.Raise();
}

void LaserModel::TurnOff_OnEnter() {
    OnTurnOff.Raise();
}

void LaserModel::ShootingStateChanged() {
    OnShootingStateChanged.Raise();
}

void LaserModel::Death() {
    Die(*this);
}

void LaserModel::Declare(ClassTable& table) {
    table.Class<LaserModel, Common::PhysicalModel>("LaserModel")
        .Field("StateMachine", &LaserModel::StateMachine)
        .Field("mAngularSpeed", &LaserModel::mAngularSpeed)
        .Field("mStartAngle", &LaserModel::mStartAngle)
        .Field("Laser", &LaserModel::Laser)
        .Field("OnPort", &LaserModel::OnPort)
        .Field("OffPort", &LaserModel::OffPort)
        .Port("OnHighOnPort", &LaserModel::OnHighOnPort)
        .Port("OnHighOffPort", &LaserModel::OnHighOffPort)
        .Method("Rotate_OnUpdate", &LaserModel::Rotate_OnUpdate)
        .Method("TurnOn_OnEnter", &LaserModel::TurnOn_OnEnter)
        .Method("TurnOff_OnEnter", &LaserModel::TurnOff_OnEnter)
        .Method("On_OnUpdate", &LaserModel::On_OnUpdate)
        .Method("ShootingStateChanged", &LaserModel::ShootingStateChanged)
        .Method("Death", &LaserModel::Death)
        .Mark(MobMark);
}

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
