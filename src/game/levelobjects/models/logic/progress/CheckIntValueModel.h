#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/logic/BlockAccessors.h"
#include "nodus/base/GuidEx.h"
#include "nodus/base/Subscription.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Logic {

// Routes by an int progress variable: a check raises the out-port at the index the variable reads, every
// time; a value outside the out-ports raises nothing. In auto mode it has no in-port and checks at binding
// and on every change of its key.
class CheckIntValueModel : public Common::Primary<Common::PositionedModel>,
                           public virtual Common::IOutPorts,
                           public virtual Common::ILabel,
                           public virtual Common::IInPorts,
                           public ICheckIntValue,
                           public IGuidName,
                           public IQuantity {
public:
    std::string mLabel;
    Nodus::GuidEx mVariableName;
    Common::InPort* CheckValuePort = nullptr;
    bool mAuto = false;
    // The out-ports in use, the first entries of CacheOutPorts.
    std::vector<Common::OutPort*> OutPorts;
    // Every authored out-port, up to eight.
    std::vector<Common::OutPort*> CacheOutPorts;

    void OnManagedEnable() override;
    void Binding() override;
    void OnManagedDisable() override;

    // OutPorts, in index order.
    std::vector<Common::OutPort*> GetOutPorts() override { return OutPorts; }
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    // CheckValue; none in auto mode.
    std::vector<Common::InPort*> GetInPorts() override;
    bool GetAuto() const override { return mAuto; }
    // Auto mode unwires the in-port.
    void SetAuto(bool value) override;
    Nodus::GuidEx GetVariableName() const override { return mVariableName; }
    void SetVariableName(Nodus::GuidEx name) override { mVariableName = name; }
    // The number of out-ports in use.
    std::int32_t GetQuantity() const override { return static_cast<std::int32_t>(OutPorts.size()); }
    // 1 to 8 and another than the current one: the first that many authored out-ports.
    void SetQuantity(std::int32_t quantity) override;

    void OnHighCheckValuePort();
    void OnLowCheckValuePort() {}

    static void Declare(ClassTable& table);

private:
    Nodus::Subscription mProgressChanged;
};

} // namespace Assets::Scripts::LevelObjects::Models::Logic
