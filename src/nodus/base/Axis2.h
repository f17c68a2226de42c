/*
 * Names the two axes of the plane with fixed integer values.
 */
#pragma once

#include <cstdint>

namespace Nodus {

enum class Axis2 : std::int32_t { X = 0, Y = 1 };

} // namespace Nodus
