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

// A chance switch: In draws k from 0 to q-1 (the framework's shared generator, so a run replays its draws),
// raises output k and then Out with k as its argument.
class RandomModel : public Common::Primary<Common::PositionedModel>,
                    public virtual Common::ILabel,
                    public virtual Common::IInPorts,
                    public virtual Common::IOutPorts,
                    public IRandom,
                    public IQuantity {
public:
    std::string mLabel;
    std::int32_t mQuantity = 1;
    Common::InPort* mIn = nullptr;
    Common::InPort* CancelInPort = nullptr;
    std::vector<Common::OutPort*> mOutPorts;
    Common::OutPort* OutPort = nullptr;
    Common::OutPort* CancelOutPort = nullptr;

    // Outputs 0..q-1, Out, CancelOut.
    std::vector<Common::OutPort*> GetOutPorts() override;
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    // In, CancelIn.
    std::vector<Common::InPort*> GetInPorts() override;
    std::int32_t GetQuantity() const override { return mQuantity; }
    // 1 to 8.
    void SetQuantity(std::int32_t quantity) override;

    void HighInOnEnter();
    void LowInOnEnter() {}
    void OnHighCancelInPort();

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Logic
