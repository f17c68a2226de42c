/*
 * Offers stateless number and vector helpers: rounding, wrapping, comparison, projection onto a
 * segment and Bézier curves. The vector versions mostly apply a scalar step to each component, and
 * the compound helpers build on simpler ones: distance uses the projection, curve length samples
 * the cubic curve, and the rounding functions end in RoundDigits, where the digits are checked.
 */
#include "game/common/MathExtension.h"

#include "nodus/base/Exceptions.h"
#include "nodus/base/Math.h"

#include <array>
#include <cmath>

namespace Assets::Scripts::Common {
namespace {

namespace Math = Nodus::Math;

double RoundDigits(double value, std::int32_t digits) {
    static constexpr std::array<double, 16> Powers{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (digits < 0 || digits > 15)
        throw Nodus::ArgumentOutOfRangeException("Rounding digits must be between 0 and 15, inclusive.");
    // Beyond this every double is whole already; scaling it could only overflow.
    if (!(std::fabs(value) < 1e16)) return value;
    // NaN and infinities have already returned, and the product stays below 1e31, far inside the
    // double range. nearbyint follows the current rounding mode, by default halves to even: 0.125
    // to 2 digits becomes 12.5, then 12, then 0.12.
    const double power = Powers[static_cast<std::size_t>(digits)];
    return std::nearbyint(value * power) / power;
}

} // namespace

std::int32_t MathExtension::NextPowerOf2(std::int32_t n) {
    if (n <= 0) return 0;
    if (n > (1 << 30)) throw Nodus::OverflowException("no int32 power of two is that large");
    // Subtracting 1 first lets an exact power map to itself. The shifts then copy the highest set
    // bit into all lower ones, and adding 1 carries to the next power: 5 gives 4, then 7, then 8;
    // 8 gives 7, then 8; 1 gives 0, then 1.
    auto v = static_cast<std::uint32_t>(n) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<std::int32_t>(v + 1u);
}

Host::Vector3 MathExtension::ScalarMul(const Host::Vector3& r, const Host::Vector3& l) {
    return {r.x * l.x, r.y * l.y, r.z * l.z};
}

// l is the divisor. A zero component is not checked and gives an infinity or NaN by IEEE division,
// not an exception.
Host::Vector3 MathExtension::ScalarDiv(const Host::Vector3& r, const Host::Vector3& l) {
    return {r.x / l.x, r.y / l.y, r.z / l.z};
}

Host::Vector3 MathExtension::Abs(const Host::Vector3& value) {
    return {Math::Abs(value.x), Math::Abs(value.y), Math::Abs(value.z)};
}

Host::Vector3 MathExtension::Floor(const Host::Vector3& value) {
    return {Math::Floor(value.x), Math::Floor(value.y), Math::Floor(value.z)};
}

// Flooring first makes -0.5 give -1, where truncation alone would give 0.
Host::Vector3Int MathExtension::FloorToInt(const Host::Vector3& value) {
    return {Math::TruncateToInt(Math::Floor(value.x)), Math::TruncateToInt(Math::Floor(value.y)),
            Math::TruncateToInt(Math::Floor(value.z))};
}

Host::Vector3Int MathExtension::CeilToInt(const Host::Vector3& value) {
    return {Math::TruncateToInt(Math::Ceiling(value.x)), Math::TruncateToInt(Math::Ceiling(value.y)),
            Math::TruncateToInt(Math::Ceiling(value.z))};
}

// For the range 0 to 5, a value of 7 gives 0 + 2 = 2, and -1 gives 5 - 1 = 4.
float MathExtension::Wrap(float value, float minimum, float maximum) {
    return (value < minimum ? maximum : minimum) + std::fmod(value, maximum - minimum);
}

// The work is done in float, which holds integers exactly up to 2^24 in magnitude.
std::int32_t MathExtension::WrapInt(std::int32_t value, std::int32_t minimum, std::int32_t maximum) {
    return Math::TruncateToInt(
        Wrap(static_cast<float>(value), static_cast<float>(minimum), static_cast<float>(maximum)));
}

// A NaN component makes the result false, and so does a tolerance of 0, even for identical
// vectors.
bool MathExtension::PositionEquals(const Host::Vector3& value1, const Host::Vector3& value2,
                                   float tolerance) {
    return Math::Abs(value1.x - value2.x) < tolerance && Math::Abs(value1.y - value2.y) < tolerance &&
           Math::Abs(value1.z - value2.z) < tolerance;
}

// The default serves an empty list alone and is no lower bound: {5, 7} with default 0 gives 5.
std::int32_t MathExtension::Min(const std::vector<std::int32_t>& values, std::int32_t defaultValue) {
    if (values.empty()) return defaultValue;
    std::int32_t result = values.front();
    for (std::int32_t v : values)
        if (v < result) result = v;
    return result;
}

// Comparisons with NaN are false, so a NaN in first place stays the result, while a later one is
// passed over.
float MathExtension::Min(const std::vector<float>& values, float defaultValue) {
    if (values.empty()) return defaultValue;
    float result = values.front();
    for (float v : values)
        if (v < result) result = v;
    return result;
}

float MathExtension::Round(float value, std::int32_t roundDigits) {
    return static_cast<float>(RoundDigits(static_cast<double>(value), roundDigits));
}

Host::Vector3 MathExtension::RoundVector3(const Host::Vector3& value, std::int32_t digits) {
    return {Round(value.x, digits), Round(value.y, digits), Round(value.z, digits)};
}

Host::Vector4 MathExtension::RoundVector4(const Host::Vector4& value, std::int32_t digits) {
    return {Round(value.x, digits), Round(value.y, digits), Round(value.z, digits), Round(value.w, digits)};
}

Host::Vector3 MathExtension::ProjectPointLine(const Host::Vector3& point, const Host::Vector3& lineStart,
                                              const Host::Vector3& lineEnd) {
    Host::Vector3 direction = lineEnd - lineStart;
    const float length = direction.magnitude();
    // A segment of almost no length keeps its raw direction, which avoids dividing by zero. The
    // clamp below then holds t within that tiny length, so the result stays at the start.
    if (length > 0.000001f) direction = direction / length;
    // With a unit direction, t is the distance along the segment, and the clamp stops it at the
    // ends. For a segment from (0,0,0) to (10,0,0) and the point (12,3,0), t goes from 12 to 10
    // and the result is (10,0,0).
    const float t = Math::Clamp(Host::Vector3::Dot(point - lineStart, direction), 0.0f, length);
    return lineStart + direction * t;
}

// Measures to the segment, not to the endless line: the point (12,3,0) is about 3.606 from the
// segment (0,0,0) to (10,0,0), not 3.
float MathExtension::DistancePointLine(const Host::Vector3& point, const Host::Vector3& lineStart,
                                       const Host::Vector3& lineEnd) {
    return Host::Vector3::Distance(ProjectPointLine(point, lineStart, lineEnd), point);
}

Host::Vector3 MathExtension::CalculateCubicBézierCurve(const Host::Vector3& p1, const Host::Vector3& p2,
                                                       const Host::Vector3& p3, const Host::Vector3& p4,
                                                       float normValue) {
    const float t = normValue;
    const float u = 1.0f - t;
    // The weights add up to 1. At t 0 the result is p1, at t 1 it is p4, and at 0.5 the weights
    // are 1/8, 3/8, 3/8 and 1/8. t is not clamped, so values outside 0 to 1 extrapolate.
    return p1 * (u * u * u) + p2 * (3.0f * t * u * u) + p3 * (3.0f * t * t * u) + p4 * (t * t * t);
}

Host::Vector3 MathExtension::CalculateQuadraticBézierCurve(const Host::Vector3& p1, const Host::Vector3& p2,
                                                           const Host::Vector3& p3, float normValue) {
    const float t = normValue;
    const float u = 1.0f - t;
    // At t 0.5 the weights are 0.25, 0.5 and 0.25.
    return p1 * (u * u) + p2 * (2.0f * t * u) + p3 * (t * t);
}

float MathExtension::CalculateCubicBézierCurveLength(const Host::Vector3& p1, const Host::Vector3& p2,
                                                     const Host::Vector3& p3, const Host::Vector3& p4,
                                                     std::int32_t partsCount) {
    float length = 0.0f;
    const auto parts = static_cast<float>(partsCount);
    // A count of 0 or less skips the loop and gives 0, so the division by parts is not reached.
    // Straight chords cut the bends, so more parts bring the sum closer to the curve's length.
    for (std::int32_t i = 0; i < partsCount; ++i) {
        const Host::Vector3 a = CalculateCubicBézierCurve(p1, p2, p3, p4, static_cast<float>(i) / parts);
        const Host::Vector3 b = CalculateCubicBézierCurve(p1, p2, p3, p4, static_cast<float>(i + 1) / parts);
        length += Host::Vector3::Distance(a, b);
    }
    return length;
}

// The tolerance widens the right side: 1.0005 passes against 1 with 0.001. At tolerance 0 this is
// a strict less-than, and equal values fail.
bool MathExtension::LessOrEqual(float l, float r, float tolerance) {
    return l < r + tolerance;
}

bool MathExtension::CheckCoodirectional(const Host::Vector3& l, const Host::Vector3& r, float tolerance) {
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos returns
    // NaN; the clamp prevents that.
    const float cos = Math::Clamp(Host::Vector3::Dot(l, r), -1.0f, 1.0f);
    return std::acos(cos) * 57.29578f <= tolerance;
}

} // namespace Assets::Scripts::Common
