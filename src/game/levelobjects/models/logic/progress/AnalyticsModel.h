#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"

#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Logic {

// Reports once per level run that the player reached a point of the level: the first signal on In sends a
// level-progress event naming the owner of the out-port that signalled (its type and starting position) and
// the level clock, when remote configuration collects this level's information. Later signals send nothing.
class AnalyticsModel : public Common::Primary<Common::PositionedModel>, public virtual Common::IInPorts {
public:
    Common::InPort* InPort = nullptr;

    // In.
    std::vector<Common::InPort*> GetInPorts() override;

    void OnHighInPortAsync();
    void OnLowInPort() {}

    static void Declare(ClassTable& table);

private:
    bool mBlocking = false;
};

} // namespace Assets::Scripts::LevelObjects::Models::Logic
