#pragma once

#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Bounds2f.h"
#include "nodus/base/Bounds2i.h"
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::Utils {

// An axis-aligned box in the object's local coordinates, set on a level object's template; its owner
// takes its local box or the boxes of its bodies from it. Nothing keeps a minimum below its maximum.
class BoundsRect : public Host::SceneComponent {
public:
    float MinX() const { return mMinX; }
    void SetMinX(float value) { mMinX = value; }
    float MaxX() const { return mMaxX; }
    void SetMaxX(float value) { mMaxX = value; }
    float MinY() const { return mMinY; }
    void SetMinY(float value) { mMinY = value; }
    float MaxY() const { return mMaxY; }
    void SetMaxY(float value) { mMaxY = value; }

    float Width() const { return mMaxX - mMinX; }
    float Height() const { return mMaxY - mMinY; }

    operator Nodus::Bounds2f() const { return {mMinX, mMinY, mMaxX, mMaxY}; }
    // The cells that cover the box: minima floored, maxima ceiled (NaN gives 0, beyond int32 saturates).
    operator Nodus::Bounds2i() const;

    static void Declare(ClassTable& table);

private:
    float mMinX = -0.5f;
    float mMaxX = 0.5f;
    float mMinY = -0.5f;
    float mMaxY = 0.5f;
};

} // namespace Assets::Scripts::Utils
