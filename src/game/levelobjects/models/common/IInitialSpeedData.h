#pragma once

#include "nodus/base/Vector2f.h"

namespace Assets::Scripts::LevelObjects::Models::Common {

// Offered by the creation records of objects that start moving: a speed in the object's own frame.
class IInitialSpeedData {
public:
    virtual ~IInitialSpeedData() = default;
    virtual Nodus::Vector2f GetLocalSpeed() const = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
