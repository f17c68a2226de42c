#pragma once

#include "game/levelobjects/models/common/IModel.h"
#include "nodus/base/Bounds2f.h"
#include "nodus/base/Orientation2.h"
#include "nodus/base/Vector2f.h"

namespace Assets::Scripts::LevelObjects::Models::Common {

// A level object with a place in the level: a 2D position, a quarter-turn orientation, a depth and boxes.
class IPositioned : public virtual IModel {
public:
    virtual Nodus::Vector2f Position() const = 0;
    virtual void SetPosition(const Nodus::Vector2f& position) = 0;
    virtual Nodus::Orientation2 Orientation() const = 0;
    virtual void SetOrientation(const Nodus::Orientation2& orientation) = 0;
    virtual Nodus::Bounds2f LocalBounds() const = 0;
    virtual Nodus::Bounds2f Bounds() const = 0;
    virtual float Depth() const = 0;
    virtual void SetDepth(float depth) = 0;
    virtual Nodus::Vector2f GetInitialPosition() const = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
