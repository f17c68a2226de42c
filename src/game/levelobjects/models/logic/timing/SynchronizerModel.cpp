/*
 * The remaining time serves as the gate: a Start passes only when it is not above 0, and passing
 * adds the interval. The fixed update runs the time down and leaves the list once the gate is open
 * again, so an idle synchronizer needs no updates.
 */
#include "game/levelobjects/models/logic/timing/SynchronizerModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/logic/BlockPorts.h"
#include "host/content/ClassTableFields.h"
#include "nodus/step/Step.h"

namespace Assets::Scripts::LevelObjects::Models::Logic {

void SynchronizerModel::OnManagedEnable() {
    PositionedModel::OnManagedEnable();
    // Opens the gate, so the first Start after enabling passes at once.
    mCurrentTime = 0.0f;
}

std::vector<Common::OutPort*> SynchronizerModel::GetOutPorts() {
    return {SignalPort};
}

std::vector<Common::InPort*> SynchronizerModel::GetInPorts() {
    return {StartPort, ResetPort};
}

void SynchronizerModel::SetInterval(float interval) {
    mInterval = interval < Nodus::Step::DeltaTime ? Nodus::Step::DeltaTime : interval;
}

void SynchronizerModel::OnHighStartPort() {
    if (mCurrentTime > 0.0f) return;
    AddFixedUpdateToList();
    Raise(SignalPort);
    // The overshoot of the last block is carried over: with an interval of 0.04, the third update
    // leaves -0.006875, and the next Start that passes blocks for 0.033125.
    mCurrentTime += mInterval;
}

// Assigns the interval rather than adding it, so a Reset during a block starts the full wait anew
// and drops any carried remainder.
void SynchronizerModel::OnHighResetPort() {
    AddFixedUpdateToList();
    mCurrentTime = mInterval;
}

void SynchronizerModel::ManagedFixedUpdate() {
    mCurrentTime -= Nodus::Step::DeltaTime;
    if (mCurrentTime <= 0.0f) RemoveFixedUpdateFromList();
}

void SynchronizerModel::Declare(ClassTable& table) {
    table.Class<SynchronizerModel, Common::PositionedModel>("SynchronizerModel")
        .Field("mLabel", &SynchronizerModel::mLabel)
        .Field("mInterval", &SynchronizerModel::mInterval)
        .Field("StartPort", &SynchronizerModel::StartPort)
        .Field("ResetPort", &SynchronizerModel::ResetPort)
        .Field("SignalPort", &SynchronizerModel::SignalPort)
        .Port("OnHighStartPort", &SynchronizerModel::OnHighStartPort)
        .Port("OnHighResetPort", &SynchronizerModel::OnHighResetPort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Logic
