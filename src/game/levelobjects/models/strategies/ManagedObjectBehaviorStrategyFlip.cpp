/*
 * Adds one machine variable to the walk controller, so that a walker led by a script also counts
 * as moving. Only IsMoving is widened; the walking speed in the base's step still depends on Move
 * alone.
 */
#include "game/levelobjects/models/strategies/ManagedObjectBehaviorStrategyFlip.h"

#include "nodus/base/Exceptions.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

namespace Assets::Scripts::LevelObjects::Models::Strategies {

ManagedObjectBehaviorStrategyFlip::ManagedObjectBehaviorStrategyFlip(Common::PhysicalModel& model)
    : ManagedObjectBehaviorStrategy(model) {}

void ManagedObjectBehaviorStrategyFlip::OnManagedEnable() {
    ManagedObjectBehaviorStrategy::OnManagedEnable();
    // The base must go first, because it creates the machine that holds this variable.
    ManualMove = &Machine().GetBool("ManualMove");
}

void ManagedObjectBehaviorStrategyFlip::OnManagedDisable() {
    ManagedObjectBehaviorStrategy::OnManagedDisable();
    ManualMove = nullptr;
}

bool ManagedObjectBehaviorStrategyFlip::IsMoving() const {
    return ManagedObjectBehaviorStrategy::IsMoving() || (ManualMove != nullptr && ManualMove->Get());
}

void ManagedObjectBehaviorStrategyFlip::SetManualMove(bool value) {
    // Setting it without an enabled machine throws, while IsMoving merely leaves it out.
    if (ManualMove == nullptr) throw Nodus::NullReferenceException();
    ManualMove->Set(value);
}

} // namespace Assets::Scripts::LevelObjects::Models::Strategies
