#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/logic/BlockAccessors.h"
#include "nodus/base/GuidEx.h"
#include "nodus/base/Subscription.h"

#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Logic {

// Reads an int progress variable into a signal: Out carries the value as an Int Param. In auto mode it has
// no in-port and reads at binding and on every change of its key.
class GetIntValueModel : public Common::Primary<Common::PositionedModel>,
                         public virtual Common::IOutPorts,
                         public virtual Common::ILabel,
                         public virtual Common::IInPorts,
                         public IGetIntValue,
                         public IGuidName {
public:
    std::string mLabel;
    Nodus::GuidEx mVariableName;
    Common::InPort* GetPort = nullptr;
    bool mAuto = false;
    Common::OutPort* OutPort = nullptr;

    void OnManagedEnable() override;
    void Binding() override;
    void OnManagedDisable() override;

    // Out.
    std::vector<Common::OutPort*> GetOutPorts() override;
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    // Get; none in auto mode.
    std::vector<Common::InPort*> GetInPorts() override;
    bool GetAuto() const override { return mAuto; }
    // Auto mode unwires the in-port.
    void SetAuto(bool value) override;
    Nodus::GuidEx GetVariableName() const override { return mVariableName; }
    void SetVariableName(Nodus::GuidEx name) override { mVariableName = name; }

    void OnHighGetPort();

    static void Declare(ClassTable& table);

private:
    Nodus::Subscription mProgressChanged;
};

} // namespace Assets::Scripts::LevelObjects::Models::Logic
