#pragma once

#include "nodus/base/GuidEx.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// Identifier members of Conversion: the text test, the packed form and MD5
// digests carried as GuidEx values.
namespace Nodus::Conversion {

// Exactly 32 characters, each 0-9 or a-f.
bool IsGuidEx(std::string_view sources);
// The packed form in the first 16 bytes.
GuidEx ToGuidEx(std::span<const std::uint8_t> guid);
std::vector<std::uint8_t> ToByteArray(const GuidEx& guidEx);

// The MD5 digest, its bytes read as the packed form. A text is digested as its
// UTF-16LE code units, without byte-order mark, length or terminator.
GuidEx ToMd5(std::string_view value);
GuidEx ToMd5(std::u16string_view value);
// count bytes from offset; a range outside the array throws ArgumentOutOfRangeException.
GuidEx ToMd5(std::span<const std::uint8_t> value, std::int32_t offset, std::int32_t count);
// The same, then *offset moves past the range; a failure leaves it unchanged.
GuidEx ToMd5(std::span<const std::uint8_t> value, std::int32_t* offset, std::int32_t count);

} // namespace Nodus::Conversion
