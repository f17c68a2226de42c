#pragma once

#include "nodus/conversion/Decimal.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Byte forms of values (little-endian), byte texts, whole-file reads,
// digests, gzip, size texts and address tests.
namespace Nodus::Conversion {

// Value to bytes.
inline const std::vector<std::uint8_t>& ToByteArray(const std::vector<std::uint8_t>& buffer) {
    return buffer;
}
std::vector<std::uint8_t> ToByteArray(bool value);
std::vector<std::uint8_t> ToByteArray(std::uint8_t value);
std::vector<std::uint8_t> ToByteArray(std::int8_t value);
std::vector<std::uint8_t> ToByteArray(std::int16_t value);
std::vector<std::uint8_t> ToByteArray(std::uint16_t value);
std::vector<std::uint8_t> ToByteArray(char16_t value);
std::vector<std::uint8_t> ToByteArray(std::int32_t value);
std::vector<std::uint8_t> ToByteArray(std::uint32_t value);
std::vector<std::uint8_t> ToByteArray(std::int64_t value);
std::vector<std::uint8_t> ToByteArray(std::uint64_t value);
std::vector<std::uint8_t> ToByteArray(float value);
std::vector<std::uint8_t> ToByteArray(double value);
std::vector<std::uint8_t> ToByteArray(const Decimal& value);
std::optional<std::vector<std::uint8_t>> ToByteArray(std::optional<bool> value);
// UTF-16LE code units of the text, no byte-order mark, length or terminator.
std::vector<std::uint8_t> ToByteArray(std::string_view value);
inline std::vector<std::uint8_t> ToByteArray(const char* value) {
    return ToByteArray(std::string_view(value));
}

// Two hexadecimal digits per byte, either case. An odd length or a character
// that is not a hexadecimal digit throws FormatException.
std::vector<std::uint8_t> HexStringToByteArray(std::string_view value);

// Bytes to value, read from the start; a shorter array throws ArgumentOutOfRangeException.
std::int8_t ToInt8(std::span<const std::uint8_t> data);
std::uint8_t ToUInt8(std::span<const std::uint8_t> data);
std::int16_t ToInt16(std::span<const std::uint8_t> data);
std::uint16_t ToUInt16(std::span<const std::uint8_t> data);
std::optional<std::uint16_t> ToNullableUInt16(const std::vector<std::uint8_t>* data);
std::uint32_t ToUInt32(std::span<const std::uint8_t> data);
std::int64_t ToInt64(std::span<const std::uint8_t> data);
std::uint64_t ToUInt64(std::span<const std::uint8_t> data);
double ToDouble(std::span<const std::uint8_t> data);
char16_t ToChar(std::span<const std::uint8_t> data);
Decimal ToDecimal(std::span<const std::uint8_t> data);
// The text whose UTF-16LE form the whole array is; an odd length throws.
std::string ToString(std::span<const std::uint8_t> data);
// Eight elements per byte, least significant bit first.
std::vector<bool> ToBoolArray(std::span<const std::uint8_t> data);

// Byte texts.
std::string ByteArrayToHexString(std::span<const std::uint8_t> value);
std::string ToHexString(std::string_view value);
std::string ByteArrayToDecString(std::span<const std::uint8_t> value, char16_t separator = u' ');

// Whole-file reads. Failures throw IOException with the cause nested
// (std::throw_with_nested); FileToMd5 lets the cause through as it is.
// Files are written by the host's data folder, not here.
std::vector<std::uint8_t> FileToByteArray(const std::filesystem::path& path);
// UTF-8 unless a byte-order mark names UTF-16 or UTF-32 (either order).
std::string FileToString(const std::filesystem::path& path);
std::vector<std::uint8_t> FileToMd5(const std::filesystem::path& path);
// The 16-byte MD5 digest in its standard byte order.
std::vector<std::uint8_t> ByteArrayToMd5(std::span<const std::uint8_t> data);

// gzip (RFC 1952). Decompression checks the CRC-32 and the size of the one
// member it is given and refuses output beyond maxSize.
inline constexpr std::size_t kMaxUnzippedSize = std::size_t{256} * 1024 * 1024;
std::vector<std::uint8_t> ByteArrayToZipByteArray(std::span<const std::uint8_t> value);
std::vector<std::uint8_t> ZipByteArrayToByteArray(std::span<const std::uint8_t> value,
                                                  std::size_t maxSize = kMaxUnzippedSize);

// Sizes.
inline constexpr std::int64_t ToKByte() {
    return 1024;
}
inline constexpr std::int64_t ToMByte() {
    return 1048576;
}
inline constexpr std::int64_t ToGByte() {
    return 1073741824;
}
// "1.512 Kb": the part after the point counts the next smaller unit.
std::string BytesToString(std::int64_t data);

// Network addresses.
bool IsMacAddress(std::string_view mac);
bool IsIpAddress(std::string_view ip);
// The four bytes of an IPv4 address, most significant first.
std::array<std::uint8_t, 4> ToIpAddress(std::string_view ip);

} // namespace Nodus::Conversion
