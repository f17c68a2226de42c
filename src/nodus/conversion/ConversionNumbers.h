#pragma once

#include "nodus/conversion/Decimal.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Number and text conversions of the framework. Culture-independent: the process
// locale never changes a result. `Conversion` is a namespace so that its members
// can live beside the types they convert (vectors, routes, identifiers, ...).
namespace Nodus::Conversion {

// Text to number; each fails with a FormatException carrying its fixed message.
std::int32_t ToInt(std::string_view text);
std::uint32_t ToUInt32(std::string_view text);
std::int16_t ToInt16(std::string_view text);
std::uint16_t ToUInt16(std::string_view text);
std::int8_t ToInt8(std::string_view text);
std::uint8_t ToUInt8(std::string_view text);
std::int64_t ToInt64(std::string_view text);
std::uint64_t ToUInt64(std::string_view text);
bool ToBool(std::string_view text);
double ToDouble(std::string_view text);
float ToFloat(std::string_view text);
Decimal ToDecimal(std::string_view text);

// A literal would otherwise pick the bool overload of the numeric conversions
// below; a null pointer reads as the empty text.
namespace Detail {
inline std::string_view Text(const char* text) {
    return text ? std::string_view(text) : std::string_view();
}
} // namespace Detail
inline std::int32_t ToInt(const char* text) {
    return ToInt(Detail::Text(text));
}
inline std::uint32_t ToUInt32(const char* text) {
    return ToUInt32(Detail::Text(text));
}
inline std::int16_t ToInt16(const char* text) {
    return ToInt16(Detail::Text(text));
}
inline std::uint16_t ToUInt16(const char* text) {
    return ToUInt16(Detail::Text(text));
}
inline std::int8_t ToInt8(const char* text) {
    return ToInt8(Detail::Text(text));
}
inline std::uint8_t ToUInt8(const char* text) {
    return ToUInt8(Detail::Text(text));
}
inline std::int64_t ToInt64(const char* text) {
    return ToInt64(Detail::Text(text));
}
inline std::uint64_t ToUInt64(const char* text) {
    return ToUInt64(Detail::Text(text));
}
inline bool ToBool(const char* text) {
    return ToBool(Detail::Text(text));
}
inline double ToDouble(const char* text) {
    return ToDouble(Detail::Text(text));
}
inline float ToFloat(const char* text) {
    return ToFloat(Detail::Text(text));
}
inline Decimal ToDecimal(const char* text) {
    return ToDecimal(Detail::Text(text));
}
std::string ToString(std::string_view text);
inline std::string ToString(const char* text) {
    return std::string(Detail::Text(text));
}
inline std::string ToString(const std::string& text) {
    return text;
}

// Text tests; never fail.
bool IsInt8(std::string_view text);
bool IsInt16(std::string_view text);
bool IsInt(std::string_view text);
bool IsInt64(std::string_view text);
bool IsUInt8(std::string_view text);
bool IsUInt16(std::string_view text);
bool IsUInt32(std::string_view text);
bool IsUInt64(std::string_view text);
bool IsDouble(std::string_view text);
bool IsFloat(std::string_view text);
bool IsDecimal(std::string_view text);
bool IsBool(std::string_view text);
inline bool IsString(std::string_view) {
    return true;
}
bool IsByteArray(std::string_view text, bool hex = false);

// Quick range tests over [begin, end) of a text, without substrings. The
// expression compiler works in UTF-16 code units, routes in UTF-8 bytes.
bool FastCheckInt(std::string_view sources, int begin, int end);
bool FastCheckInt(std::u16string_view sources, int begin, int end);
bool FastCheckFloat(std::string_view sources, int begin, int end);
bool FastCheckFloat(std::u16string_view sources, int begin, int end);
bool FastCheckTrue(std::string_view sources, int begin);
bool FastCheckTrue(std::u16string_view sources, int begin);
bool FastCheckFalse(std::string_view sources, int begin);
bool FastCheckFalse(std::u16string_view sources, int begin);
bool FastCheckBool(std::string_view sources, int begin, int end);
bool FastCheckBool(std::u16string_view sources, int begin, int end);
bool FastCheckName(std::string_view sources, int begin, int end);
bool FastCheckName(std::u16string_view sources, int begin, int end);

// Name validation: letters A-Z, a-z and '_' only; fails with ArgumentException.
std::string NameValidation(const std::optional<std::string>& name);
std::optional<std::string> NameValidationIgnoringNullOrWhiteSpace(const std::optional<std::string>& name);

// Number to text. Floats that are not finite give "NaN", "Infinity" and
// "-Infinity"; the float parsers do not read those words back.
std::string ToString(bool value);
std::string ToString(const std::vector<bool>& values);
std::string ToString(std::int64_t value);
std::string ToString(std::uint64_t value);
std::string ToString(std::int32_t value);
std::string ToString(std::uint32_t value);
std::string ToString(std::int16_t value);
std::string ToString(std::uint16_t value);
std::string ToString(std::int8_t value);
std::string ToString(std::uint8_t value);
std::string ToString(float value);                       // general format, 7 significant digits
std::string ToString(const std::optional<float>& value); // "null" when empty
std::string ToString(double value);                      // general format, 15 significant digits
std::string ToString(const Decimal& value);
// Fixed point with at most `digits` decimals; a negative count fails with
// ArgumentOutOfRangeException.
std::string ToString(float value, int digits);

// Hexadecimal digits; outside their tables both fail with IndexOutOfRangeException.
// HexToValue gives 4294967295 for the non-digits between '9' and 'f'.
char ValueToHex(std::uint32_t value);
std::uint32_t HexToValue(char16_t value);
std::uint32_t HexToValue(char value);

// Numeric conversions; none fails. Float to integer is guarded: NaN gives 0 and
// values beyond the target's range saturate to its nearest bound (the unsigned
// targets take the two's-complement bits of negative values, see the source).
inline bool ToBool(std::int32_t value) {
    return value != 0;
}
inline std::int32_t ToInt(bool value) {
    return value ? 1 : 0;
}
inline std::uint8_t ToByte(bool value) {
    return value ? 1 : 0;
}
inline std::uint8_t ToUInt8(bool value) {
    return value ? 1 : 0;
}
inline std::int32_t ToInt(std::int32_t value) {
    return value;
}
inline std::int64_t ToInt64(std::int64_t value) {
    return value;
}
inline float ToFloat(float value) {
    return value;
}
inline double ToDouble(double value) {
    return value;
}
inline std::int64_t ToLong(std::int32_t value) {
    return value;
}
inline double ToDouble(std::int32_t value) {
    return value;
}
inline double ToDouble(std::uint8_t value) {
    return value;
}
inline double ToDouble(std::uint64_t value) {
    return static_cast<double>(value);
}
inline double ToDouble(float value) {
    return value;
}
float ToFloat(double value); // beyond the float range: infinity or the largest float, as rounding gives
inline float ToFloat(std::int32_t value) {
    return static_cast<float>(value);
}
// Toward zero; NaN gives 0 and values beyond the range saturate. Inline, as
// compiled machine code converts on its per-step path.
inline std::int32_t ToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483649.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}
inline std::int32_t ToInt(float value) {
    return ToInt(static_cast<double>(value));
}
std::int64_t ToInt64(double value);
std::uint32_t ToUInt32(double value);
std::uint64_t ToUInt64(double value);
std::uint16_t ToUInt16(double value);
std::uint8_t ToUInt8(double value);
inline std::int32_t ToInt(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}
inline std::int32_t ToInt(std::uint64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}
inline std::uint16_t ToUInt16(std::int32_t value) {
    return static_cast<std::uint16_t>(value);
}
inline std::uint16_t ToUInt16(std::uint32_t value) {
    return static_cast<std::uint16_t>(value);
}
inline std::uint8_t ToByte(std::int32_t value) {
    return static_cast<std::uint8_t>(value);
}
inline std::uint8_t ToUInt8(std::int32_t value) {
    return static_cast<std::uint8_t>(value);
}
inline std::uint8_t ToUInt8(std::uint32_t value) {
    return static_cast<std::uint8_t>(value);
}
inline std::uint8_t ToUInt8(char16_t value) {
    return static_cast<std::uint8_t>(value);
}
inline std::uint32_t ToUInt32(std::int32_t value) {
    return static_cast<std::uint32_t>(value);
}
inline std::uint64_t ToUInt64(std::int64_t value) {
    return static_cast<std::uint64_t>(value);
}
inline std::int64_t ToInt64(std::uint64_t value) {
    return static_cast<std::int64_t>(value);
}
inline std::int16_t ToInt16(std::uint16_t value) {
    return static_cast<std::int16_t>(value);
}
inline std::int8_t ToInt8(std::uint8_t value) {
    return static_cast<std::int8_t>(value);
}
std::vector<std::int32_t> ToInt32Array(const std::vector<std::int16_t>& values);
std::vector<std::int32_t> ToInt32Array(const std::vector<std::uint16_t>& values);
std::vector<std::uint16_t> ToUInt16Array(const std::vector<std::int32_t>& values);

} // namespace Nodus::Conversion
