/*
 * Latches one flag per input and signals when all the flags in use are set or stop being so. In
 * sets a flag and Reset clears it, both going through AllSet, which looks only at the first
 * mQuantity flags. Declare registers handlers for all eight indices, so In and Reset themselves
 * ignore those beyond the quantity.
 */
#include "game/levelobjects/models/logic/gates/AndModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Logic {

void AndModel::OnManagedEnable() {
    PositionedModel::OnManagedEnable();
    Raise(mFailurePort);
}

std::vector<Common::OutPort*> AndModel::GetOutPorts() {
    return {mSuccessPort, mFailurePort};
}

std::vector<Common::InPort*> AndModel::GetInPorts() {
    std::vector<Common::InPort*> ports;
    AppendInUse(ports, mInPorts, mQuantity);
    AppendInUse(ports, mResetPorts, mQuantity);
    return ports;
}

// Values outside the range are ignored. Going from 4 to 2 clears the labels of In ports 2 and 3;
// the Reset ports keep theirs.
void AndModel::SetQuantity(std::int32_t quantity) {
    if (quantity < 1 || quantity > MaxPorts) return;
    ClearLabels(mInPorts, quantity, mQuantity);
    mQuantity = quantity;
}

bool AndModel::AllSet() const {
    // The second bound keeps the index inside the array even if the public quantity field holds
    // more than eight.
    for (std::int32_t i = 0; i < mQuantity && i < MaxPorts; ++i)
        if (!mConditionPorts[static_cast<std::size_t>(i)]) return false;
    return true;
}

void AndModel::In(std::int32_t index) {
    if (index >= mQuantity) return;
    mConditionPorts[static_cast<std::size_t>(index)] = true;
    if (AllSet()) Raise(mSuccessPort);
}

void AndModel::Reset(std::int32_t index) {
    if (index >= mQuantity) return;
    // Tested before the flag is cleared, since afterwards the full state could not be seen. With
    // two inputs set, Reset 0 raises Failure and a following Reset 1 raises nothing.
    if (AllSet()) Raise(mFailurePort);
    mConditionPorts[static_cast<std::size_t>(index)] = false;
}

void AndModel::Declare(ClassTable& table) {
    auto builder = table.Class<AndModel, Common::PositionedModel>("AndModel");
    builder.Field("mLabel", &AndModel::mLabel)
        .Field("mQuantity", &AndModel::mQuantity)
        .Field("mInPorts", &AndModel::mInPorts)
        .Field("mResetPorts", &AndModel::mResetPorts)
        .Field("mSuccessPort", &AndModel::mSuccessPort)
        .Field("mFailurePort", &AndModel::mFailurePort);
    ForEachPortIndex([&](auto i) {
        builder.Port(IndexedName("OnHighIn", i, "Port"), &AndModel::OnHighIn<decltype(i)::value>);
        builder.Port(IndexedName("OnHighReset", i, "Port"), &AndModel::OnHighReset<decltype(i)::value>);
    });
}

} // namespace Assets::Scripts::LevelObjects::Models::Logic
