/*
 * Describes a block that holds a key, an id and a save type and writes the id to the progress
 * variables on request. The setters change just the block's own settings; the progress manager is
 * reached when OnHighSetValuePort runs, with whatever the settings are at that time.
 */
#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/storage/SaveType.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/logic/BlockAccessors.h"
#include "nodus/base/GuidEx.h"

#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Logic {

// Writes an id progress variable; a write that changed the stored value raises FirstInstallation.
class SetGuideExModel : public Common::Primary<Common::PositionedModel>,
                        public virtual Common::IInPorts,
                        public virtual Common::IOutPorts,
                        public virtual Common::ILabel,
                        public ISetGuid,
                        public IGuidName {
public:
    std::string mLabel;
    // The key to write under; while it is empty, the handler does nothing.
    Nodus::GuidEx mVariableName;
    Nodus::GuidEx mValue;
    // Handed to the progress manager with the write; Storage unless the declared field or the
    // setter says otherwise.
    Core::Storage::SaveType mSaveType = Core::Storage::SaveType::Storage;
    // Both ports start null and are filled from outside this class.
    Common::InPort* SetValuePort = nullptr;
    Common::OutPort* FirstInstallationPort = nullptr;

    // SetValue.
    std::vector<Common::InPort*> GetInPorts() override;
    // FirstInstallation.
    std::vector<Common::OutPort*> GetOutPorts() override;
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    Nodus::GuidEx GetValue() const override { return mValue; }
    // Does not write the variable: a new id is stored when the handler next runs.
    void SetValue(Nodus::GuidEx value) override { mValue = value; }
    Core::Storage::SaveType GetSaveType() const override { return mSaveType; }
    void SetSaveType(Core::Storage::SaveType saveType) override { mSaveType = saveType; }
    Nodus::GuidEx GetVariableName() const override { return mVariableName; }
    void SetVariableName(Nodus::GuidEx name) override { mVariableName = name; }

    void OnHighSetValuePort();

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Logic
