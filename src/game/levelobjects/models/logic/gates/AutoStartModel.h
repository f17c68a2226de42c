#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"

#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Logic {

// Raises Signal once, when it is enabled: at the end of the level's first step for an authored block, in the
// step of its making for one made during play.
class AutoStartModel : public Common::Primary<Common::PositionedModel>,
                       public virtual Common::ILabel,
                       public virtual Common::IOutPorts {
public:
    std::string mLabel;
    Common::OutPort* SignalPort = nullptr;

    void OnManagedEnable() override;

    // Signal.
    std::vector<Common::OutPort*> GetOutPorts() override;
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Logic
