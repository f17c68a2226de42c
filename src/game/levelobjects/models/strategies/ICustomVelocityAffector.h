#pragma once

#include "game/levelobjects/models/strategies/BehaviourType.h"

namespace Assets::Scripts::LevelObjects::Models::Strategies {

// A level object whose bodies carry what stands on them.
class ICustomVelocityAffector {
public:
    virtual ~ICustomVelocityAffector() = default;

    virtual Strategies::BehaviourType BehaviourType() const = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Strategies
