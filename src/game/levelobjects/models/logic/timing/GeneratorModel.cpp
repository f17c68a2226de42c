/*
 * While on the fixed-update list, the model takes one step off its remaining time per update,
 * raises Signal when nothing is left and adds the interval for the next period. Stop only leaves
 * the list, so a later Start continues the interrupted period; Reset also clears the time.
 */
#include "game/levelobjects/models/logic/timing/GeneratorModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/logic/BlockPorts.h"
#include "host/content/ClassTableFields.h"
#include "nodus/step/Step.h"

namespace Assets::Scripts::LevelObjects::Models::Logic {

void GeneratorModel::OnManagedEnable() {
    PositionedModel::OnManagedEnable();
    mCurrentTime = 0.0f;
}

std::vector<Common::OutPort*> GeneratorModel::GetOutPorts() {
    return {SignalPort};
}

std::vector<Common::InPort*> GeneratorModel::GetInPorts() {
    return {StartPort, ResetPort, StopPort};
}

// The lower limit of one step also keeps the generator at one Signal per update: the time left
// over is less than a step below 0, so adding the interval brings it above 0 again.
void GeneratorModel::SetInterval(float interval) {
    mInterval = interval < Nodus::Step::DeltaTime ? Nodus::Step::DeltaTime : interval;
}

// The remaining time is left alone, so a Start while running does not shift the period.
void GeneratorModel::OnHighStartPort() {
    AddFixedUpdateToList();
    mCurrentFrame = CurrentStep(*this);
}

void GeneratorModel::OnHighResetPort() {
    // A Start of this same step keeps it running, from a fresh period.
    if (mCurrentFrame != CurrentStep(*this)) RemoveFixedUpdateFromList();
    mCurrentTime = 0.0f;
}

void GeneratorModel::OnHighStopPort() {
    RemoveFixedUpdateFromList();
}

void GeneratorModel::ManagedFixedUpdate() {
    mCurrentTime -= Nodus::Step::DeltaTime;
    if (mCurrentTime > 0.0f) return;
    Raise(SignalPort);
    // Adding instead of assigning keeps the overshoot. With an interval of 0.04 started from 0,
    // the first signal leaves 0.024375, the next comes two updates later, and the one after that
    // three updates later.
    mCurrentTime += mInterval;
}

void GeneratorModel::Declare(ClassTable& table) {
    table.Class<GeneratorModel, Common::PositionedModel>("GeneratorModel")
        .Field("mLabel", &GeneratorModel::mLabel)
        .Field("mInterval", &GeneratorModel::mInterval)
        .Field("StartPort", &GeneratorModel::StartPort)
        .Field("ResetPort", &GeneratorModel::ResetPort)
        .Field("StopPort", &GeneratorModel::StopPort)
        .Field("SignalPort", &GeneratorModel::SignalPort)
        .Port("OnHighStartPort", &GeneratorModel::OnHighStartPort)
        .Port("OnHighResetPort", &GeneratorModel::OnHighResetPort)
        .Port("OnHighStopPort", &GeneratorModel::OnHighStopPort)
        .Port("OnLowStartPort", &GeneratorModel::OnLowStartPort)
        .Port("OnLowResetPort", &GeneratorModel::OnLowResetPort)
        .Port("OnLowStopPort", &GeneratorModel::OnLowStopPort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Logic
