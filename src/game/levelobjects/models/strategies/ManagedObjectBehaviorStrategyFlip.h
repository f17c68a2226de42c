#pragma once

#include "nodus/base/Orientation2.h"

namespace Assets::Scripts::LevelObjects::Models::Common {
class PhysicalModel;
}

namespace Assets::Scripts::LevelObjects::Models::Strategies {

// The walk-and-jump controller of a reversible physical object that turns by flipping. Made by its model's
// enable, released by its disable.
class ManagedObjectBehaviorStrategyFlip {
public:
    explicit ManagedObjectBehaviorStrategyFlip(Common::PhysicalModel& owner);
    ManagedObjectBehaviorStrategyFlip(const ManagedObjectBehaviorStrategyFlip&) = delete;
    ManagedObjectBehaviorStrategyFlip& operator=(const ManagedObjectBehaviorStrategyFlip&) = delete;
    virtual ~ManagedObjectBehaviorStrategyFlip() = default;

    Common::PhysicalModel& Owner() const { return mOwner; }

    // Releases what the strategy holds.
    virtual void OnManagedDisable();
    // A turn drops the lasting sideways speed; the orientation itself is not used.
    virtual void ChangeOrientation(const Nodus::Orientation2& orientation);

private:
    Common::PhysicalModel& mOwner;
};

} // namespace Assets::Scripts::LevelObjects::Models::Strategies
