#pragma once

#include "nodus/base/GuidEx.h"
#include "nodus/base/Object.h"
#include "nodus/base/Param.h"

#include <cstdint>
#include <string>
#include <variant>

namespace Assets::Scripts::LevelObjects::Models::Common {

// What a signal carries to its high handlers: nothing, a 32-bit integer, a text, an identifier, a typed
// parameter or an object. Handlers test the kind with std::get_if.
using PortArgument =
    std::variant<std::monostate, std::int32_t, std::string, Nodus::GuidEx, Nodus::Param, Nodus::Object*>;

inline bool IsNone(const PortArgument& argument) {
    return std::holds_alternative<std::monostate>(argument);
}

} // namespace Assets::Scripts::LevelObjects::Models::Common
