#pragma once

#include "nodus/statemachine/storage/SmAccess.h"

#include <string>
#include <string_view>

namespace Nodus::Conversion {

// The member's name.
std::string ToString(StateMachine::SmAccess access);
// "R", "W", "T" and "C" give those members; every other text gives RW.
StateMachine::SmAccess ToSmAccess(std::string_view text);

} // namespace Nodus::Conversion
