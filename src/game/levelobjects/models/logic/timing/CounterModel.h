#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/logic/BlockAccessors.h"
#include "game/levelobjects/models/logic/BlockPorts.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Logic {

// Counts arrivals against a limit: each In raises Success while the count is within the quantity and
// Failure beyond it, with the new count as an Int Param. Set (an Int Param) and Reset change the count
// silently; the count starts at 0 with the level, not with each enable.
class CounterModel : public Common::Primary<Common::PositionedModel>,
                     public virtual Common::ILabel,
                     public virtual Common::IInPorts,
                     public virtual Common::IOutPorts,
                     public IQuantity {
public:
    std::string mLabel;
    std::int32_t mQuantity = 1;
    Common::InPort* InPort = nullptr;
    Common::InPort* SetPort = nullptr;
    Common::InPort* ResetPort = nullptr;
    Common::OutPort* SuccessPort = nullptr;
    Common::OutPort* FailurePort = nullptr;

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    // Success, Failure.
    std::vector<Common::OutPort*> GetOutPorts() override;
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    // In, Set, Reset.
    std::vector<Common::InPort*> GetInPorts() override;
    std::int32_t GetQuantity() const override { return mQuantity; }
    // A negative quantity is stored as 0.
    void SetQuantity(std::int32_t quantity) override;

    void OnHighInPort();
    void OnHighSetPort(const PortArgument& argument);
    void OnHighResetPort();
    void OnLowInPort() {}
    void OnLowResetPort() {}

    static void Declare(ClassTable& table);

private:
    std::int32_t mCounter = 0;
    CodeHandler mSetHandler;
};

} // namespace Assets::Scripts::LevelObjects::Models::Logic
