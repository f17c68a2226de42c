#pragma once

#include "nodus/base/Orientation2.h"

namespace Assets::Scripts::LevelObjects::Models::Common {
class PhysicalModel;
}

namespace Assets::Scripts::LevelObjects::Models::Strategies {

// The walk-and-jump controller of a reversible physical object that faces a direction: its own rotation stays
// at quarter turn 0. Made by its model's enable, released by its disable.
class ManagedObjectBehaviorStrategyDirection {
public:
    explicit ManagedObjectBehaviorStrategyDirection(Common::PhysicalModel& owner);
    ManagedObjectBehaviorStrategyDirection(const ManagedObjectBehaviorStrategyDirection&) = delete;
    ManagedObjectBehaviorStrategyDirection& operator=(const ManagedObjectBehaviorStrategyDirection&) = delete;
    virtual ~ManagedObjectBehaviorStrategyDirection() = default;

    Common::PhysicalModel& Owner() const { return mOwner; }

    // Releases what the strategy holds.
    virtual void OnManagedDisable();
    // A turn drops the lasting sideways speed; the orientation itself is not used.
    virtual void ChangeOrientation(const Nodus::Orientation2& orientation);

private:
    Common::PhysicalModel& mOwner;
};

} // namespace Assets::Scripts::LevelObjects::Models::Strategies
