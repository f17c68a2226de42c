#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/storage/SaveType.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/logic/BlockAccessors.h"
#include "game/levelobjects/models/logic/BlockPorts.h"
#include "nodus/base/GuidEx.h"
#include "nodus/base/Param.h"

#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Logic {

// Writes a bool, int or float progress variable: SetValue writes its own value, ExecuteFromArgument the
// Param the signal carries (of whatever type). A write that changed the stored value (the variable was
// missing or held another value) raises FirstInstallation.
class SetValueModel : public Common::Primary<Common::PositionedModel>,
                      public virtual Common::IInPorts,
                      public virtual Common::IOutPorts,
                      public virtual Common::ILabel,
                      public ISetValue,
                      public IGuidName {
public:
    std::string mLabel;
    Nodus::GuidEx mVariableName;
    Nodus::Param mValue;
    Core::Storage::SaveType mSaveType = Core::Storage::SaveType::Storage;
    Common::InPort* SetValuePort = nullptr;
    Common::InPort* ExecuteFromArgumentPort = nullptr;
    Common::OutPort* FirstInstallationPort = nullptr;

    // Binds its own handlers: OnHighExecutePort to SetValue's High event, the argument handler in code.
    void OnManagedEnable() override;
    void OnManagedDisable() override;

    // SetValue, ExecuteFromArgument.
    std::vector<Common::InPort*> GetInPorts() override;
    // FirstInstallation.
    std::vector<Common::OutPort*> GetOutPorts() override;
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    Nodus::Param GetValue() const override { return mValue; }
    void SetValue(Nodus::Param value) override { mValue = value; }
    Core::Storage::SaveType GetSaveType() const override { return mSaveType; }
    void SetSaveType(Core::Storage::SaveType saveType) override { mSaveType = saveType; }
    Nodus::GuidEx GetVariableName() const override { return mVariableName; }
    void SetVariableName(Nodus::GuidEx name) override { mVariableName = name; }

    void OnHighExecutePort();
    void OnHighExecuteFromArgumentPort(const PortArgument& argument);

    static void Declare(ClassTable& table);

private:
    void Execute(Nodus::Param value);

    bool mBound = false;
    CodeHandler mArgumentHandler;
};

} // namespace Assets::Scripts::LevelObjects::Models::Logic
