#pragma once

#include "nodus/base/Math.h"
#include "nodus/conversion/ConversionNumbers.h"

#include <cmath>
#include <cstdint>
#include <limits>

// What the calculators compute. Integer arithmetic wraps in two's complement
// (done in uint32, so no signed overflow), and division never traps: the
// language defines a result for every pair of operands.
namespace Nodus::StateMachine::Arithmetic {

inline std::int32_t Wrap(std::uint32_t bits) {
    return static_cast<std::int32_t>(bits);
}
inline std::uint32_t Bits(std::int32_t value) {
    return static_cast<std::uint32_t>(value);
}

inline std::int32_t AddInt(std::int32_t l, std::int32_t r) {
    return Wrap(Bits(l) + Bits(r));
}
inline std::int32_t SubtractInt(std::int32_t l, std::int32_t r) {
    return Wrap(Bits(l) - Bits(r));
}
inline std::int32_t MultiplyInt(std::int32_t l, std::int32_t r) {
    return Wrap(Bits(l) * Bits(r));
}
// Toward zero; by zero gives 0; the most negative value by -1 gives itself.
inline std::int32_t DivideInt(std::int32_t l, std::int32_t r) {
    if (r == 0) return 0;
    if (r == -1) return Wrap(0u - Bits(l));
    return l / r;
}
// l - (l / r) * r with DivideInt: the sign of l; by zero gives l, by -1 gives 0.
inline std::int32_t RemainderInt(std::int32_t l, std::int32_t r) {
    if (r == 0) return l;
    if (r == -1) return 0;
    return l % r;
}

inline float AddFloat(float l, float r) {
    return l + r;
}
inline float SubtractFloat(float l, float r) {
    return l - r;
}
inline float MultiplyFloat(float l, float r) {
    return l * r;
}
inline float DivideFloat(float l, float r) {
    return l / r;
}
inline float RemainderFloat(float l, float r) {
    return std::fmod(l, r);
}

inline bool EqualBool(bool l, bool r) {
    return l == r;
}
inline bool NotEqualBool(bool l, bool r) {
    return l != r;
}
inline bool EqualInt(std::int32_t l, std::int32_t r) {
    return l == r;
}
inline bool NotEqualInt(std::int32_t l, std::int32_t r) {
    return l != r;
}
inline bool LessInt(std::int32_t l, std::int32_t r) {
    return l < r;
}
inline bool LessOrEqualInt(std::int32_t l, std::int32_t r) {
    return l <= r;
}
inline bool MoreInt(std::int32_t l, std::int32_t r) {
    return l > r;
}
inline bool MoreOrEqualInt(std::int32_t l, std::int32_t r) {
    return l >= r;
}
// Equality of floats is the framework's tolerant one; the orderings are exact.
inline bool EqualFloat(float l, float r) {
    return Math::CompareFloat(l, r);
}
inline bool NotEqualFloat(float l, float r) {
    return !Math::CompareFloat(l, r);
}
inline bool LessFloat(float l, float r) {
    return l < r;
}
inline bool LessOrEqualFloat(float l, float r) {
    return l <= r;
}
inline bool MoreFloat(float l, float r) {
    return l > r;
}
inline bool MoreOrEqualFloat(float l, float r) {
    return l >= r;
}

inline bool Inversion(bool v) {
    return !v;
}
inline std::int32_t PlusInt(std::int32_t v) {
    return v;
}
inline float PlusFloat(float v) {
    return v;
}
inline std::int32_t MinusInt(std::int32_t v) {
    return Wrap(0u - Bits(v));
}
inline float MinusFloat(float v) {
    return -v;
}
inline std::int32_t AbsInt(std::int32_t v) {
    return Math::Abs(v);
}
inline float AbsFloat(float v) {
    return Math::Abs(v);
}
inline std::int32_t CastToIntInt(std::int32_t v) {
    return v;
}
// Toward zero; NaN gives 0 and values beyond int32 saturate.
inline std::int32_t CastToIntFloat(float v) {
    return Conversion::ToInt(v);
}
inline float CastToFloatInt(std::int32_t v) {
    return Conversion::ToFloat(v);
}
inline float CastToFloatFloat(float v) {
    return v;
}

// IEEE 754-2019 minimum and maximum: a NaN operand gives NaN, and -0 orders
// below +0, so a clamp never swallows a NaN.
inline float Minimum(float l, float r) {
    if (std::isnan(l)) return l;
    if (std::isnan(r)) return r;
    if (l < r) return l;
    if (r < l) return r;
    return std::signbit(l) ? l : r;
}
inline float Maximum(float l, float r) {
    if (std::isnan(l)) return l;
    if (std::isnan(r)) return r;
    if (l > r) return l;
    if (r > l) return r;
    return std::signbit(l) ? r : l;
}

inline float ClampPOne(float v) {
    return Minimum(v, 1.0f);
}
inline float ClampPZero(float v) {
    return Maximum(v, 0.0f);
}
inline float ClampMOne(float v) {
    return Maximum(v, -1.0f);
}
inline float ClampMZero(float v) {
    return Minimum(v, 0.0f);
}
inline float ClampMPOne(float v) {
    return Maximum(Minimum(v, 1.0f), -1.0f);
}
inline float ClampMOneZero(float v) {
    return Maximum(Minimum(v, 0.0f), -1.0f);
}
inline float ClampPZeroOne(float v) {
    return Maximum(Minimum(v, 1.0f), 0.0f);
}

} // namespace Nodus::StateMachine::Arithmetic
