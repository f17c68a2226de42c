#pragma once

#include "game/levelobjects/models/common/ModelsFwd.h"
#include "host/core/Fwd.h"
#include "host/core/Routine.h"
#include "host/core/Vector3.h"
#include "nodus/base/Flip2.h"
#include "nodus/base/Vector2f.h"

namespace Assets::Scripts::LevelObjects::Models::Common {

// An actor a script walks to a place; the caller runs the returned routine.
class IMoveTo {
public:
    virtual ~IMoveTo() = default;

    virtual Host::Routine MoveTo(PositionedModel* destination, Nodus::Vector2f offset, float tolerance) = 0;
};

// An actor a script turns to a facing or towards a point; the caller runs the returned routine.
class IRotateTo {
public:
    virtual ~IRotateTo() = default;

    virtual Host::Routine RotateTo(Nodus::Flip2 flip) = 0;
    virtual Host::Routine RotateTo(Host::Vector3 point) = 0;
    virtual Host::Routine RotateTo(const Host::Transform* target) = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
