#pragma once

#include "nodus/base/Direction2.h"

namespace Assets::Scripts::LevelObjects::Models::Common {

// An object that travels along guides in one of the four directions, and can be stopped.
class IDirection {
public:
    virtual ~IDirection() = default;

    virtual Nodus::Direction2 GetDirection() const = 0;
    virtual void SetDirection(Nodus::Direction2 direction) = 0;
    virtual void TurnOn() = 0;
    virtual void TurnOff() = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
