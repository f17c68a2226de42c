#pragma once

#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/IModel.h"
#include "game/levelobjects/models/common/ports/PortArgument.h"

#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Common {

// A signal end of a level object. Execute queues a signal in the owner's level; the level makes the high
// call at the end of the step and the low call one working step later.
class IPort {
public:
    virtual ~IPort() = default;

    virtual void Execute(PortArgument argument = {}) = 0;
    // The owning object, or none.
    virtual Model* GetModel() = 0;
    virtual void CallHigh(const PortArgument& argument = {}) = 0;
    virtual void CallLow() = 0;
};

// What an out-port can call: an in-port or a listener.
class IInPort : public virtual IPort {};

// A labelled object that offers out-ports to the wiring.
class IOutPorts : public virtual ILabel {
public:
    virtual std::vector<OutPort*> GetOutPorts() = 0;
};

class IInPorts : public virtual IModel {
public:
    virtual std::vector<InPort*> GetInPorts() = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
