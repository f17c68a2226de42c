#pragma once

#include "nodus/base/Vector2f.h"

namespace Nodus {

// Tracks a back-and-forth run between two points: once the mover has covered the
// current leg, the next leg heads back towards the farther point.
class Oscillator2 {
public:
    Oscillator2(const Vector2f& point1, const Vector2f& point2);

    void Update(const Vector2f& position);

    const Vector2f& Point1() const { return mPoint1; }
    const Vector2f& Point2() const { return mPoint2; }
    const Vector2f& Begin() const { return mBegin; }
    const Vector2f& End() const { return mEnd; }
    float Length() const { return mLength; }

    // The unit vector of the current leg; owners may steer it.
    const Vector2f& Direction() const { return mDirection; }
    void SetDirection(const Vector2f& direction) { mDirection = direction; }

private:
    void StartLeg(const Vector2f& begin, const Vector2f& end);

    Vector2f mPoint1;
    Vector2f mPoint2;
    Vector2f mBegin;
    Vector2f mEnd;
    Vector2f mDirection;
    float mLength = 0.0f;
};

} // namespace Nodus
