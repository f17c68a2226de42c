#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/IExternalLabels.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/logic/BlockPorts.h"

#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Logic {

// Lets a text through: In carries a text, and Out is raised (without argument) when the text is one of its
// labels, compared exactly. Any other argument fails with "The argument is not a string.".
class LabelsComparisonModel : public Common::Primary<Common::PositionedModel>,
                              public virtual Common::ILabel,
                              public virtual Common::IInPorts,
                              public virtual Common::IOutPorts,
                              public Common::IExternalLabels {
public:
    std::string mLabel;
    Common::InPort* InPort = nullptr;
    Common::OutPort* OutPort = nullptr;
    std::vector<std::string> mExternalLabels;

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    // Out.
    std::vector<Common::OutPort*> GetOutPorts() override;
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    // In.
    std::vector<Common::InPort*> GetInPorts() override;
    const std::vector<std::string>& GetExternalLabels() const override { return mExternalLabels; }
    void SetExternalLabels(std::vector<std::string> labels) override { mExternalLabels = std::move(labels); }

    void OnHighInPort(const PortArgument& argument);

    static void Declare(ClassTable& table);

private:
    CodeHandler mInHandler;
};

} // namespace Assets::Scripts::LevelObjects::Models::Logic
