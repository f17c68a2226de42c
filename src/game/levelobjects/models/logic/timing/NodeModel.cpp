/*
 * An In computes the step at which Out is due, and the fixed update waits for exactly that step,
 * then leaves the list and raises Out. A quantity of 0 skips the waiting and raises Out straight
 * from the In handler.
 */
#include "game/levelobjects/models/logic/timing/NodeModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/logic/BlockPorts.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Logic {

std::vector<Common::OutPort*> NodeModel::GetOutPorts() {
    return {OutPort};
}

std::vector<Common::InPort*> NodeModel::GetInPorts() {
    return {InPort};
}

void NodeModel::SetQuantity(std::int32_t quantity) {
    mQuantity = quantity < 0 ? 0 : quantity;
}

void NodeModel::OnHighInPort() {
    const std::int32_t step = CurrentStep(*this);
    if (mQuantity == 0)
        Raise(OutPort);
    else
        AddFixedUpdateToList();
    // Each In overwrites the target: with quantity 3, an In at step 10 aims at 13, and another at
    // step 12 moves it to 15. The unsigned sum wraps where a signed one would be undefined on
    // overflow.
    mStopFrame = static_cast<std::int32_t>(static_cast<std::uint32_t>(step) + static_cast<std::uint32_t>(mQuantity));
}

void NodeModel::ManagedFixedUpdate() {
    if (CurrentStep(*this) != mStopFrame) return;
    RemoveFixedUpdateFromList();
    Raise(OutPort);
}

void NodeModel::Declare(ClassTable& table) {
    table.Class<NodeModel, Common::PositionedModel>("NodeModel")
        .Field("mLabel", &NodeModel::mLabel)
        .Field("mQuantity", &NodeModel::mQuantity)
        .Field("InPort", &NodeModel::InPort)
        .Field("OutPort", &NodeModel::OutPort)
        .Port("OnHighInPort", &NodeModel::OnHighInPort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Logic
