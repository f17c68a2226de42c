#pragma once

#include "game/levelobjects/models/strategies/ManagedObjectBehaviorStrategy.h"

namespace Assets::Scripts::LevelObjects::Models::Strategies {

// The walk-and-jump controller of owners whose orientation keeps only the mirror (the cleaner and coil
// mobs); it moves exactly as the flip variant.
class ManagedObjectBehaviorStrategyDirection : public ManagedObjectBehaviorStrategy {
public:
    explicit ManagedObjectBehaviorStrategyDirection(Common::PhysicalModel& model)
        : ManagedObjectBehaviorStrategy(model) {}
};

} // namespace Assets::Scripts::LevelObjects::Models::Strategies
