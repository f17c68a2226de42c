#pragma once

#include "game/levelobjects/models/common/ports/IPort.h"

#include <functional>

namespace Assets::Scripts::LevelObjects::Models::Common {

// Connects code that is no level object (level scripts, interface screens) to an out-port with AddPort. It
// belongs to no object and is never executed.
class PortListener : public virtual IInPort {
public:
    using High = std::function<void()>;
    using HighLabel = std::function<void(const PortArgument&)>;
    using Low = std::function<void()>;

    explicit PortListener(High high);
    explicit PortListener(HighLabel highLabel);
    PortListener(HighLabel highLabel, Low low);

    // InvalidOperationException: a listener has no level to queue in.
    void Execute(PortArgument argument = {}) override;
    Model* GetModel() override { return nullptr; }
    // The argument callback when there is one, else the parameterless one.
    void CallHigh(const PortArgument& argument = {}) override;
    void CallLow() override;

private:
    HighLabel mHighLabel;
    High mHigh;
    Low mLow;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
