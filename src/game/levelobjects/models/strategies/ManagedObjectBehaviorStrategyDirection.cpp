/*
 * Keeps a reference to the owner and does nothing more: disabling and changing the orientation
 * have empty bodies and leave the state as it was.
 */
#include "game/levelobjects/models/strategies/ManagedObjectBehaviorStrategyDirection.h"

namespace Assets::Scripts::LevelObjects::Models::Strategies {

ManagedObjectBehaviorStrategyDirection::ManagedObjectBehaviorStrategyDirection(Common::PhysicalModel& owner)
    : mOwner(owner) {}

void ManagedObjectBehaviorStrategyDirection::OnManagedDisable() {}

void ManagedObjectBehaviorStrategyDirection::ChangeOrientation(const Nodus::Orientation2&) {}

} // namespace Assets::Scripts::LevelObjects::Models::Strategies
