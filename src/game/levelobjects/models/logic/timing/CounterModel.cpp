/*
 * Each In adds one to a running count and answers on one of two ports, depending on whether the
 * new count has passed the quantity. Set and Reset write the same count without answering, so
 * their effect first shows at the next In. Set needs the signal's argument and is subscribed in
 * code while the model is enabled.
 */
#include "game/levelobjects/models/logic/timing/CounterModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Param.h"

namespace Assets::Scripts::LevelObjects::Models::Logic {

void CounterModel::OnManagedEnable() {
    PositionedModel::OnManagedEnable();
    // The lambda captures this, so the subscription is ended again in OnManagedDisable, before the
    // base class is disabled.
    mSetHandler.Subscribe(SetPort, [this](const PortArgument& argument) { OnHighSetPort(argument); });
}

void CounterModel::OnManagedDisable() {
    mSetHandler.Unsubscribe();
    PositionedModel::OnManagedDisable();
}

std::vector<Common::OutPort*> CounterModel::GetOutPorts() {
    return {SuccessPort, FailurePort};
}

std::vector<Common::InPort*> CounterModel::GetInPorts() {
    return {InPort, SetPort, ResetPort};
}

// With a quantity of 0, the first In after a Reset already raises Failure.
void CounterModel::SetQuantity(std::int32_t quantity) {
    mQuantity = quantity < 0 ? 0 : quantity;
}

void CounterModel::OnHighInPort() {
    // Wraps as the count's 32 bits do.
    mCounter = static_cast<std::int32_t>(static_cast<std::uint32_t>(mCounter) + 1u);
    // The count is raised before it is compared: with quantity 2, the first two Ins send 1 and 2
    // on Success and the third sends 3 on Failure.
    Raise(mCounter <= mQuantity ? SuccessPort : FailurePort, Nodus::Param(mCounter));
}

void CounterModel::OnHighSetPort(const PortArgument& argument) {
    const auto* value = std::get_if<Nodus::Param>(&argument);
    // An argument that is no Param, or a Param of another type, leaves the count as it was. After
    // an Int of 5, the next In sends 6.
    if (value == nullptr || value->Type() != Nodus::ParamType::Int) return;
    mCounter = Nodus::Param::GetInt(*value);
}

void CounterModel::OnHighResetPort() {
    mCounter = 0;
}

void CounterModel::Declare(ClassTable& table) {
    table.Class<CounterModel, Common::PositionedModel>("CounterModel")
        .Field("mLabel", &CounterModel::mLabel)
        .Field("mQuantity", &CounterModel::mQuantity)
        .Field("InPort", &CounterModel::InPort)
        .Field("SetPort", &CounterModel::SetPort)
        .Field("ResetPort", &CounterModel::ResetPort)
        .Field("SuccessPort", &CounterModel::SuccessPort)
        .Field("FailurePort", &CounterModel::FailurePort)
        .Port("OnHighInPort", &CounterModel::OnHighInPort)
        .Port("OnHighSetPort", &CounterModel::OnHighSetPort)
        .Port("OnHighResetPort", &CounterModel::OnHighResetPort)
        .Port("OnLowInPort", &CounterModel::OnLowInPort)
        .Port("OnLowResetPort", &CounterModel::OnLowResetPort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Logic
