/*
 * Runs a chopper made of a solid body in the Walls layer and a slightly taller damage trigger
 * around it. The ports create and destroy the trigger, and the first and last taker in it turn the
 * attack state on and off.
 */
#include "game/levelobjects/models/static/hazards/ChopperModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/KillerMarks.h"
#include "host/content/ClassTableFields.h"
#include "nodus/step/Step.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

void ChopperModel::OnManagedEnable() {
    HazardModel::OnManagedEnable();
    // A body that is already there is kept, so enabling does not make a second one.
    if (mChopper != nullptr) return;
    const Nodus::Bounds2f box = LocalBounds();
    mChopper =
        World()->PxScene()->CreateBody({box.MinX, box.MinY + Inset, box.MaxX, box.MaxY - Inset}, Position(),
                                       Orientation(), Nodus::Physics::PxLayer::Walls, this);
}

void ChopperModel::OnManagedDisable() {
    if (mChopper != nullptr) World()->PxScene()->DestroyBody(mChopper);
    HazardModel::OnManagedDisable();
}

void ChopperModel::OnHighStartPort() {
    mWorkingMode = ChopperWorkingMode::Working;
    CreateTrigger();
    OnWorkingModeChanged.Raise();
}

// The mode is set first, so a listener told that the attack has ended already finds the chopper
// stopped; the mode change itself is announced last.
void ChopperModel::OnHighStopPort() {
    mWorkingMode = ChopperWorkingMode::Stopped;
    // Its End contacts empty the list and end the attack.
    DestroyTrigger();
    OnWorkingModeChanged.Raise();
}

// The solid body keeps others out, so the trigger stands out above and below it by the step's
// length, used here as a distance, to reach what rests against it. With a box from 0 to 1, an
// Inset of 0.1 and a step of 0.02, the body spans 0.1 to 0.9 and the trigger 0.08 to 0.92.
Nodus::Bounds2f ChopperModel::TriggerBox() const {
    const Nodus::Bounds2f box = LocalBounds();
    return {box.MinX, box.MinY + Inset - Nodus::Step::DeltaTime, box.MaxX,
            box.MaxY - Inset + Nodus::Step::DeltaTime};
}

void ChopperModel::Hit() {
    mDamageTakers.Deal(Common::DamageType::Physical, mDamage * Nodus::Step::DeltaTime, this);
}

void ChopperModel::OnFirstTaker() {
    mAttackSomethingState = true;
    OnAttackStateChanged.Raise();
}

void ChopperModel::OnLastTaker() {
    mAttackSomethingState = false;
    OnAttackStateChanged.Raise();
}

void ChopperModel::Declare(ClassTable& table) {
    table.Class<ChopperModel, Common::PositionedModel>("ChopperModel")
        .Mark(Common::KillerMarks::Chopper)
        .Field("StartPort", &ChopperModel::StartPort)
        .Field("StopPort", &ChopperModel::StopPort)
        .Port("OnHighStartPort", &ChopperModel::OnHighStartPort)
        .Port("OnHighStopPort", &ChopperModel::OnHighStopPort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
