#include "game/levelobjects/models/strategies/ManagedObjectBehaviorStrategyFlip.h"

namespace Assets::Scripts::LevelObjects::Models::Strategies {

ManagedObjectBehaviorStrategyFlip::ManagedObjectBehaviorStrategyFlip(Common::PhysicalModel& owner)
    : mOwner(owner) {}

void ManagedObjectBehaviorStrategyFlip::OnManagedDisable() {}

void ManagedObjectBehaviorStrategyFlip::ChangeOrientation(const Nodus::Orientation2&) {}

} // namespace Assets::Scripts::LevelObjects::Models::Strategies
