/*
 * Looks up the route of a text, and separately tells whether a text has the form of a route by
 * walking its parts, without building one.
 */
#include "nodus/base/ConversionRoute.h"

#include "nodus/base/Route.h"
#include "nodus/conversion/ConversionNumbers.h"

#include <algorithm>
#include <limits>

namespace Nodus::Conversion {

namespace {

bool IsBlankRoute(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    });
}

} // namespace

const Route& ToRoute(std::string_view value) {
    return Route::CalculateRoute(value);
}

bool IsRoute(std::string_view route) {
    // The size limit keeps the int casts below exact.
    if (IsBlankRoute(route) || route.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return false;
    std::size_t begin = 0;
    while (true) {
        // Without a further point, find gives npos and min turns it into the end: "a.12" yields
        // [0, 1), then [2, 4).
        const std::size_t point = std::min(route.find('.', begin), route.size());
        // Also refuses the empty part in "a..b" or after a trailing point.
        if (IsBlankRoute(route.substr(begin, point - begin))) return false;
        const int b = static_cast<int>(begin);
        const int e = static_cast<int>(point);
        if (!FastCheckName(route, b, e) && !FastCheckInt(route, b, e)) return false;
        if (point == route.size()) return true;
        begin = point + 1;
    }
}

} // namespace Nodus::Conversion
