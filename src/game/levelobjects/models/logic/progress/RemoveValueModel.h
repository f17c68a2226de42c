#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/logic/BlockAccessors.h"
#include "nodus/base/GuidEx.h"

#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Logic {

// Removes a progress variable from the saved and the in-memory set. No change is reported, so blocks in
// auto mode do not check again; the next check reads the default.
class RemoveValueModel : public Common::Primary<Common::PositionedModel>,
                         public virtual Common::IInPorts,
                         public IGuidName {
public:
    Nodus::GuidEx mVariableName;
    Common::InPort* RemoveValuePort = nullptr;

    // RemoveValue.
    std::vector<Common::InPort*> GetInPorts() override;
    Nodus::GuidEx GetVariableName() const override { return mVariableName; }
    void SetVariableName(Nodus::GuidEx name) override { mVariableName = name; }

    void OnHighRemoveValuePort();
    void OnLowRemoveValuePort() {}

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Logic
