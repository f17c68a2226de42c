#pragma once

#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "nodus/base/GuidEx.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// A secret of the level, found once per run.
class SecretModel : public Common::Primary<Common::PositionedModel> {
public:
    // The secret's progress key.
    Nodus::GuidEx mVariableName;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
