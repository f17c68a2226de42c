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

// Rotating outputs: each In raises the next output in turn, from the begin value on; CancelIn goes back to
// the begin value and cancels.
class LoopModel : public Common::Primary<Common::PositionedModel>,
                  public virtual Common::ILabel,
                  public virtual Common::IInPorts,
                  public virtual Common::IOutPorts,
                  public IBeginIntValue,
                  public IQuantity {
public:
    std::string mLabel;
    std::int32_t mQuantity = 1;
    std::int32_t mBeginValue = 0;
    Common::InPort* mInPort = nullptr;
    Common::InPort* CancelInPort = nullptr;
    std::vector<Common::OutPort*> mOutPorts;
    Common::OutPort* CancelOutPort = nullptr;

    void OnManagedEnable() override;

    // Outputs 0..q-1, then CancelOut.
    std::vector<Common::OutPort*> GetOutPorts() override;
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    // In, CancelIn.
    std::vector<Common::InPort*> GetInPorts() override;
    std::int32_t GetBeginIntValue() const override { return mBeginValue; }
    // 0 to q-1.
    void SetBeginIntValue(std::int32_t value) override;
    std::int32_t GetQuantity() const override { return mQuantity; }
    // 1 to 8 and another than the current one; the begin value goes back to 0.
    void SetQuantity(std::int32_t quantity) override;

    void OnHighInPort();
    void OnHighCancelInPort();

    static void Declare(ClassTable& table);

private:
    std::int32_t mCounter = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Logic
