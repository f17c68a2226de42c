#pragma once

#include "game/levelobjects/models/common/ISecondary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/common/ports/Port.h"
#include "game/levelobjects/models/common/ports/PortEvent.h"
#include "host/core/Ref.h"
#include "nodus/base/Event.h"

#include <string>

namespace Assets::Scripts::LevelObjects::Models::Common {

// A named signal input. In the level content its label names the out-port it listens to as the listened
// object's label, a point and the out-port's name ("Door1.Opened"); it connects when it is enabled.
class InPort : public Port, public virtual IInPort, public ISecondary {
public:
    // Code handlers of the high call, with the signal's argument. While one is subscribed, High is not
    // invoked.
    Nodus::Event<const PortArgument&> HighLabel;
    // Editor-set handlers of the high and the low call.
    PortEvent High;
    PortEvent Low;

    void Execute(PortArgument argument = {}) override;
    Model* GetModel() override { return Parent; }
    void CallHigh(const PortArgument& argument = {}) override;
    void CallLow() override;

    // Connects to the labelled out-port. Failures: an index error for a label without a point; "failed to
    // associate object: ..." carrying the lookup's failure as its nested exception; the label followed by
    // " port not found".
    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}

    const std::string& GetLabel() const { return mLabel; }
    // Takes effect at the next enable.
    void SetLabel(std::string label) { mLabel = std::move(label); }
    OutPort* GetOutPort() const { return mOutPort.get(); }

    static void Declare(ClassTable& table);

private:
    OutPort* Resolve() const;

    // Watched, since the listened object may be gone by the time this port is disabled.
    Host::Ref<OutPort> mOutPort;
    std::string mLabel;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
