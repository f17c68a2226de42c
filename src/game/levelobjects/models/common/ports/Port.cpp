#include "game/levelobjects/models/common/ports/Port.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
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

void Port::Declare(ClassTable& table) {
    table.Class<Port>("Port").Field("Parent", &Port::Parent);
}

} // namespace Assets::Scripts::LevelObjects::Models::Common
