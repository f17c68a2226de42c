#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/logic/BlockAccessors.h"
#include "nodus/base/GuidEx.h"
#include "nodus/base/Subscription.h"

#include <optional>
#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Logic {

// Tests a bool progress variable: Success when it reads true, Failure when false, and only when the result
// differs from the last one it gave (its first check always gives one). In auto mode it has no in-port and
// checks at binding and on every change of its key.
class CheckBoolValueModel : public Common::Primary<Common::PositionedModel>,
                            public virtual Common::IOutPorts,
                            public virtual Common::ILabel,
                            public virtual Common::IInPorts,
                            public ICheckBoolValue,
                            public IGuidName {
public:
    std::string mLabel;
    Nodus::GuidEx mVariableName;
    Common::InPort* CheckValuePort = nullptr;
    Common::OutPort* FailurePort = nullptr;
    Common::OutPort* SuccessPort = nullptr;
    bool mAuto = false;

    void OnManagedEnable() override;
    void Binding() override;
    void OnManagedDisable() override;

    // Success, Failure.
    std::vector<Common::OutPort*> GetOutPorts() override;
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    // CheckValue; none in auto mode.
    std::vector<Common::InPort*> GetInPorts() override;
    bool GetAuto() const override { return mAuto; }
    // Auto mode unwires the in-port.
    void SetAuto(bool value) override;
    Nodus::GuidEx GetVariableName() const override { return mVariableName; }
    void SetVariableName(Nodus::GuidEx name) override { mVariableName = name; }

    void OnHighCheckValuePort();
    void OnLowCheckValuePort() {}

    static void Declare(ClassTable& table);

private:
    std::optional<bool> mPrevValue;
    Nodus::Subscription mProgressChanged;
};

} // namespace Assets::Scripts::LevelObjects::Models::Logic
