/*
 * Sends successive signals to numbered outputs in rotation. A counter holds the next output:
 * enabling the model and cancelling both load it from the begin value, and each signal on the
 * in-port raises one output and moves it on. The setters change only the configuration, never the
 * running counter.
 */
#include "game/levelobjects/models/logic/gates/LoopModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/logic/BlockPorts.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::LevelObjects::Models::Logic {

void LoopModel::OnManagedEnable() {
    PositionedModel::OnManagedEnable();
    mCounter = mBeginValue;
}

std::vector<Common::OutPort*> LoopModel::GetOutPorts() {
    std::vector<Common::OutPort*> ports;
    AppendInUse(ports, mOutPorts, mQuantity);
    ports.push_back(CancelOutPort);
    return ports;
}

std::vector<Common::InPort*> LoopModel::GetInPorts() {
    return {mInPort, CancelInPort};
}

void LoopModel::SetBeginIntValue(std::int32_t value) {
    // An accepted value is first used at the next enable or cancel, since the rotation under way
    // keeps its counter.
    if (value < 0 || value >= mQuantity) return;
    mBeginValue = value;
}

void LoopModel::SetQuantity(std::int32_t quantity) {
    if (quantity < 1 || quantity > MaxPorts || quantity == mQuantity) return;
    // Zero is below every allowed quantity, so the begin value stays in range however small the
    // new one is.
    mBeginValue = 0;
    mQuantity = quantity;
}

void LoopModel::OnHighInPort() {
    // Guards the modulo below against zero; mQuantity is also a table field, so SetQuantity is not
    // its only source.
    if (mQuantity <= 0) throw Nodus::InvalidOperationException("The loop has no outputs.");
    // The counter may be left from a larger quantity: 4 with a quantity now 3 gives output 1, then
    // counter 2.
    const std::int32_t output = mCounter % mQuantity;
    Raise(PortAt(mOutPorts, output));
    // The same as (counter + 1) mod q for the counters that got here, without overflowing.
    mCounter = (output + 1) % mQuantity;
}

void LoopModel::OnHighCancelInPort() {
    mCounter = mBeginValue;
    Cancel(*this, CancelOutPort);
}

void LoopModel::Declare(ClassTable& table) {
    table.Class<LoopModel, Common::PositionedModel>("LoopModel")
        .Field("mLabel", &LoopModel::mLabel)
        .Field("mQuantity", &LoopModel::mQuantity)
        .Field("mBeginValue", &LoopModel::mBeginValue)
        .Field("mInPort", &LoopModel::mInPort)
        .Field("CancelInPort", &LoopModel::CancelInPort)
        .Field("mOutPorts", &LoopModel::mOutPorts)
        .Field("CancelOutPort", &LoopModel::CancelOutPort)
        .Port("OnHighInPort", &LoopModel::OnHighInPort)
        .Port("OnHighCancelInPort", &LoopModel::OnHighCancelInPort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Logic
