#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/logic/BlockAccessors.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Logic {

// Re-emits a signal a whole number of steps later: Out comes quantity steps after the last In, or within the
// same delivery pass for quantity 0. An In before Out moves it, so a burst of inputs yields one Out.
class NodeModel : public Common::Primary<Common::PositionedModel>,
                  public virtual Common::ILabel,
                  public virtual Common::IInPorts,
                  public virtual Common::IOutPorts,
                  public IQuantity {
public:
    std::string mLabel;
    // Steps.
    std::int32_t mQuantity = 1;
    Common::InPort* InPort = nullptr;
    Common::OutPort* OutPort = nullptr;

    void ManagedFixedUpdate() override;

    // Out.
    std::vector<Common::OutPort*> GetOutPorts() override;
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    // In.
    std::vector<Common::InPort*> GetInPorts() override;
    std::int32_t GetQuantity() const override { return mQuantity; }
    // A negative quantity is stored as 0.
    void SetQuantity(std::int32_t quantity) override;

    void OnHighInPort();

    static void Declare(ClassTable& table);

private:
    std::int32_t mStopFrame = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Logic
