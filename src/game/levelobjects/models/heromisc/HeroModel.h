#pragma once

#include "game/levelobjects/models/common/DamageSourceInfo.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/StrategyFlipModel.h"
#include "nodus/base/Event.h"

#include <optional>

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

// The player's character, one per level. What the level relies on: the two events of its end and the last
// hit it took.
class HeroModel : public Common::Primary<Common::StrategyFlipModel> {
public:
    // Raised when the hero starts to die, with the last hit taken, if any.
    Nodus::Event<const Common::DamageSourceInfo*> OnStartDestruction;
    // Raised when its object is destroyed.
    Nodus::Event<HeroModel*> OnDestroyed;

    std::optional<Common::DamageSourceInfo> mLastTakenDamage;

    static void RegisterType(Host::TypeRegistry& types);
};

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
