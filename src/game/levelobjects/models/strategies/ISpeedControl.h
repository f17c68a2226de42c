#pragma once

#include "nodus/base/Vector2f.h"

namespace Assets::Scripts::LevelObjects::Models::Strategies {

// An object whose movement others may nudge: a pusher, a fan, a conveyor's end.
class ISpeedControl {
public:
    virtual ~ISpeedControl() = default;

    // The world speed its movement asked for in the last step.
    virtual Nodus::Vector2f Speed() const = 0;
    // A world speed for the coming step only.
    virtual void AddSpeedOneFrame(const Nodus::Vector2f& speed) = 0;
    // A world speed added to the lasting speed.
    virtual void AddSpeed(const Nodus::Vector2f& speed) = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Strategies
