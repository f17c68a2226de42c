#include "game/core/GameClasses.h"

#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/common/ports/Port.h"

namespace Assets::Scripts {

void DeclarePorts(ClassTable& table) {
    using namespace LevelObjects::Models::Common;
    Port::Declare(table);
    InPort::Declare(table);
    OutPort::Declare(table);
}

} // namespace Assets::Scripts
