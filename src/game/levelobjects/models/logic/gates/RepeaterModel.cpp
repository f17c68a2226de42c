/*
 * Keeps a selected output and raises it on demand. The numbered in-ports go through OnHigh to
 * Select, which only stores the index; the execute port raises whatever index is stored and leaves
 * it in place, so repeated signals reach the same output. Enabling the model loads the selection
 * from the begin value.
 */
#include "game/levelobjects/models/logic/gates/RepeaterModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/logic/BlockPorts.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Logic {

void RepeaterModel::OnManagedEnable() {
    PositionedModel::OnManagedEnable();
    mCounter = mBeginValue;
}

std::vector<Common::OutPort*> RepeaterModel::GetOutPorts() {
    std::vector<Common::OutPort*> ports;
    AppendInUse(ports, mOutPorts, mQuantity);
    return ports;
}

std::vector<Common::InPort*> RepeaterModel::GetInPorts() {
    std::vector<Common::InPort*> ports{mExecute};
    AppendInUse(ports, mInPorts, mQuantity);
    return ports;
}

void RepeaterModel::SetQuantity(std::int32_t quantity) {
    if (quantity < 1 || quantity > MaxPorts) return;
    // Needs the old quantity as the end of the range to clear, so it comes before the assignment.
    ClearLabels(mInPorts, quantity, mQuantity);
    mQuantity = quantity;
}

void RepeaterModel::SetBeginIntValue(std::int32_t value) {
    // The limit is the current quantity, which starts at 1: until it is raised, only 0 is
    // accepted. The current selection does not change.
    if (value < 0 || value >= mQuantity) return;
    mBeginValue = value;
}

void RepeaterModel::OnHighExecutePort() {
    Raise(PortAt(mOutPorts, mCounter));
}

void RepeaterModel::Select(std::int32_t index) {
    // With quantity 4, a signal on in-port 3 makes output 3 the next one executed. An index of 4
    // or more leaves the earlier selection standing.
    if (index >= mQuantity) return;
    mCounter = index;
}

void RepeaterModel::Declare(ClassTable& table) {
    auto builder = table.Class<RepeaterModel, Common::PositionedModel>("RepeaterModel");
    builder.Field("mLabel", &RepeaterModel::mLabel)
        .Field("mQuantity", &RepeaterModel::mQuantity)
        .Field("mBeginValue", &RepeaterModel::mBeginValue)
        .Field("mExecute", &RepeaterModel::mExecute)
        .Field("mInPorts", &RepeaterModel::mInPorts)
        .Field("mOutPorts", &RepeaterModel::mOutPorts)
        .Port("OnHighExecutePort", &RepeaterModel::OnHighExecutePort);
    // The index is a compile-time constant, so each turn names its own instance of OnHigh, and all
    // of them end in Select.
    ForEachPortIndex([&](auto i) {
        builder.Port(IndexedName("OnHigh", i, "Port"), &RepeaterModel::OnHigh<decltype(i)::value>);
    });
}

} // namespace Assets::Scripts::LevelObjects::Models::Logic
