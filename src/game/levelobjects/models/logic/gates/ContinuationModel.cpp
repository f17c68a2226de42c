/*
 * Passes a signal on while the gate is on and holds it while the gate is off. The four handlers
 * share two values: mState, which is both the authored starting state and the running one, and
 * mSignal, the pending flag.
 */
#include "game/levelobjects/models/logic/gates/ContinuationModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/logic/BlockPorts.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Logic {

std::vector<Common::OutPort*> ContinuationModel::GetOutPorts() {
    return {mOutPort};
}

std::vector<Common::InPort*> ContinuationModel::GetInPorts() {
    return {mOnPort, mOffPort, mResetPort, mInPort};
}

void ContinuationModel::OnHighInPort() {
    // Set before the state test so that a signal arriving while off stays pending. Being a flag
    // and not a count, it turns In, In, On into one Out.
    mSignal = true;
    if (mState != State::On) return;
    Raise(mOutPort);
    mSignal = false;
}

void ContinuationModel::OnHighOnPort() {
    mState = State::On;
    // An On with nothing pending only switches the state, so repeated On signals raise no extra
    // Out.
    if (!mSignal) return;
    Raise(mOutPort);
    mSignal = false;
}

void ContinuationModel::OnHighOffPort() {
    // The pending flag is left alone here; only Reset drops it without an Out.
    mState = State::Off;
}

void ContinuationModel::OnHighResetPort() {
    mSignal = false;
}

void ContinuationModel::Declare(ClassTable& table) {
    table.Class<ContinuationModel, Common::PositionedModel>("ContinuationModel")
        .Field("mLabel", &ContinuationModel::mLabel)
        .Field("mOnPort", &ContinuationModel::mOnPort)
        .Field("mOffPort", &ContinuationModel::mOffPort)
        .Field("mResetPort", &ContinuationModel::mResetPort)
        .Field("mInPort", &ContinuationModel::mInPort)
        .Field("mOutPort", &ContinuationModel::mOutPort)
        .Field("mState", &ContinuationModel::mState)
        .Port("OnHighOnPort", &ContinuationModel::OnHighOnPort)
        .Port("OnHighOffPort", &ContinuationModel::OnHighOffPort)
        .Port("OnHighResetPort", &ContinuationModel::OnHighResetPort)
        .Port("OnHighInPort", &ContinuationModel::OnHighInPort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Logic
