#include "game/levelobjects/models/common/ports/Port.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/Level.h"
#include "game/levelobjects/models/common/Model.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Exceptions.h"

#include <utility>

namespace Assets::Scripts::LevelObjects::Models::Common {

void Port::QueueSignal(IPort& port, PortArgument argument) {
    Core::Gameplay::Level* level = Parent != nullptr ? Parent->Level() : nullptr;
    if (level == nullptr)
        throw Nodus::InvalidOperationException("The port '" + name() + "' has no level to signal in.");
    level->AddHighPort(&port, std::move(argument));
}

void Port::Declare(ClassTable& table) {
    table.Class<Port>("Port").Field("Parent", &Port::Parent);
}

} // namespace Assets::Scripts::LevelObjects::Models::Common
