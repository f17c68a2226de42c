#pragma once

#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "nodus/base/GuidEx.h"

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {

// A wiring cabinet the hero repairs.
class WiringCabinetModel : public Common::Primary<Common::PositionedModel> {
public:
    // The quest key of the repaired circuit.
    Nodus::GuidEx mResultName;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive
