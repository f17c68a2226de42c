#pragma once

#include "host/core/Vector3.h"
#include "host/core/Vector3Int.h"
#include "host/core/Vector4.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Assets::Scripts::Common {

// Small vector and number helpers over the host's values.
class MathExtension {
public:
    // The smallest power of two at least n for n >= 1; 0 for n <= 0. Above 2^30 the power leaves the
    // int32 range: OverflowException.
    static std::int32_t NextPowerOf2(std::int32_t n);

    static Host::Vector3 ScalarMul(const Host::Vector3& r, const Host::Vector3& l);
    static Host::Vector3 ScalarDiv(const Host::Vector3& r, const Host::Vector3& l);
    static Host::Vector3 Abs(const Host::Vector3& value);
    static Host::Vector3 Floor(const Host::Vector3& value);
    // NaN gives 0 and values beyond the int32 range saturate.
    static Host::Vector3Int FloorToInt(const Host::Vector3& value);
    static Host::Vector3Int CeilToInt(const Host::Vector3& value);

    // (maximum when value < minimum, else minimum) plus the remainder of value by the range, which keeps
    // the sign of value.
    static float Wrap(float value, float minimum, float maximum);
    static std::int32_t WrapInt(std::int32_t value, std::int32_t minimum, std::int32_t maximum);

    // Every component strictly within tolerance.
    static bool PositionEquals(const Host::Vector3& value1, const Host::Vector3& value2, float tolerance);

    static std::int32_t Min(const std::vector<std::int32_t>& values, std::int32_t defaultValue = 0);
    static float Min(const std::vector<float>& values, float defaultValue = 0.0f);

    // To the given decimals, halves to even, in double precision; digits outside 0..15 fail with
    // ArgumentOutOfRangeException.
    static float Round(float value, std::int32_t roundDigits);
    static Host::Vector3 RoundVector3(const Host::Vector3& value, std::int32_t digits = 4);
    static Host::Vector4 RoundVector4(const Host::Vector4& value, std::int32_t digits = 4);

    // The point of the segment nearest to point.
    static Host::Vector3 ProjectPointLine(const Host::Vector3& point, const Host::Vector3& lineStart,
                                          const Host::Vector3& lineEnd);
    static float DistancePointLine(const Host::Vector3& point, const Host::Vector3& lineStart,
                                   const Host::Vector3& lineEnd);

    static Host::Vector3 CalculateCubicBézierCurve(const Host::Vector3& p1, const Host::Vector3& p2,
                                                   const Host::Vector3& p3, const Host::Vector3& p4,
                                                   float normValue);
    static Host::Vector3 CalculateQuadraticBézierCurve(const Host::Vector3& p1, const Host::Vector3& p2,
                                                       const Host::Vector3& p3, float normValue);
    // The length of the polyline through partsCount + 1 evenly spaced points of the curve.
    static float CalculateCubicBézierCurveLength(const Host::Vector3& p1, const Host::Vector3& p2,
                                                 const Host::Vector3& p3, const Host::Vector3& p4,
                                                 std::int32_t partsCount = 10);

    static bool LessOrEqual(float l, float r, float tolerance = 0.001f);
    // The angle between two unit vectors is at most tolerance degrees; the vectors are not normalised.
    static bool CheckCoodirectional(const Host::Vector3& l, const Host::Vector3& r, float tolerance = 2.0f);

    template <class T> static void Swap(T& l, T& r) {
        using std::swap;
        swap(l, r);
    }
};

} // namespace Assets::Scripts::Common
