/*
 * Merges several inputs into one output and passes each argument on. Enabling the model subscribes
 * one handler per possible port; each handler calls OnHigh for its index, which leads to Input,
 * where signals beyond the current quantity are dropped. Cancelling goes its own way, straight
 * from the cancel handler to the cancel output.
 */
#include "game/levelobjects/models/logic/gates/OrModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Logic {

void OrModel::OnManagedEnable() {
    PositionedModel::OnManagedEnable();
    // The index arrives as a type with a constant value, which is what lets it serve as the
    // template argument of OnHigh.
    ForEachPortIndex([this](auto i) {
        constexpr std::int32_t index = decltype(i)::value;
        mHandlers[index].Subscribe(PortAt(mInPorts, index),
                                   [this](const PortArgument& argument) { OnHigh<index>(argument); });
    });
}

void OrModel::OnManagedDisable() {
    for (CodeHandler& handler : mHandlers) handler.Unsubscribe();
    PositionedModel::OnManagedDisable();
}

std::vector<Common::OutPort*> OrModel::GetOutPorts() {
    return {OutPort, CancelOutPort};
}

std::vector<Common::InPort*> OrModel::GetInPorts() {
    std::vector<Common::InPort*> ports;
    AppendInUse(ports, mInPorts, mQuantity);
    ports.push_back(CancelInPort);
    return ports;
}

void OrModel::SetQuantity(std::int32_t quantity) {
    if (quantity < 1 || quantity > MaxPorts) return;
    // Must run before mQuantity is overwritten, because the old quantity marks the end of the
    // dropped range: going from 5 to 3 drops inputs 3 and 4.
    ClearLabels(mInPorts, quantity, mQuantity);
    mQuantity = quantity;
}

void OrModel::Input(std::int32_t index, const PortArgument& argument) {
    // Handlers stay subscribed when the quantity changes, so this test decides which inputs count.
    // With quantity 3, input 2 passes and input 3 is ignored.
    if (index >= mQuantity) return;
    Raise(OutPort, argument);
}

void OrModel::OnHighCancelInPort() {
    Cancel(*this, CancelOutPort);
}

void OrModel::Declare(ClassTable& table) {
    // The builder is kept in a variable so that the indexed handlers can be added in a loop after
    // the fixed entries.
    auto builder = table.Class<OrModel, Common::PositionedModel>("OrModel");
    builder.Field("mLabel", &OrModel::mLabel)
        .Field("mQuantity", &OrModel::mQuantity)
        .Field("mInPorts", &OrModel::mInPorts)
        .Field("CancelInPort", &OrModel::CancelInPort)
        .Field("OutPort", &OrModel::OutPort)
        .Field("CancelOutPort", &OrModel::CancelOutPort)
        .Port("OnHighCancelInPort", &OrModel::OnHighCancelInPort);
    ForEachPortIndex([&](auto i) {
        builder.Port(IndexedName("OnHigh", i, "Port"), &OrModel::OnHigh<decltype(i)::value>);
    });
}

} // namespace Assets::Scripts::LevelObjects::Models::Logic
