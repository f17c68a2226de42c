#pragma once

#include <cstdint>

namespace Nodus {

// Quarter turns counter-clockwise.
enum class Rotation2 : std::int32_t { Angle0 = 0, Angle90 = 1, Angle180 = 2, Angle270 = 3 };

} // namespace Nodus
