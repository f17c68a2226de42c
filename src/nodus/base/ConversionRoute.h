#pragma once

#include "nodus/base/BaseFwd.h"

#include <string_view>

namespace Nodus::Conversion {

// The shared route of the text from the process-wide cache; callers only read it.
const Route& ToRoute(std::string_view value);

// Not blank, and every part between points is a name (letters and underscore)
// or an optionally signed decimal integer.
bool IsRoute(std::string_view route);

} // namespace Nodus::Conversion
