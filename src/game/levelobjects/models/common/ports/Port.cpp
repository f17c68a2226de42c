#include "game/levelobjects/models/common/ports/Port.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/common/Model.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Exceptions.h"

#include <utility>

namespace Assets::Scripts::LevelObjects::Models::Common {

void Port::QueueSignal(IPort& port, PortArgument argument) {
    Core::Gameplay::LevelWorld* world = Parent != nullptr ? Parent->World() : nullptr;
    if (world == nullptr)
        throw Nodus::InvalidOperationException("The port '" + name() + "' has no level to signal in.");
    world->AddHighPort(&port, std::move(argument));
}

std::string Port::PathOf(IPort& port) {
    const Model* owner = port.GetModel();
    std::string path = "?";
    if (owner != nullptr) {
        const auto* labelled = dynamic_cast<const ILabel*>(owner);
        path = labelled != nullptr ? labelled->GetLabel() : std::string();
        if (path.empty()) path = owner->GetObjectName();
    }
    const auto* component = dynamic_cast<const Port*>(&port);
    return path + "." + (component != nullptr ? component->GetName() : std::string("listener"));
}

void Port::Declare(ClassTable& table) {
    table.Class<Port>("Port").Field("Parent", &Port::Parent);
}

} // namespace Assets::Scripts::LevelObjects::Models::Common
