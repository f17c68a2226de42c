/*
 * Starts on the leg from the first point to the second and begins a new leg once the distance from
 * the leg's start reaches its length.
 */
#include "nodus/base/Oscillator2.h"

namespace Nodus {

Oscillator2::Oscillator2(const Vector2f& point1, const Vector2f& point2) : mPoint1(point1), mPoint2(point2) {
    StartLeg(point1, point2);
}

void Oscillator2::Update(const Vector2f& position) {
    if (Vector2f::Distance(mBegin, position) < mLength) return;
    const float d1 = Vector2f::Distance(position, mPoint1);
    const float d2 = Vector2f::Distance(position, mPoint2);
    // The nearer point becomes the start; a tie starts from mPoint1.
    if (d1 > d2)
        StartLeg(mPoint2, mPoint1);
    else
        StartLeg(mPoint1, mPoint2);
}

void Oscillator2::StartLeg(const Vector2f& begin, const Vector2f& end) {
    mBegin = begin;
    mEnd = end;
    mDirection = Vector2f::Normalize(mEnd - mBegin);
    mLength = Vector2f::Distance(mBegin, mEnd);
}

} // namespace Nodus
