#pragma once

#include "nodus/conversion/Decimal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Number and text conversions of the framework. Culture-independent: the process
// locale never changes a result. `Conversion` is a namespace so that its members
// can live beside the types they convert (vectors, routes, identifiers, ...).
namespace Nodus::Conversion {

// Text to number; each fails with its fixed message.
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
std::string ToString(std::string_view text);
inline std::string ToString(const char* text) { return std::string(text); }
inline std::string ToString(const std::string& text) { return text; }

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
inline bool IsString(std::string_view) { return true; }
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

// Name validation: letters A-Z, a-z and '_' only.
std::string NameValidation(const std::optional<std::string>& name);
std::optional<std::string> NameValidationIgnoringNullOrWhiteSpace(const std::optional<std::string>& name);

// Number to text.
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
std::string ToString(float value);                 // general format, 7 significant digits
std::string ToString(const std::optional<float>& value); // "null" when empty
std::string ToString(double value);                // general format, 15 significant digits
std::string ToString(const Decimal& value);
std::string ToString(float value, int digits);     // fixed point, at most `digits` decimals

// Hexadecimal digits.
char ValueToHex(std::uint32_t value);
std::uint32_t HexToValue(char16_t value);

// Numeric conversions; none fails. Float to integer is guarded (NaN,
// infinities and out-of-range values give defined results, never UB).
inline bool ToBool(std::int32_t value) { return value != 0; }
inline std::int32_t ToInt(bool value) { return value ? 1 : 0; }
inline std::uint8_t ToByte(bool value) { return value ? 1 : 0; }
inline std::uint8_t ToUInt8(bool value) { return value ? 1 : 0; }
inline std::int32_t ToInt(std::int32_t value) { return value; }
inline std::int64_t ToInt64(std::int64_t value) { return value; }
inline float ToFloat(float value) { return value; }
inline double ToDouble(double value) { return value; }
inline std::int64_t ToLong(std::int32_t value) { return value; }
inline double ToDouble(std::int32_t value) { return value; }
inline double ToDouble(std::uint8_t value) { return value; }
inline double ToDouble(std::uint64_t value) { return static_cast<double>(value); }
inline double ToDouble(float value) { return value; }
inline float ToFloat(double value) { return static_cast<float>(value); }
inline float ToFloat(std::int32_t value) { return static_cast<float>(value); }
std::int32_t ToInt(float value);
std::int32_t ToInt(double value);
std::int64_t ToInt64(double value);
std::uint32_t ToUInt32(double value);
std::uint64_t ToUInt64(double value);
std::uint16_t ToUInt16(double value);
std::uint8_t ToUInt8(double value);
inline std::int32_t ToInt(std::int64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }
inline std::int32_t ToInt(std::uint64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }
inline std::uint16_t ToUInt16(std::int32_t value) { return static_cast<std::uint16_t>(value); }
inline std::uint16_t ToUInt16(std::uint32_t value) { return static_cast<std::uint16_t>(value); }
inline std::uint8_t ToByte(std::int32_t value) { return static_cast<std::uint8_t>(value); }
inline std::uint8_t ToUInt8(std::int32_t value) { return static_cast<std::uint8_t>(value); }
inline std::uint8_t ToUInt8(std::uint32_t value) { return static_cast<std::uint8_t>(value); }
inline std::uint8_t ToUInt8(char16_t value) { return static_cast<std::uint8_t>(value); }
inline std::uint32_t ToUInt32(std::int32_t value) { return static_cast<std::uint32_t>(value); }
inline std::uint64_t ToUInt64(std::int64_t value) { return static_cast<std::uint64_t>(value); }
inline std::int64_t ToInt64(std::uint64_t value) { return static_cast<std::int64_t>(value); }
inline std::int16_t ToInt16(std::uint16_t value) { return static_cast<std::int16_t>(value); }
inline std::int8_t ToInt8(std::uint8_t value) { return static_cast<std::int8_t>(value); }
std::vector<std::int32_t> ToInt32Array(const std::vector<std::int16_t>& values);
std::vector<std::int32_t> ToInt32Array(const std::vector<std::uint16_t>& values);
std::vector<std::uint16_t> ToUInt16Array(const std::vector<std::int32_t>& values);

} // namespace Nodus::Conversion
