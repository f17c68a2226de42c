#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/logic/BlockAccessors.h"
#include "game/levelobjects/models/logic/BlockPorts.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Logic {

// Any of q inputs: each input in use raises Out with the argument it carried. Its code handlers sit on all
// eight in-ports of its list, whatever the quantity, so the list must hold eight.
class OrModel : public Common::Primary<Common::PositionedModel>,
                public virtual Common::ILabel,
                public virtual Common::IInPorts,
                public virtual Common::IOutPorts,
                public IQuantity {
public:
    std::string mLabel;
    std::int32_t mQuantity = 2;
    std::vector<Common::InPort*> mInPorts;
    Common::InPort* CancelInPort = nullptr;
    Common::OutPort* OutPort = nullptr;
    Common::OutPort* CancelOutPort = nullptr;

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    // Out, CancelOut.
    std::vector<Common::OutPort*> GetOutPorts() override;
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    // 0..q-1, then CancelIn.
    std::vector<Common::InPort*> GetInPorts() override;
    std::int32_t GetQuantity() const override { return mQuantity; }
    // 1 to 8; a lower quantity unwires the inputs it drops.
    void SetQuantity(std::int32_t quantity) override;

    template <std::int32_t I> void OnHigh(const PortArgument& argument) { Input(I, argument); }
    void OnHighCancelInPort();

    static void Declare(ClassTable& table);

private:
    void Input(std::int32_t index, const PortArgument& argument);

    std::array<CodeHandler, MaxPorts> mHandlers;
};

} // namespace Assets::Scripts::LevelObjects::Models::Logic
