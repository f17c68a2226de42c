#include "game/levelobjects/models/common/ports/InPort.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/Model.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/common/ports/PortEventFields.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Exceptions.h"

#include <algorithm>
#include <exception>
#include <string_view>
#include <utility>

namespace Assets::Scripts::LevelObjects::Models::Common {

void InPort::Execute(PortArgument argument) {
    QueueSignal(*this, std::move(argument));
}

void InPort::CallHigh(const PortArgument& argument) {
    if (!HighLabel.Empty())
        HighLabel.Raise(argument);
    else
        High.Invoke();
}

void InPort::CallLow() {
    Low.Invoke();
}

void InPort::OnManagedEnable() {
    OutPort* port = Resolve();
    if (port == nullptr) return;
    mOutPort = Host::Ref<OutPort>(port);
    port->AddPort(this);
}

void InPort::OnManagedDisable() {
    if (OutPort* port = mOutPort.get()) port->RemovePort(this);
}

OutPort* InPort::Resolve() const {
    if (std::all_of(mLabel.begin(), mLabel.end(),
                    [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }))
        return nullptr;
    const std::string_view label = mLabel;
    const auto point = label.find('.');
    if (point == std::string_view::npos) throw Nodus::IndexOutOfRangeException();
    const std::string objectLabel(label.substr(0, point));
    const std::string_view rest = label.substr(point + 1);
    const std::string_view portName = rest.substr(0, rest.find('.'));

    IOutPorts* object = nullptr;
    try {
        if (Parent == nullptr || Parent->World() == nullptr) throw Nodus::NullReferenceException();
        object = Parent->World()->GetObject<IOutPorts>(objectLabel);
    } catch (const std::exception&) {
        const std::string owner = Parent != nullptr ? Parent->GetObjectName() : std::string();
        std::throw_with_nested(Nodus::Exception("failed to associate object: " + owner +
                                                " with port: " + GetName() + " with: " + mLabel));
    }
    for (OutPort* port : object->GetOutPorts())
        if (port != nullptr && port->GetName() == portName) return port;
    throw Nodus::Exception(mLabel + " port not found");
}

void InPort::Declare(ClassTable& table) {
    table.Class<InPort, Port>("InPort")
        .Field("High", &InPort::High)
        .Field("Low", &InPort::Low)
        .Field("mLabel", &InPort::mLabel);
}

} // namespace Assets::Scripts::LevelObjects::Models::Common
