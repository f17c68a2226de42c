/*
 * Wraps a turret's state machine and keeps pointers to its named parameters, so that the model can
 * feed it without looking them up again. The pointers are set between Create and Dispose; outside
 * that span TakeDamage and SetStart do nothing.
 */
#include "game/levelobjects/models/static/turrets/TurretMachine.h"

#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "nodus/base/Math.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

void TurretMachine::Create(Common::Model& model, const Host::TextAsset* definition, float reloadTime) {
    mMachine = Mobs::CreateObjectMachine(model, definition);
    PhysicalDamage = &mMachine->GetFloat("PhysicalDamage");
    AttackTime = &mMachine->GetFloat("AttackTime");
    ReloadTime = &mMachine->GetFloat("ReloadTime");
    ReloadTime->Set(reloadTime);
    Start = &mMachine->GetBool("Start");
}

void TurretMachine::Dispose() {
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
    // The cells were taken from the machine by address, so they are dropped with it.
    PhysicalDamage = AttackTime = ReloadTime = nullptr;
    Start = nullptr;
}

void TurretMachine::TakeDamage(float value) {
    // Hits of 1 and then 0.5 leave 1; nothing in this class lowers it again.
    if (PhysicalDamage != nullptr) PhysicalDamage->Set(Nodus::Math::Max(PhysicalDamage->Get(), value));
}

void TurretMachine::SetStart(bool value) {
    if (Start != nullptr) Start->Set(value);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
