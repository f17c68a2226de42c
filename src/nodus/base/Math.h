#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Float arithmetic shared by the whole framework. Every tolerant comparison goes
// through FloatError so that "equal" means the same thing in physics, geometry and
// the machine operators. Clamps and min/max are plain comparisons on purpose: a NaN
// argument falls through them instead of being replaced as std::fmin/std::clamp would.
namespace Nodus::Math {

inline constexpr float FloatPositiveInfinity = std::numeric_limits<float>::infinity();
inline constexpr float FloatNegativeInfinity = -std::numeric_limits<float>::infinity();
inline constexpr float FloatError = 0.0001f;
inline constexpr float Pi = 3.1415927f;
inline constexpr float Angle0 = 0.0f;
inline constexpr float Angle90 = 1.5707964f;
inline constexpr float Angle45 = 0.7853982f;
inline constexpr float Angle180 = 3.1415927f;
inline constexpr float Angle270 = -1.5707964f;

inline float ToRad(float value) {
    return value * Pi / 180.0f;
}
inline float ToDeg(float value) {
    return value * 180.0f / Pi;
}

float Sin(float angle);
float Cos(float angle);
inline float Sqrt(float value) {
    return std::sqrt(value);
}

inline bool CompareFloatToZero(float value, float error) {
    return -error <= value && value <= error;
}
inline bool CompareFloatToZero(float value) {
    return CompareFloatToZero(value, FloatError);
}
inline bool CompareFloat(float l, float r) {
    return CompareFloatToZero(l - r);
}

inline float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

inline std::int32_t Clamp(std::int32_t value, std::int32_t min, std::int32_t max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

// Maps value from [valueBegin, valueEnd] onto [begin, end] without clamping; an
// empty source range gives the middle of the target range.
inline float TranslateValue(float valueBegin, float valueEnd, float value, float begin, float end) {
    const float d = valueBegin - valueEnd;
    if (d < -FloatError || d > FloatError) return begin - ((valueBegin - value) / d) * (begin - end);
    return begin + (end - begin) * 0.5f;
}

inline float Interpolation(float valueBegin, float valueEnd, float t) {
    return (valueEnd - valueBegin) * t + valueBegin;
}

inline float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}
inline float ToDirection(float direction) {
    return direction < 0.0f ? -1.0f : 1.0f;
}

inline float PZero(float value) {
    return value <= 0.0f ? 0.0f : value;
}
inline std::int32_t PZero(std::int32_t value) {
    return value < 0 ? 0 : value;
}
inline float POne(float value) {
    return value > 1.0f ? 1.0f : value;
}
inline float PZeroOne(float value) {
    if (value > 1.0f) return 1.0f;
    if (value < 0.0f) return 0.0f;
    return value;
}

inline float Abs(float value) {
    return value < 0.0f ? -value : value;
}
// The most negative int has no positive counterpart; it wraps to itself.
inline std::int32_t Abs(std::int32_t value) {
    return value < 0 ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(value)) : value;
}

inline float Floor(float value) {
    return std::floor(value);
}
inline float Ceiling(float value) {
    return std::ceil(value);
}

// Float to int32 toward zero, defined for every input: NaN gives 0 and values
// beyond the int32 range saturate.
inline std::int32_t TruncateToInt(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (value < -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

inline float Truncate(float value) {
    return static_cast<float>(TruncateToInt(value));
}

// Nearest whole number, halves to the even neighbour.
float Round(float value);

inline std::int32_t Min(std::int32_t l, std::int32_t r) {
    return l < r ? l : r;
}
inline double Min(double l, double r) {
    return l < r ? l : r;
}
inline float Min(float l, float r) {
    return l < r ? l : r;
}
inline float Max(float l, float r) {
    return l > r ? l : r;
}

inline float ForwardDirection(float direction, float value) {
    return direction >= 0.0f ? Abs(value) : -Abs(value);
}
inline float ReverseDirection(float direction, float value) {
    return direction > 0.0f ? -Abs(value) : Abs(value);
}
inline bool IsForwardDirection(float direction, float value) {
    return (direction > 0.0f && value > 0.0f) || (direction < 0.0f && value < 0.0f);
}
inline bool IsReverseDirection(float direction, float value) {
    return (direction >= 0.0f && value <= 0.0f) || (direction < 0.0f && value > 0.0f);
}

// Overlap of two intervals measured between their facing ends; the sign tells
// which side the right interval lies on. Separated intervals give the gap negated.
inline float IntersectionLengthSign(float minLeft, float maxLeft, float minRight, float maxRight) {
    const float centreLeft = minLeft + (maxLeft - minLeft) * 0.5f;
    const float centreRight = minRight + (maxRight - minRight) * 0.5f;
    if (centreRight > centreLeft) return maxLeft - minRight;
    return minLeft - maxRight;
}

inline float IntersectionLength(float minLeft, float maxLeft, float minRight, float maxRight) {
    const float centreLeft = minLeft + (maxLeft - minLeft) * 0.5f;
    const float centreRight = minRight + (maxRight - minRight) * 0.5f;
    if (centreRight > centreLeft) return maxLeft - minRight;
    return maxRight - minLeft;
}

// Index of the highest set bit; -1 for values <= 0.
inline std::int32_t ToPow2(std::int32_t value) {
    std::int32_t result = -1;
    while (value > 0) {
        ++result;
        value /= 2;
    }
    return result;
}

} // namespace Nodus::Math
