#include "game/levelobjects/models/common/ports/OutPort.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/Model.h"
#include "nodus/base/Exceptions.h"

#include <algorithm>
#include <utility>

namespace Assets::Scripts::LevelObjects::Models::Common {

void OutPort::Execute(PortArgument argument) {
    QueueSignal(*this, std::move(argument));
}

void OutPort::CallHigh(const PortArgument& argument) {
    // A listener may connect or disconnect while it is called.
    for (std::size_t i = 0; i < mPorts.size(); ++i) mPorts[i]->CallHigh(argument);
}

void OutPort::CallLow() {
    for (std::size_t i = 0; i < mPorts.size(); ++i) mPorts[i]->CallLow();
}

IInPort* OutPort::AddPort(IInPort* port) {
    mPorts.push_back(port);
    return port;
}

void OutPort::RemovePort(IInPort* port) {
    const auto it = std::find(mPorts.begin(), mPorts.end(), port);
    if (it != mPorts.end()) mPorts.erase(it);
}

void OutPort::OnManagedEnable() {
    if (Parent == nullptr) throw Nodus::Exception("не задан Model");
}

void OutPort::OnManagedDisable() {
    mPorts.clear();
}

void OutPort::Declare(ClassTable& table) {
    table.Class<OutPort, Port>("OutPort");
}

} // namespace Assets::Scripts::LevelObjects::Models::Common
