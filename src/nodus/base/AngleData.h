#pragma once

namespace Nodus {

// Host rotation angles in degrees: a turn of YAngle about Y, then ZAngle about Z.
// Read back from a transform it carries the world Y angle and the local Z angle.
class AngleData {
public:
    constexpr AngleData() = default;
    constexpr AngleData(float zAngle, float yAngle) : mZAngle(zAngle), mYAngle(yAngle) {}

    constexpr float ZAngle() const { return mZAngle; }
    constexpr float YAngle() const { return mYAngle; }

private:
    float mZAngle = 0.0f;
    float mYAngle = 0.0f;
};

} // namespace Nodus
