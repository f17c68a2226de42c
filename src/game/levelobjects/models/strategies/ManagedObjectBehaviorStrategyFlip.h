#pragma once

#include "game/levelobjects/models/strategies/ManagedObjectBehaviorStrategy.h"

namespace Assets::Scripts::LevelObjects::Models::Strategies {

// The walk-and-jump controller of owners that turn by flipping (the hero, the robot companion, the crusher
// and gauss mobs). It also binds "ManualMove": a script walking the owner by hand counts as moving.
class ManagedObjectBehaviorStrategyFlip : public ManagedObjectBehaviorStrategy {
public:
    explicit ManagedObjectBehaviorStrategyFlip(Common::PhysicalModel& model);

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    bool IsMoving() const override;

    void SetManualMove(bool value);

protected:
    Nodus::StateMachine::SmBool* ManualMove = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Strategies
