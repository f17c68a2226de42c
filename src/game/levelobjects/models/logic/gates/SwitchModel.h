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

// A selector: In raises the selected output; Redirect i selects output i. It starts on its begin value.
class SwitchModel : public Common::Primary<Common::PositionedModel>,
                    public virtual Common::ILabel,
                    public virtual Common::IInPorts,
                    public virtual Common::IOutPorts,
                    public IQuantity,
                    public IBeginIntValue {
public:
    std::string mLabel;
    std::int32_t mQuantity = 2;
    std::int32_t mBeginValue = 0;
    Common::InPort* mInPort = nullptr;
    std::vector<Common::InPort*> mInPorts;
    std::vector<Common::OutPort*> mOutPorts;

    void OnManagedEnable() override;

    // Outputs 0..q-1.
    std::vector<Common::OutPort*> GetOutPorts() override;
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    // In, then Redirect 0..q-1.
    std::vector<Common::InPort*> GetInPorts() override;
    std::int32_t GetQuantity() const override { return mQuantity; }
    // 1 to 8; a lower quantity unwires the Redirect ports it drops.
    void SetQuantity(std::int32_t quantity) override;
    std::int32_t GetBeginIntValue() const override { return mBeginValue; }
    // 0 to q-1.
    void SetBeginIntValue(std::int32_t value) override;

    void OnHighInPort();
    template <std::int32_t I> void OnHighRedirect() { Redirect(I); }

    static void Declare(ClassTable& table);

private:
    void Redirect(std::int32_t index);

    std::int32_t mRedirect = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Logic
