#pragma once

#include "nodus/base/Version.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Nodus::Conversion {

std::string ToString(const Version& version);
std::vector<std::uint8_t> ToByteArray(const Version& version);

// A quick look at a version text, never failing: 2 or 4 blocks of digits,
// at most 3 digits in the counted blocks and 2 in the leading ones. It
// accepts empty blocks, which the constructor refuses.
bool IsVersion(std::string_view sources);

} // namespace Nodus::Conversion
