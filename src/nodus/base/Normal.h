/*
 * Numbers the four sides from 0 to 3, starting at Right.
 */
#pragma once

#include <cstdint>

namespace Nodus {

enum class Normal : std::int32_t { Right = 0, Top = 1, Left = 2, Bottom = 3 };

} // namespace Nodus
