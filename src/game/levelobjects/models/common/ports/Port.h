#pragma once

#include "game/levelobjects/models/common/ports/PortArgument.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

#include <string>
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::LevelObjects::Models::Common {

class Model;
class IPort;

// Base of both port components. A port is known among its owner's ports by the name of its scene object.
class Port : public Host::SceneComponent {
public:
    const std::string& GetName() const { return name(); }

    // Its owning level object; editor-set.
    Model* Parent = nullptr;

    static void Declare(ClassTable& table);

    // "<owner's label>.<port name>" for reports and logs: the owner's object name where it has no label, "?"
    // for a port without owner, and "listener" for a port that is no port component.
    static std::string PathOf(IPort& port);

protected:
    // Queues a signal of the port in its owner's level; InvalidOperationException without one.
    void QueueSignal(IPort& port, PortArgument argument);
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
