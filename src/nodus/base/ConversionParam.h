#pragma once

#include "nodus/base/Param.h"

#include <optional>
#include <string>
#include <string_view>

namespace Nodus::Conversion {

// The enumerator's name, or the decimal number of a value without one.
std::string ToString(ParamType type);

// The Param written in [begin, end) of the text: Int before Float before Bool,
// so 1 is an Int and 1.0 a Float. No value for a blank text, an empty range or
// any other form; an integer beyond 32 bits fails as ToInt does.
std::optional<Param> IsParam(std::string_view value, int begin, int end);
std::optional<Param> IsParam(std::string_view value);
// The whole text read as the given type only; an Int text makes a whole Float.
std::optional<Param> IsParam(ParamType type, std::string_view value);
Param ToParam(std::string_view value);

} // namespace Nodus::Conversion
