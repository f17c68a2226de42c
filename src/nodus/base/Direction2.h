#pragma once

#include <cstdint>

namespace Nodus {

// Counter-clockwise from Right, so a quarter turn adds 1 modulo 4.
enum class Direction2 : std::int32_t { Right = 0, Top = 1, Left = 2, Bottom = 3 };

} // namespace Nodus
