#pragma once

#include <cstdint>

namespace Nodus {

// Mirror of the local X axis, applied before the turn.
enum class Flip2 : std::int32_t { No = 0, Yes = 1 };

} // namespace Nodus
