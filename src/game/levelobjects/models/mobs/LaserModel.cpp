#include "game/levelobjects/models/mobs/LaserModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/mobs/MobMark.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "host/content/ClassTableFields.h"
#include "host/content/TextAsset.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

namespace Assets::Scripts::LevelObjects::Models::Mobs {

LaserModel::LaserModel() = default;

LaserModel::~LaserModel() = default;

float LaserModel::GunAngle() const {
    return Angle != nullptr ? Angle->Get() : 0.0f;
}

void LaserModel::ForceRotateTo(float angle) {
    if (DesiredAngle != nullptr) DesiredAngle->Set(angle);
    if (Angle != nullptr) Angle->Set(angle);
    OnForceRotate.Raise();
}

void LaserModel::RotateTo(float angle) {
    if (DesiredAngle != nullptr) DesiredAngle->Set(angle);
}

void LaserModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    mMachine = CreateObjectMachine(*this, StateMachine);
    Angle = &mMachine->GetFloat("Angle");
    DesiredAngle = &mMachine->GetFloat("DesiredAngle");
}

void LaserModel::OnManagedDisable() {
    Primary::OnManagedDisable();
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
    Angle = nullptr;
    DesiredAngle = nullptr;
}

void LaserModel::Declare(ClassTable& table) {
    table.Class<LaserModel, Common::PhysicalModel>("LaserModel")
        .Field("StateMachine", &LaserModel::StateMachine)
        .Mark(MobMark);
}

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
