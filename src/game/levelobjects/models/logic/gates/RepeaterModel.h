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

// A selector as SwitchModel is, under other port names: Execute raises the selected output, in-port i
// selects output i.
class RepeaterModel : public Common::Primary<Common::PositionedModel>,
                      public virtual Common::ILabel,
                      public virtual Common::IInPorts,
                      public virtual Common::IOutPorts,
                      public IQuantity,
                      public IBeginIntValue {
public:
    std::string mLabel;
    std::int32_t mQuantity = 1;
    std::int32_t mBeginValue = 0;
    Common::InPort* mExecute = nullptr;
    std::vector<Common::InPort*> mInPorts;
    std::vector<Common::OutPort*> mOutPorts;

    void OnManagedEnable() override;

    // Outputs 0..q-1.
    std::vector<Common::OutPort*> GetOutPorts() override;
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    // Execute, then 0..q-1.
    std::vector<Common::InPort*> GetInPorts() override;
    std::int32_t GetQuantity() const override { return mQuantity; }
    // 1 to 8; a lower quantity unwires the selecting in-ports it drops.
    void SetQuantity(std::int32_t quantity) override;
    std::int32_t GetBeginIntValue() const override { return mBeginValue; }
    // 0 to q-1.
    void SetBeginIntValue(std::int32_t value) override;

    void OnHighExecutePort();
    template <std::int32_t I> void OnHigh() { Select(I); }

    static void Declare(ClassTable& table);

private:
    void Select(std::int32_t index);

    std::int32_t mCounter = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Logic
