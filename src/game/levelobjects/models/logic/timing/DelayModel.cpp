/*
 * Start and Restart put the model on the fixed-update list, and each update takes one step off the
 * remaining time until Signal is raised. The remaining time outlives a Stop, which is why Start
 * can resume while Restart, Reset and Cancel go back to the full delay. The step of the last Start
 * or Restart is kept to settle a Reset arriving in that same step.
 */
#include "game/levelobjects/models/logic/timing/DelayModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "host/content/ClassTableFields.h"
#include "nodus/step/Step.h"

namespace Assets::Scripts::LevelObjects::Models::Logic {

void DelayModel::OnManagedEnable() {
    PositionedModel::OnManagedEnable();
    mCurrentTime = mDelay;
    mStartHandler.Subscribe(StartPort, [this](const PortArgument& argument) { OnHighStartPort(argument); });
}

void DelayModel::OnManagedDisable() {
    mStartHandler.Unsubscribe();
    PositionedModel::OnManagedDisable();
}

std::vector<Common::OutPort*> DelayModel::GetOutPorts() {
    return {SignalPort, CancelOutPort};
}

std::vector<Common::InPort*> DelayModel::GetInPorts() {
    return {StartPort, RestartPort, ResetPort, StopPort, CancelInPort};
}

// Zero and negative delays become one step. A countdown under way keeps its remaining time; the
// new delay counts from the next refill.
void DelayModel::SetDelay(float delay) {
    mDelay = delay < Nodus::Step::DeltaTime ? Nodus::Step::DeltaTime : delay;
}

void DelayModel::OnHighStartPort(const PortArgument& argument) {
    // Without an integer the remaining time stays: stopped with 4 seconds left, a plain Start runs
    // those 4, while a Start carrying 3 runs 3.
    if (const auto* seconds = std::get_if<std::int32_t>(&argument)) mCurrentTime = static_cast<float>(*seconds);
    mCurrentFrame = CurrentStep(*this);
    AddFixedUpdateToList();
}

void DelayModel::OnHighRestartPort() {
    mCurrentTime = mDelay;
    mCurrentFrame = CurrentStep(*this);
    AddFixedUpdateToList();
}

void DelayModel::OnHighResetPort() {
    mCurrentTime = mDelay;
    // A Start or Restart of this same step wins: the timer runs again from the full delay.
    if (mCurrentFrame == CurrentStep(*this))
        AddFixedUpdateToList();
    else
        RemoveFixedUpdateFromList();
}

void DelayModel::OnHighStopPort() {
    RemoveFixedUpdateFromList();
}

// Unlike Reset, this ends the countdown even if it was started in the same step.
void DelayModel::OnHighCancelInPort() {
    mCurrentTime = mDelay;
    RemoveFixedUpdateFromList();
    Cancel(*this, CancelOutPort);
}

void DelayModel::ManagedFixedUpdate() {
    // A delay of 0.05 goes through 0.034375, 0.01875 and 0.003125 to -0.0125, so Signal comes in
    // the fourth update.
    mCurrentTime -= Nodus::Step::DeltaTime;
    if (mCurrentTime > 0.0f) return;
    // Leaving the list is what makes the timer one-shot; the refill below readies it for a plain
    // Start.
    RemoveFixedUpdateFromList();
    Raise(SignalPort);
    mCurrentTime = mDelay;
}

void DelayModel::Declare(ClassTable& table) {
    table.Class<DelayModel, Common::PositionedModel>("DelayModel")
        .Field("mLabel", &DelayModel::mLabel)
        .Field("mDelay", &DelayModel::mDelay)
        .Field("StartPort", &DelayModel::StartPort)
        .Field("RestartPort", &DelayModel::RestartPort)
        .Field("ResetPort", &DelayModel::ResetPort)
        .Field("StopPort", &DelayModel::StopPort)
        .Field("CancelInPort", &DelayModel::CancelInPort)
        .Field("SignalPort", &DelayModel::SignalPort)
        .Field("CancelOutPort", &DelayModel::CancelOutPort)
        .Port("OnHighStartPort", &DelayModel::OnHighStartPort)
        .Port("OnHighRestartPort", &DelayModel::OnHighRestartPort)
        .Port("OnHighResetPort", &DelayModel::OnHighResetPort)
        .Port("OnHighStopPort", &DelayModel::OnHighStopPort)
        .Port("OnHighCancelInPort", &DelayModel::OnHighCancelInPort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Logic
