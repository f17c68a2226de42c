#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// Base of the props pieces: scenery with a place and nothing else of its own.
class PropsModel : public Common::Primary<Common::PositionedModel> {
public:
    // Scenery has bodies only when it sits at depth 0 within this.
    static constexpr float NearDepth = 0.1f;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
