/*
 * Routes each incoming signal to the one output that is currently selected. The redirect ports
 * reach Redirect through OnHighRedirect and change only the stored index, without raising
 * anything; OnHighInPort later reads that index. The selection lasts until another redirect or the
 * next enable, which starts again from the begin value.
 */
#include "game/levelobjects/models/logic/gates/SwitchModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/logic/BlockPorts.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Logic {

void SwitchModel::OnManagedEnable() {
    PositionedModel::OnManagedEnable();
    mRedirect = mBeginValue;
}

std::vector<Common::OutPort*> SwitchModel::GetOutPorts() {
    std::vector<Common::OutPort*> ports;
    AppendInUse(ports, mOutPorts, mQuantity);
    return ports;
}

std::vector<Common::InPort*> SwitchModel::GetInPorts() {
    // The signal port is at position 0, so redirect port i is found at position i + 1 of this
    // list.
    std::vector<Common::InPort*> ports{mInPort};
    AppendInUse(ports, mInPorts, mQuantity);
    return ports;
}

void SwitchModel::SetQuantity(std::int32_t quantity) {
    if (quantity < 1 || quantity > MaxPorts) return;
    // Compares the new quantity with the old one, so mQuantity may change only afterwards. Going
    // from 4 to 2 unwires redirect ports 2 and 3.
    ClearLabels(mInPorts, quantity, mQuantity);
    mQuantity = quantity;
}

void SwitchModel::SetBeginIntValue(std::int32_t value) {
    // The quantity has to be set first: with the initial 2, a begin value of 3 is ignored, but
    // after SetQuantity(4) it is taken.
    if (value < 0 || value >= mQuantity) return;
    mBeginValue = value;
}

void SwitchModel::OnHighInPort() {
    Raise(PortAt(mOutPorts, mRedirect));
}

void SwitchModel::Redirect(std::int32_t index) {
    // Skips ports that the current quantity leaves out, so a signal there keeps the present route.
    if (index >= mQuantity) return;
    mRedirect = index;
}

void SwitchModel::Declare(ClassTable& table) {
    auto builder = table.Class<SwitchModel, Common::PositionedModel>("SwitchModel");
    builder.Field("mLabel", &SwitchModel::mLabel)
        .Field("mQuantity", &SwitchModel::mQuantity)
        .Field("mBeginValue", &SwitchModel::mBeginValue)
        .Field("mInPort", &SwitchModel::mInPort)
        .Field("mInPorts", &SwitchModel::mInPorts)
        .Field("mOutPorts", &SwitchModel::mOutPorts)
        .Port("OnHighInPort", &SwitchModel::OnHighInPort);
    // Enters one handler name per possible port, whatever the quantity is; Redirect does the
    // limiting when a signal comes.
    ForEachPortIndex([&](auto i) {
        builder.Port(IndexedName("OnHighRedirect", i, "Port"), &SwitchModel::OnHighRedirect<decltype(i)::value>);
    });
}

} // namespace Assets::Scripts::LevelObjects::Models::Logic
