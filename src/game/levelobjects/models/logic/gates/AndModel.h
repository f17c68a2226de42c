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

// All of q inputs: Success each time an input arrives while every input is set, Failure when that state is
// left through a Reset. It starts failed: Failure is raised when it is enabled.
class AndModel : public Common::Primary<Common::PositionedModel>,
                 public virtual Common::ILabel,
                 public virtual Common::IInPorts,
                 public virtual Common::IOutPorts,
                 public IQuantity {
public:
    std::string mLabel;
    std::int32_t mQuantity = 2;
    std::vector<Common::InPort*> mInPorts;
    std::vector<Common::InPort*> mResetPorts;
    Common::OutPort* mSuccessPort = nullptr;
    Common::OutPort* mFailurePort = nullptr;

    void OnManagedEnable() override;

    // Success, Failure.
    std::vector<Common::OutPort*> GetOutPorts() override;
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    // In 0..q-1, then Reset 0..q-1.
    std::vector<Common::InPort*> GetInPorts() override;
    std::int32_t GetQuantity() const override { return mQuantity; }
    // 1 to 8; a lower quantity unwires the In ports it drops.
    void SetQuantity(std::int32_t quantity) override;

    template <std::int32_t I> void OnHighIn() { In(I); }
    template <std::int32_t I> void OnHighReset() { Reset(I); }

    static void Declare(ClassTable& table);

private:
    void In(std::int32_t index);
    void Reset(std::int32_t index);
    bool AllSet() const;

    std::array<bool, MaxPorts> mConditionPorts{};
};

} // namespace Assets::Scripts::LevelObjects::Models::Logic
