#pragma once

#include "nodus/base/Exceptions.h"

#include <bit>
#include <cstdint>
#include <string>

namespace ConversionTests {

// The Russian failure texts as UTF-8 bytes, so a look-alike Latin letter in the
// code cannot pass: "конвертация в " + type + " не возможна".
inline std::string RussianFailure(const std::string& type) {
    return "\xd0\xba\xd0\xbe\xd0\xbd\xd0\xb2\xd0\xb5\xd1\x80\xd1\x82\xd0\xb0\xd1\x86\xd0\xb8\xd1\x8f\x20\xd0"
           "\xb2\x20" +
           type + "\x20\xd0\xbd\xd0\xb5\x20\xd0\xb2\xd0\xbe\xd0\xb7\xd0\xbc\xd0\xbe\xd0\xb6\xd0\xbd\xd0\xb0";
}

// The message of the FormatException that `action` throws, or a marker text
// that no expected message equals.
template <class Action> std::string FormatFailure(Action&& action) {
    try {
        action();
    } catch (const Nodus::FormatException& e) {
        return e.what();
    } catch (const std::exception& e) {
        return std::string("<other exception: ") + e.what() + ">";
    }
    return "<no exception>";
}

inline std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}
inline std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

} // namespace ConversionTests
