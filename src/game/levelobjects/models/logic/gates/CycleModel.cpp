/*
 * Drives a loop that the level wires up: Start raises the first Out, and each In that comes back
 * raises the next while mWork is set. Stop and Cancel both end the loop by clearing that flag, but
 * differ in what happens to signals already queued.
 */
#include "game/levelobjects/models/logic/gates/CycleModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/logic/BlockPorts.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Logic {

std::vector<Common::OutPort*> CycleModel::GetOutPorts() {
    return {OutPort, CancelOutPort};
}

std::vector<Common::InPort*> CycleModel::GetInPorts() {
    return {InPort, StartPort, StopPort, CancelInPort};
}

void CycleModel::OnHighStartPort() {
    // A second Start during a run is ignored; otherwise two signals would circulate in the same
    // loop.
    if (mWork) return;
    mWork = true;
    Raise(OutPort);
}

void CycleModel::OnHighInPort() {
    if (mWork) Raise(OutPort);
}

void CycleModel::OnHighStopPort() {
    // An Out already queued is still delivered; the In it leads back to then finds the flag
    // cleared.
    mWork = false;
}

void CycleModel::OnHighCancelInPort() {
    // Cleared before Cancel because CancelOut runs its listeners at once: a Start from one of them
    // must find the loop idle, and its new run must not be switched off afterwards.
    mWork = false;
    Cancel(*this, CancelOutPort);
}

void CycleModel::Declare(ClassTable& table) {
    table.Class<CycleModel, Common::PositionedModel>("CycleModel")
        .Field("mLabel", &CycleModel::mLabel)
        .Field("InPort", &CycleModel::InPort)
        .Field("StartPort", &CycleModel::StartPort)
        .Field("StopPort", &CycleModel::StopPort)
        .Field("CancelInPort", &CycleModel::CancelInPort)
        .Field("OutPort", &CycleModel::OutPort)
        .Field("CancelOutPort", &CycleModel::CancelOutPort)
        .Port("OnHighInPort", &CycleModel::OnHighInPort)
        .Port("OnHighStartPort", &CycleModel::OnHighStartPort)
        .Port("OnHighStopPort", &CycleModel::OnHighStopPort)
        .Port("OnHighCancelInPort", &CycleModel::OnHighCancelInPort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Logic
