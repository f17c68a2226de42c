/*
 * Turns option text into either an empty string or a ready message about what is wrong with it.
 */
#include "game/devtools/OptionChecks.h"

#include <fmt/format.h>

#include <charconv>
#include <system_error>

namespace Assets::Scripts::DevTools {

std::string CountError(std::string_view text, std::uint64_t min, std::uint64_t max) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses trailing text: "12x" parses as 12 but stops before the x. A number too
    // large fails through the error code.
    if (error == std::errc() && end == text.data() + text.size() && !text.empty() && value >= min &&
        value <= max)
        return {};
    return fmt::format("'{}' is no whole number from {} to {}", text, min, max);
}

std::string DataFolderError(std::string_view text) {
    if (!text.empty()) return {};
    return "'' names no folder; it takes the folder the save files go to";
}

} // namespace Assets::Scripts::DevTools
