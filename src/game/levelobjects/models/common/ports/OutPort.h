#pragma once

#include "game/levelobjects/models/common/ISecondary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/common/ports/Port.h"

#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Common {

// A named signal output. Its high and low calls go on to every connected in-port and listener, in the order
// they connected.
class OutPort : public Port, public virtual IPort, public ISecondary {
public:
    void Execute(PortArgument argument = {}) override;
    Model* GetModel() override { return Parent; }
    void CallHigh(const PortArgument& argument = {}) override;
    void CallLow() override;

    IInPort* AddPort(IInPort* port);
    void RemovePort(IInPort* port);
    const std::vector<IInPort*>& Ports() const { return mPorts; }

    // Fails with "не задан Model" without a Parent.
    void OnManagedEnable() override;
    // Every connection is dropped.
    void OnManagedDisable() override;
    void Rebuild() override {}

    static void Declare(ClassTable& table);

private:
    std::vector<IInPort*> mPorts;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
