/*
 * Parses the stored text anew on each typed read, and throws with the text in the message when it
 * does not fit the type.
 */
#include "host/services/ConfigValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <system_error>

namespace Host {

bool ConfigValue::BooleanValue() const {
    std::string lower = mText;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "true" || lower == "1") return true;
    if (lower == "false" || lower == "0") return false;
    throw std::invalid_argument("The remote value '" + mText + "' is not a bool.");
}

std::int64_t ConfigValue::LongValue() const {
    std::int64_t value = 0;
    const char* begin = mText.data();
    const char* end = begin + mText.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error == std::errc::result_out_of_range)
        throw std::out_of_range("The remote value '" + mText + "' does not fit 64 bits.");
    // from_chars takes no leading space or plus sign, and the stop test refuses a tail: "12x"
    // yields 12 but stops at the x.
    if (error != std::errc() || stop != end || mText.empty())
        throw std::invalid_argument("The remote value '" + mText + "' is not an integer.");
    return value;
}

} // namespace Host
